#include "win32_window.h"
#include "utf16.h"
#include "win32_keys.h"

#include <algorithm>

namespace wren::win32 {

namespace {

// Windows' coordinates are 16-bit in the messages that carry them (WM_SIZE, the mouse's).
constexpr int kLargestSide = 32767;
// The timer that keeps views drawn while Windows runs its own loop (moving or sizing a window).
constexpr UINT_PTR kModalLoopTimer = 1;

int limitOf(double glLimit) {
    return clampedInt(glLimit, 1, kLargestSide);
}

Point positionOf(LPARAM lParam) {
    // Signed: a captured pointer left or above the window gives negative coordinates.
    return Point{double(short(LOWORD(lParam))), double(short(HIWORD(lParam)))};
}

// The character the key message just translated typed (TranslateMessage posts it right after
// the key-down), taken off the queue; 0 when none. A surrogate pair comes as two messages.
char32_t postedCharacter(HWND window, UINT charMessage) {
    MSG message;
    if (!PeekMessageW(&message, window, charMessage, charMessage, PM_REMOVE)) return 0;
    const auto first = char32_t(message.wParam & 0xFFFF);
    if (!isHighSurrogate(first)) return codePointOfUtf16(first);
    if (!PeekMessageW(&message, window, charMessage, charMessage, PM_REMOVE)) return 0;
    return codePointOfUtf16(first, char32_t(message.wParam & 0xFFFF));
}

} // namespace

RECT Win32Window::outerRect(const RECT &clientArea, DWORD style, DWORD exStyle) {
    RECT outer = clientArea;
    AdjustWindowRectEx(&outer, style, FALSE, exStyle);
    return outer;
}

Win32Window::Win32Window(HWND window, HDC dc, HGLRC context, WindowEvents &events, Size limit)
    : window_(window), dc_(dc), context_(context), events_(events), maxWidth_(limitOf(limit.width)),
      maxHeight_(limitOf(limit.height)) {
    RECT client{};
    GetClientRect(window_, &client);
    width_ = std::max(1, int(client.right - client.left));
    height_ = std::max(1, int(client.bottom - client.top));
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

Win32Window::~Win32Window() {
    if (wglGetCurrentContext() == context_) wglMakeCurrent(nullptr, nullptr);
    if (context_) wglDeleteContext(context_);
    if (window_) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
}

LRESULT CALLBACK Win32Window::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto *self = reinterpret_cast<Win32Window *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self) return DefWindowProcW(window, message, wParam, lParam);
    return self->handle(message, wParam, lParam);
}

