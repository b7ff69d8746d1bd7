// The Win32 host: the window class, WGL set-up, and the message loop that feeds the windows'
// procedures and the layer's due work.
#pragma once

#include "../host.h"
#include "wgl_context.h"

namespace wren::win32 {

class Win32Host final : public Host {
public:
    // Registers the window class; ok() tells whether that worked.
    explicit Win32Host(std::string &whyNot);
    ~Win32Host() override;
    bool ok() const { return windowClass_ != 0; }

    std::unique_ptr<HostWindow> createWindow(const WindowRequest &request, WindowEvents &events,
                                             std::string &whyNot) override;
    void runLoop(bool untilStopped) override;
    unsigned heldModifiers() override;

private:
    HWND createTopLevel(const WindowRequest &request, std::string &whyNot);

    HINSTANCE instance_;
    ATOM windowClass_ = 0;
    // Loaded with the first window; a failure is final and answered for every window.
    bool wglTried_ = false;
    WglFunctions wgl_;
    std::string wglWhyNot_;
};

} // namespace wren::win32
