#include "win32_host.h"
#include "utf16.h"
#include "win32_keys.h"
#include "win32_window.h"

#include <mmsystem.h> // timeBeginPeriod

namespace wren {

std::unique_ptr<Host> createWin32Host(std::string &whyNot) {
    auto created = std::make_unique<win32::Win32Host>(whyNot);
    if (!created->ok()) return nullptr;
    return created;
}

namespace win32 {

namespace {

constexpr const wchar_t *kClassName = L"WrenWindow";
constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW;
constexpr DWORD kExStyle = WS_EX_APPWINDOW;
// Sizes before the GL's bound is known: what the window messages can carry.
constexpr int kLargestSide = 32767;

} // namespace

Win32Host::Win32Host(std::string &whyNot) : instance_(GetModuleHandleW(nullptr)) {
    // Pixels are the screen's own, whatever scaling the desktop uses.
    SetProcessDPIAware();
    // Waits end within a millisecond of their time, not at the next 15.6 ms tick: a repeating
    // timer of 20 ms then draws every 20 ms.
    timeBeginPeriod(1);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_OWNDC | CS_HREDRAW | CS_VREDRAW; // one DC for the window's life
    windowClass.lpfnWndProc = Win32Window::procedure;
    windowClass.hInstance = instance_;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    windowClass.lpszClassName = kClassName;
    windowClass_ = RegisterClassExW(&windowClass);
    if (!windowClass_) whyNot = "Windows refused to register the window class";
}

Win32Host::~Win32Host() {
    if (windowClass_) UnregisterClassW(kClassName, instance_);
    timeEndPeriod(1);
}

HWND Win32Host::createTopLevel(const WindowRequest &request, std::string &whyNot) {
    const int x = clampedInt(request.frame.x, -kLargestSide, kLargestSide);
    const int y = clampedInt(request.frame.y, -kLargestSide, kLargestSide);
    const RECT client{x, y, x + clampedInt(request.frame.width, 1, kLargestSide),
                      y + clampedInt(request.frame.height, 1, kLargestSide)};
    const RECT outer = Win32Window::outerRect(client, kStyle, kExStyle);
    HWND window = CreateWindowExW(kExStyle, kClassName, wideFromUtf8(request.title).c_str(), kStyle,
                                  outer.left, outer.top, outer.right - outer.left,
                                  outer.bottom - outer.top, nullptr, nullptr, instance_, nullptr);
    if (!window) whyNot = "Windows refused to make a window";
    return window;
}

std::unique_ptr<HostWindow> Win32Host::createWindow(const WindowRequest &request,
                                                    WindowEvents &events, std::string &whyNot) {
    if (!wglTried_) {
        wglTried_ = true;
        loadWglFunctions(instance_, kClassName, wgl_, wglWhyNot_);
    }
    if (!wgl_.createContextAttribs) {
        whyNot = wglWhyNot_;
        return nullptr;
    }
    HWND window = createTopLevel(request, whyNot);
    if (!window) return nullptr;
    HDC dc = GetDC(window);
    HGLRC context = nullptr;
    if (setClosestPixelFormat(dc, wgl_, request.pixelFormat, whyNot)) {
        context = createCoreContext(dc, wgl_, whyNot);
    }
    if (!context) {
        DestroyWindow(window);
        return nullptr;
    }
    // The context is current: it tells how large a drawing area it can present. The window is
    // brought within that before the layer hears of it.
    const Size limit = largestDrawableSize();
    const int width = clampedInt(request.frame.width, 1, clampedInt(limit.width, 1, kLargestSide));
    const int height =
        clampedInt(request.frame.height, 1, clampedInt(limit.height, 1, kLargestSide));
    RECT client{};
    GetClientRect(window, &client);
    if (client.right != width || client.bottom != height) {
        const RECT outer = Win32Window::outerRect(RECT{0, 0, width, height}, kStyle, kExStyle);
        SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return std::make_unique<Win32Window>(window, dc, context, events, limit);
}

unsigned Win32Host::heldModifiers() {
    return modifiersNow();
}

void Win32Host::runLoop(bool untilStopped) {
    if (untilStopped && !loopRunning()) return;
    for (;;) {
        MSG message;
        if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) return;
            TranslateMessage(&message);
            DispatchMessageW(&message);
            if (!untilStopped || !loopRunning()) return;
            continue;
        }
        const int wait = doDueWork();
        if (!loopRunning()) return;
        if (wait == 0) continue;
        // Sleeps until a message arrives or the layer's next work is due: no busy waiting.
        MsgWaitForMultipleObjectsEx(0, nullptr, wait < 0 ? INFINITE : DWORD(wait), QS_ALLINPUT,
                                    MWMO_INPUTAVAILABLE);
    }
}

} // namespace win32
} // namespace wren
