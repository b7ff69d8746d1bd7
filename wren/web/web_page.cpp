// The browser host's JavaScript side (EM_JS): the frame wait, the page's title, cursor, full
// screen, frame count and end of the loop.
#include "web_page.h"

#include <emscripten/emscripten.h>

#include <cstdlib>

// The frame wait wakes the program from the browser's frame callback. An exit() of the program
// while it runs there ends it by an ExitStatus exception, caught here so that it does not
// surface as a page error: the runtime has already reported the exit (Module.onExit).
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
    var frames = window.umbrixFrames || (window.umbrixFrames = {count : 0});
    frames.count++;
});

EM_JS(void, wren_web_note_loop_ended, (), {
    if (Module['onLoopEnded']) Module['onLoopEnded']();
});

EM_JS(char *, wren_web_program_home, (), {
    var home = Module['programHome'] || '/';
    var size = lengthBytesUTF8(home) + 1;
    var text = _malloc(size);
    stringToUTF8(home, text, size);
    return text;
});

// In full screen the canvas's drawing buffer takes the screen's size (the loop then reports the
// resize); when full screen ends, by the program or by the browser (Escape), it gets back the
// size it had. The browser refuses a request made outside a user gesture (and its transient
// activation): the canvas then stays as it is.
EM_JS(void, wren_web_request_full_screen, (const char *canvasSelector), {
    var canvas = document.querySelector(UTF8ToString(canvasSelector));
    if (!canvas.requestFullscreen || document.fullscreenElement == canvas) return;
    var saved = [ canvas.width, canvas.height ];
    function changed() {
        if (document.fullscreenElement == canvas) {
            canvas.width = screen.width;
            canvas.height = screen.height;
        } else {
            canvas.width = saved[0];
            canvas.height = saved[1];
            document.removeEventListener('fullscreenchange', changed);
        }
    }
    document.addEventListener('fullscreenchange', changed);
    canvas.requestFullscreen().catch(
        function() { document.removeEventListener('fullscreenchange', changed); });
});

EM_JS(void, wren_web_exit_full_screen, (), {
    if (document.fullscreenElement) document.exitFullscreen().catch(function(){});
});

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

void requestFullScreen() {
    wren_web_request_full_screen(kCanvas);
}

void exitFullScreen() {
    wren_web_exit_full_screen();
}

} // namespace wren::web
