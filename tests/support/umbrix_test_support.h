// Shared helpers for the Umbrix test suites: a real OpenGL 3.2 core context on the test's
// X display, and capture of what code writes on standard output and standard error.
#pragma once

#include <memory>
#include <string>

namespace umbrix::test {

// A hidden-from-the-user X window with an OpenGL 3.2 core context (RGBA8, depth 24, stencil 8,
// double-buffered), current on the calling thread while the object lives.
class GLContext {
public:
    explicit GLContext(int width = 64, int height = 64);
    ~GLContext();
    GLContext(const GLContext &) = delete;
    GLContext &operator=(const GLContext &) = delete;

    bool ok() const;
    const std::string &error() const; // why ok() is false
    void makeCurrent();
    void swapBuffers();
    int width() const;
    int height() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Redirects file descriptors 1 and 2 into temporary files until stop() (or destruction).
// C stdio and C++ iostreams are flushed on both edges, so nothing is lost or misplaced.
class OutputCapture {
public:
    OutputCapture();
    ~OutputCapture();
    OutputCapture(const OutputCapture &) = delete;
    OutputCapture &operator=(const OutputCapture &) = delete;

    void stop();
    const std::string &out() const { return out_; }
    const std::string &err() const { return err_; }

private:
    struct Redirect {
        int target = -1;
        int saved = -1;
        int file = -1;
    };
    static Redirect begin(int fd);
    static std::string end(Redirect &redirect);

    Redirect stdout_{}, stderr_{};
    bool active_ = false;
    std::string out_, err_;
};

} // namespace umbrix::test
