// The layer's side of one window: its drawing area (the view), which owns the host window with
// its GL context and turns what the host reports into the program's callbacks.
#pragma once

#include "host.h"

#include <memory>

namespace wren {

class NanoView final : public WindowEvents {
public:
    explicit NanoView(int id) : id(id) {}

    // Takes the host window made for this view, and its size (adoptSize); its context is current.
    void attach(std::unique_ptr<HostWindow> window);
    // The host window, or null once it was destroyed from outside.
    HostWindow *window() const { return destroyed_ ? nullptr : window_.get(); }
    // Neither closed nor destroyed: events can still come from it.
    bool open() const { return window_ && !closed_ && !destroyed_; }

    void setNeedsDisplay() { needsDisplay_ = true; }
    // Marked, shown and still there: the next display pass draws it.
    bool readyToDraw() const { return needsDisplay_ && shown_ && window(); }
    // The only place the display callback runs: context current, callback, frame presented.
    void drawRect();
    Size frameSize() const { return size_; }
    void makeContextCurrent();

    // What the host reports (WindowEvents).
    void exposed() override { setNeedsDisplay(); }
    void visibilityChanged(bool shown) override;
    void resized(Size size) override;
    void closeRequested() override;
    void destroyed() override;
    void key(const KeyEvent &event) override;
    void mouseButton(const MouseButtonEvent &event) override;
    void mouseMoved(const MotionEvent &event) override;
    void focusLost() override;

    const int id; // creation index: 0 for the first view

private:
    // The one place the size is taken: the viewport covers the drawing area, and the view and
    // glutGet (lastWidth, lastHeight) know its size. The context is current.
    void adoptSize(Size size);
    // A point of the view in window coordinates (origin bottom-left, y upward).
    Point windowPoint(Point inView) const { return Point{inView.x, size_.height - inView.y}; }

    std::unique_ptr<HostWindow> window_;
    Size size_;
    Point pointer_; // the last pointer position an event carried, view coordinates
    unsigned releasedOnFocusLoss_ = 0; // bit per layer button reported released by focusLost
    bool shown_ = false;
    bool needsDisplay_ = false;
    bool closed_ = false;
    bool destroyed_ = false;
};

} // namespace wren
