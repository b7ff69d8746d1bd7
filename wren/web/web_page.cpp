#include "web_page.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cstdlib>

// The frame wait wakes the program from the browser's frame callback. exit()
// called by the program while it runs there ends it by an ExitStatus exception, which is caught
// here so that it does not surface as a page error: the runtime has already reported the exit.
EM_JS(void, wren_web_wait_for_frame, (), {
    Asyncify.handleSleep(function(wakeUp) {
        requestAnimationFrame(function() {
            try {
                wakeUp();
            } catch (e) {
                if (!(e instanceof ExitStatus)) throw e;
            }
        });
    });
});

EM_JS(void, wren_web_set_title, (const char *title), { document.title = UTF8ToString(title); });

EM_JS(void, wren_web_set_cursor_hidden, (const char *canvasSelector, int hidden), {
    var canvas = document.querySelector(UTF8ToString(canvasSelector));
    if (canvas) canvas.style.cursor = hidden ? "none" : "";
});

EM_JS(void, wren_web_note_frame, (), {
    var frames = window.umbrixFrames || (window.umbrixFrames = {count : 0, first : 0});
    if (frames.count++ == 0) frames.first = performance.now();
});

EM_JS(void, wren_web_note_loop_ended, (), {
    window.umbrixLoopEnded = true;
    if (Module['onLoopEnded']) Module['onLoopEnded']();
});

EM_JS(char *, wren_web_program_home, (), {
    var home = Module['programHome'] || '/';
    var size = lengthBytesUTF8(home) + 1;
    var text = _malloc(size);
    stringToUTF8(home, text, size);
    return text;
});

EM_JS(double, wren_web_screen_width, (), { return screen.width; });
EM_JS(double, wren_web_screen_height, (), { return screen.height; });

namespace wren::web {

void waitForFrame() {
    wren_web_wait_for_frame();
}

void setDocumentTitle(const char *utf8Title) {
    wren_web_set_title(utf8Title ? utf8Title : "");
}

void setCanvasCursorHidden(bool hidden) {
    wren_web_set_cursor_hidden(kCanvas, hidden ? 1 : 0);
}

void noteFrameDrawn() {
    wren_web_note_frame();
}

void noteLoopEnded() {
    wren_web_note_loop_ended();
}

std::string programHome() {
    char *text = wren_web_program_home();
    std::string home = text ? text : "/";
    std::free(text);
    return home;
}

double screenWidth() {
    return wren_web_screen_width();
}

double screenHeight() {
    return wren_web_screen_height();
}

void requestFullScreen() {
    EmscriptenFullscreenStrategy strategy{};
    strategy.scaleMode = EMSCRIPTEN_FULLSCREEN_SCALE_STRETCH;
    strategy.canvasResolutionScaleMode = EMSCRIPTEN_FULLSCREEN_CANVAS_SCALE_STDDEF;
    strategy.filteringMode = EMSCRIPTEN_FULLSCREEN_FILTERING_DEFAULT;
    // Outside a user gesture the request waits for the next input event on the page.
    emscripten_request_fullscreen_strategy(kCanvas, EM_TRUE, &strategy);
}

void exitFullScreen() {
    emscripten_exit_fullscreen();
}

} // namespace wren::web
