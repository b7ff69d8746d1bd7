// One whole frame of the lab in the current framebuffer: the scene in the chosen view, timed, then
// the panel with the count legend's swatches.
#pragma once

// The display callback: draws at the window's size and presents the frame.
void displayLab();
// The same frame without presenting it, at the given size.
void drawLabFrame(int width, int height);
// Only the scene in the chosen view (no panel), as the tests and the benchmark draw it.
void drawLabImage(int width, int height);