LRESULT Win32Window::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        ValidateRect(window_, nullptr);
        events_.exposed();
        return 0;
    case WM_ERASEBKGND:
        return 1; // the view paints every pixel
    case WM_SHOWWINDOW:
        events_.visibilityChanged(wParam != FALSE);
        break;
    case WM_SIZE:
        sized(wParam, LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_GETMINMAXINFO:
        boundTrackingSize(*reinterpret_cast<MINMAXINFO *>(lParam));
        return 0;
    case WM_CLOSE:
        events_.closeRequested();
        return 0;
    case WM_DESTROY:
        lost();
        events_.destroyed();
        return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYUP:
        keyMessage(wParam, lParam, message == WM_KEYDOWN || message == WM_SYSKEYDOWN);
        // Alt-F4 and the other system keys keep Windows' meaning.
        if (message == WM_SYSKEYDOWN || message == WM_SYSKEYUP) break;
        return 0;
    case WM_CHAR:
    case WM_SYSCHAR:
        return 0; // taken with their key-down; here only those of no key (input methods)
    case WM_SYSCOMMAND:
        // Alt or F10 alone would open the (empty) window menu and swallow the next keys.
        if ((wParam & 0xFFF0) == SC_KEYMENU) return 0;
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
        buttonMessage(MouseButton::Left, message == WM_LBUTTONDOWN, lParam);
        return 0;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
        buttonMessage(MouseButton::Middle, message == WM_MBUTTONDOWN, lParam);
        return 0;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
        buttonMessage(MouseButton::Right, message == WM_RBUTTONDOWN, lParam);
        return 0;
    case WM_XBUTTONDOWN:
    case WM_XBUTTONUP:
        buttonMessage(MouseButton::Other, message == WM_XBUTTONDOWN, lParam);
        return TRUE;
    case WM_KILLFOCUS:
        // Releases of keys and buttons held now go to the window that took the focus.
        events_.focusLost();
        return 0;
    case WM_CAPTURECHANGED:
        buttonsHeld_ = 0; // another window took the pointer: the next press captures it again
        return 0;
    case WM_MOUSEMOVE:
        motionMessage(wParam, lParam);
        return 0;
    case WM_SETCURSOR:
        if (LOWORD(lParam) == HTCLIENT) {
            SetCursor(cursorHidden_ ? nullptr : LoadCursorW(nullptr, IDC_ARROW));
            return TRUE;
        }
        break;
    case WM_ENTERSIZEMOVE:
        SetTimer(window_, kModalLoopTimer, USER_TIMER_MINIMUM, nullptr);
        return 0;
    case WM_EXITSIZEMOVE:
        KillTimer(window_, kModalLoopTimer);
        return 0;
    case WM_TIMER:
        if (wParam == kModalLoopTimer) {
            doDueWork();
            return 0;
        }
        break;
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

// A minimised window has no drawing area: it is reported off the screen, as on X11.
void Win32Window::sized(WPARAM kind, int width, int height) {
    if (kind == SIZE_MINIMIZED) {
        if (!minimized_) events_.visibilityChanged(false);
        minimized_ = true;
        return;
    }
    if (minimized_) {
        minimized_ = false;
        events_.visibilityChanged(true);
    }
    if (width > maxWidth_ || height > maxHeight_) {
        setFrame(Rect{frame().x, frame().y, double(width), double(height)});
        return; // the bounded size arrives as a WM_SIZE of its own
    }
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    events_.resized(viewSize());
}

void Win32Window::boundTrackingSize(MINMAXINFO &info) const {
    const auto style = DWORD(GetWindowLongPtrW(window_, GWL_STYLE));
    const auto exStyle = DWORD(GetWindowLongPtrW(window_, GWL_EXSTYLE));
    const RECT largest = outerRect(RECT{0, 0, maxWidth_, maxHeight_}, style, exStyle);
    info.ptMaxTrackSize.x = std::min(info.ptMaxTrackSize.x, largest.right - largest.left);
    info.ptMaxTrackSize.y = std::min(info.ptMaxTrackSize.y, largest.bottom - largest.top);
}

void Win32Window::keyMessage(WPARAM virtualKey, LPARAM lParam, bool pressed) {
    // The character is taken off the queue even when Control makes it a control code.
    const char32_t posted =
        pressed ? std::max(postedCharacter(window_, WM_CHAR), postedCharacter(window_, WM_SYSCHAR))
                : 0;
    const std::optional<Key> key = keyOf(virtualKey, lParam);
    if (!key) return;
    KeyEvent event;
    event.key = *key;
    event.pressed = pressed;
    event.modifiers = modifiersOfMessage();
    event.usLayoutKey = usLayoutKeyOf(lParam);
    char32_t &remembered = pressedCharacter_[virtualKey & 0xFF];
    if (pressed) {
        const bool controlAlone =
            (event.modifiers & kModifierControl) && !(event.modifiers & kModifierAlt);
        remembered = controlAlone ? characterWithoutControl(virtualKey, lParam) : posted;
    }
    event.character = remembered;
    // Where the pointer was when the key message was sent, not when it is handled.
    const DWORD sentAt = GetMessagePos();
    POINT pointer{short(LOWORD(sentAt)), short(HIWORD(sentAt))};
    ScreenToClient(window_, &pointer);
    event.position = Point{double(pointer.x), double(pointer.y)};
    events_.key(event);
}

// While a button is held the window keeps the pointer, so a drag that leaves it still reports
// its motion and its release, as on X11.
void Win32Window::buttonMessage(MouseButton button, bool pressed, LPARAM lParam) {
    const unsigned bit = 1u << unsigned(button);
    if (pressed) {
        if (buttonsHeld_ == 0) SetCapture(window_);
        buttonsHeld_ |= bit;
    } else {
        buttonsHeld_ &= ~bit;
        if (buttonsHeld_ == 0) ReleaseCapture();
    }
    MouseButtonEvent event;
    event.button = button;
    event.pressed = pressed;
    event.position = positionOf(lParam);
    events_.mouseButton(event);
}

void Win32Window::motionMessage(WPARAM buttons, LPARAM lParam) {
    constexpr WPARAM kAnyButton = MK_LBUTTON | MK_MBUTTON | MK_RBUTTON | MK_XBUTTON1 | MK_XBUTTON2;
    MotionEvent event;
    event.position = positionOf(lParam);
    event.leftHeld = (buttons & MK_LBUTTON) != 0;
    event.buttonHeld = (buttons & kAnyButton) != 0;
    events_.mouseMoved(event);
}

int Win32Window::boundedWidth(double width) const {
    return clampedInt(width, 1, maxWidth_);
}
int Win32Window::boundedHeight(double height) const {
    return clampedInt(height, 1, maxHeight_);
}

Rect Win32Window::frame() const {
    POINT origin{0, 0};
    if (window_) ClientToScreen(window_, &origin);
    return Rect{double(origin.x), double(origin.y), double(width_), double(height_)};
}

void Win32Window::setFrame(const Rect &frame) {
    if (!window_) return;
    const int x = clampedInt(frame.x, -kLargestSide, kLargestSide);
    const int y = clampedInt(frame.y, -kLargestSide, kLargestSide);
    const RECT client{x, y, x + boundedWidth(frame.width), y + boundedHeight(frame.height)};
    const RECT outer = outerRect(client, DWORD(GetWindowLongPtrW(window_, GWL_STYLE)),
                                 DWORD(GetWindowLongPtrW(window_, GWL_EXSTYLE)));
    SetWindowPos(window_, nullptr, outer.left, outer.top, outer.right - outer.left,
                 outer.bottom - outer.top, SWP_NOZORDER | SWP_NOACTIVATE);
    events_.exposed();
}

void Win32Window::setTitle(const std::string &utf8) {
    if (window_) SetWindowTextW(window_, wideFromUtf8(utf8).c_str());
}

void Win32Window::show() {
    if (!window_) return;
    ShowWindow(window_, SW_SHOW);
    SetForegroundWindow(window_);
    SetFocus(window_);
    UpdateWindow(window_);
}

// Full screen: a borderless window covering the monitor it is on; back, the decorated window
// where it was (the layer then sets the frame it saved as well).
void Win32Window::setFullScreen(bool fullScreen) {
    if (!window_ || fullScreen == fullScreen_) return;
    constexpr UINT kFlags = SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_FRAMECHANGED;
    if (fullScreen) {
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        if (!GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTONEAREST), &monitor)) {
            return;
        }
        savedStyle_ = GetWindowLongPtrW(window_, GWL_STYLE);
        GetWindowRect(window_, &savedRect_);
        fullScreen_ = true;
        SetWindowLongPtrW(window_, GWL_STYLE,
                          (savedStyle_ & ~LONG_PTR(WS_OVERLAPPEDWINDOW)) | WS_POPUP);
        const RECT &area = monitor.rcMonitor;
        SetWindowPos(window_, nullptr, area.left, area.top, area.right - area.left,
                     area.bottom - area.top, kFlags);
    } else {
        fullScreen_ = false;
        SetWindowLongPtrW(window_, GWL_STYLE, savedStyle_);
        SetWindowPos(window_, nullptr, savedRect_.left, savedRect_.top,
                     savedRect_.right - savedRect_.left, savedRect_.bottom - savedRect_.top,
                     kFlags);
    }
    events_.exposed();
}

