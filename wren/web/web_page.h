// What the browser host asks of the page around the program (JavaScript, through Emscripten):
// the frame wait, the document's title, the canvas's cursor and the page's record of frames and
// of the program's end.
#pragma once

#include <string>

namespace wren::web {

// The CSS selector of the canvas the program draws on.
constexpr const char *kCanvas = "#canvas";

// Suspends the program (Asyncify) until the browser's next animation frame. Events arriving
// meanwhile are handled by their callbacks.
void waitForFrame();

void setDocumentTitle(const char *utf8Title);
void setCanvasCursorHidden(bool hidden);

// Counts a drawn frame in window.umbrixFrames ({count, first}: how many frames and when the
// first one was drawn, in the page's time), which tests and the benchmark read.
void noteFrameDrawn();
// Tells the page that the event loop has ended: it shows that the program has ended.
void noteLoopEnded();

// The folder of the virtual file system holding the program's packaged files (the page's
// Module.programHome), or "/" when the page names none.
std::string programHome();

// Full screen for the canvas, and back; the browser grants it only during a user gesture (a
// click or key press shortly before). In full screen the canvas has the screen's size.
void requestFullScreen();
void exitFullScreen();

} // namespace wren::web
