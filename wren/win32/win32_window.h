// A top-level Win32 window with its WGL context: the drawing area of one view. Its window
// procedure turns the window's messages into the layer's events.
#pragma once

#include "../host.h"
#include "windows_api.h"

namespace wren::win32 {

class Win32Window final : public HostWindow, private PointerWarping, private Minimizing {
public:
    // Takes the window and its context (destroyed with it) and from now on handles the window's
    // messages. limit: the largest drawing area, which the window is already within.
    Win32Window(HWND window, HDC dc, HGLRC context, WindowEvents &events, Size limit);
    ~Win32Window() override;

    Size viewSize() const override { return Size{double(width_), double(height_)}; }
    Rect frame() const override;
    void setFrame(const Rect &frame) override;
    void setTitle(const std::string &utf8) override;
    void show() override;
    void setFullScreen(bool fullScreen) override;
    void close() override;
    void setCursorHidden(bool hidden) override;
    void makeContextCurrent() override;
    void releaseContext() override;
    void swapBuffers() override;
    PointerWarping *pointerWarping() override { return this; }
    Minimizing *minimizing() override { return this; }

    // The window procedure of the host's window class: messages of a window that has a
    // Win32Window go to it, the others (a window being made) to Windows' default handling.
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    // The window rectangle (frame included) whose drawing area is clientArea, for the style.
    static RECT outerRect(const RECT &clientArea, DWORD style, DWORD exStyle);

private:
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void sized(WPARAM kind, int width, int height);
    void keyMessage(WPARAM virtualKey, LPARAM lParam, bool pressed);
    void buttonMessage(MouseButton button, bool pressed, LPARAM lParam);
    void motionMessage(WPARAM buttons, LPARAM lParam);
    void boundTrackingSize(MINMAXINFO &info) const;
    void lost();
    void warpPointer(Point inView) override;
    void minimize() override;
    int boundedWidth(double width) const;
    int boundedHeight(double height) const;

    HWND window_;
    HDC dc_;
    HGLRC context_;
    WindowEvents &events_;
    int maxWidth_, maxHeight_;
    int width_ = 1, height_ = 1;
    bool minimized_ = false;
    bool cursorHidden_ = false;
    unsigned buttonsHeld_ = 0; // the mouse buttons pressed over the window (captured)
    // The character each virtual key typed when last pressed: its release reports the same one
    // (a key-up message brings none), so the layer releases the code it pressed.
    char32_t pressedCharacter_[256] = {};
    // The decorated form, kept while the window covers its monitor.
    bool fullScreen_ = false;
    LONG_PTR savedStyle_ = 0;
    RECT savedRect_{};
};

} // namespace wren::win32
