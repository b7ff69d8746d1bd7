// For the libraries' GL-using calls: whether a GL context is current, and one line when a call
// comes before there is one (a learner's GL work before the window exists), instead of GL calls
// that fail without a word.
#pragma once

#include <GL/glcorearb.h>

#include <cstdio>

namespace umbrix_gl {

// Asked of the GL itself, so it holds on every host and needs no window layer: with no context
// current on the calling thread, glGetString answers null (GLVND's libOpenGL under GLX and EGL,
// Windows' opengl32, and the browser build's WebGL layer alike).
inline bool contextIsCurrent() {
    return glGetString(GL_VERSION) != nullptr;
}

// One library's watch for calls without a context. The first such call prints
// "<library>: <call>: no GL context: create the window first" on standard error; later ones
// are quiet. Each library keeps one (its calls then return their failure values).
class ContextWatch {
public:
    explicit constexpr ContextWatch(const char *library) : library_(library) {}

    // True when a context is current; otherwise reports call (the first time) and gives false.
    // Once a context was seen the GL is no longer asked: the watch is for work before the window
    // exists, and asking on every draw would cost a round trip to a threaded driver each time.
    bool allows(const char *call) {
        if (seenContext_) return true;
        if (contextIsCurrent()) {
            seenContext_ = true;
            return true;
        }
        if (!reported_) {
            std::fprintf(stderr, "%s: %s: no GL context: create the window first\n", library_,
                         call);
            reported_ = true;
        }
        return false;
    }

private:
    const char *library_;
    bool reported_ = false;
    bool seenContext_ = false;
};

} // namespace umbrix_gl