void Win32Window::close() {
    if (window_) ShowWindow(window_, SW_HIDE);
}

void Win32Window::setCursorHidden(bool hidden) {
    cursorHidden_ = hidden;
    if (!window_) return;
    // Applied now when the pointer is over the drawing area; WM_SETCURSOR keeps it so.
    POINT pointer{};
    GetCursorPos(&pointer);
    if (WindowFromPoint(pointer) == window_) {
        SetCursor(hidden ? nullptr : LoadCursorW(nullptr, IDC_ARROW));
    }
}

void Win32Window::makeContextCurrent() {
    if (!context_ || !window_) return;
    if (wglGetCurrentContext() == context_ && wglGetCurrentDC() == dc_) return;
    wglMakeCurrent(dc_, context_);
}

void Win32Window::releaseContext() {
    if (context_ && wglGetCurrentContext() == context_) wglMakeCurrent(nullptr, nullptr);
}

void Win32Window::swapBuffers() {
    if (context_ && window_) SwapBuffers(dc_);
}

void Win32Window::warpPointer(Point inView) {
    if (!window_) return;
    POINT point{clampedInt(inView.x, -kLargestSide, kLargestSide),
                clampedInt(inView.y, -kLargestSide, kLargestSide)};
    ClientToScreen(window_, &point);
    SetCursorPos(point.x, point.y);
}

void Win32Window::minimize() {
    if (window_) ShowWindow(window_, SW_MINIMIZE);
}

// The window is being destroyed (by the layer's destructor, or from outside): it takes no more
// calls, and its context goes with it.
void Win32Window::lost() {
    releaseContext();
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    window_ = nullptr;
}

} // namespace wren::win32
