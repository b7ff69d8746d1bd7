// One whole frame of the lab in the current framebuffer: the scene in the chosen view, timed, then
// the panel with the count legend's swatches.
#pragma once

// The lab window's size at start.
constexpr int kLabWindowWidth = 960, kLabWindowHeight = 640;

// After glutInit: opens the lab's window (RGBA, double-buffered, depth and stencil, GL 3.2 core)
// at the start size, its context current. False when no window could be made (wren has said why
// on standard error); a program then exits with status 1.
bool openLabWindow(const char *title);

// The display callback: draws at the window's size and presents the frame.
void displayLab();
// The same frame without presenting it, at the given size.
void drawLabFrame(int width, int height);
// Only the scene in the chosen view (no panel), as the tests and the benchmark draw it.
void drawLabImage(int width, int height);
