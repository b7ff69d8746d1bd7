#include "web_host.h"
#include "web_keys.h"
#include "web_page.h"

#include <climits>
#include <cstring>
#include <emscripten/emscripten.h>

namespace wren {

std::unique_ptr<Host> createWebHost(std::string &) {
    return std::make_unique<web::WebHost>();
}

namespace web {

namespace {

// The canvas point (pixels from its top-left corner, y downward) under a point of the page's
// viewport, in the canvas's own pixels.
EM_JS(void, wren_web_canvas_point,
      (const char *canvasSelector, double clientX, double clientY, double *point), {
          var canvas = document.querySelector(UTF8ToString(canvasSelector));
          var rect = canvas.getBoundingClientRect();
          var scaleX = rect.width > 0 ? canvas.width / rect.width : 1;
          var scaleY = rect.height > 0 ? canvas.height / rect.height : 1;
          HEAPF64[point >> 3] = (clientX - rect.left) * scaleX;
          HEAPF64[(point >> 3) + 1] = (clientY - rect.top) * scaleY;
      });

// The canvas takes the keyboard when shown and when clicked.
EM_JS(void, wren_web_focus_canvas, (const char *canvasSelector), {
    var canvas = document.querySelector(UTF8ToString(canvasSelector));
    if (!canvas.hasAttribute('tabindex')) canvas.setAttribute('tabindex', '0');
    canvas.focus();
});

Point canvasPoint(long clientX, long clientY) {
    double point[2] = {0, 0};
    wren_web_canvas_point(kCanvas, double(clientX), double(clientY), point);
    return Point{point[0], point[1]};
}

Size canvasSize() {
    int width = 0, height = 0;
    emscripten_get_canvas_element_size(kCanvas, &width, &height);
    return Size{double(width), double(height)};
}

// Gives the canvas's drawing buffer this size, each side at least 1 and at most limit; a
// resize reallocates the buffer, so an unchanged size is left alone.
void resizeCanvas(const Rect &frame, Size limit) {
    const int width = clampedInt(frame.width, 1, clampedInt(limit.width, 1));
    const int height = clampedInt(frame.height, 1, clampedInt(limit.height, 1));
    const Size now = canvasSize();
    if (now.width != width || now.height != height)
        emscripten_set_canvas_element_size(kCanvas, width, height);
}

bool inside(Point p, Size size) {
    return p.x >= 0 && p.y >= 0 && p.x < size.width && p.y < size.height;
}

// DOM MouseEvent.button numbers and .buttons bits.
unsigned short buttonBit(unsigned short button) {
    switch (button) {
    case 0:
        return 1;
    case 1:
        return 4;
    case 2:
        return 2;
    default:
        return static_cast<unsigned short>(button < 16 ? 1u << button : 0u);
    }
}

MouseButton layerButton(unsigned short button) {
    switch (button) {
    case 0:
        return MouseButton::Left;
    case 1:
        return MouseButton::Middle;
    case 2:
        return MouseButton::Right;
    default:
        return MouseButton::Other;
    }
}

// Keys the browser keeps for itself: they reach the program, and then the browser acts on
// them too (reload, its own full screen, developer tools).
bool browserKeepsKey(const EmscriptenKeyboardEvent &event) {
    return std::strcmp(event.key, "F5") == 0 || std::strcmp(event.key, "F11") == 0 ||
           std::strcmp(event.key, "F12") == 0;
}

unsigned modifiersOf(const EmscriptenMouseEvent &event) {
    return modifierBits(event.shiftKey, event.ctrlKey, event.altKey);
}

WebHost &hostOf(void *userData) {
    return *static_cast<WebHost *>(userData);
}

EM_BOOL onKey(int type, const EmscriptenKeyboardEvent *event, void *userData) {
    WebHost &host = hostOf(userData);
    const std::optional<KeyEvent> key =
        translateKey(*event, type == EMSCRIPTEN_EVENT_KEYDOWN, host.pointer());
    if (!key) return EM_FALSE;
    host.queue({*key, key->modifiers});
    return browserKeepsKey(*event) ? EM_FALSE : EM_TRUE;
}

EM_BOOL onMouseDown(int, const EmscriptenMouseEvent *event, void *userData) {
    WebHost &host = hostOf(userData);
    wren_web_focus_canvas(kCanvas);
    const Point p = canvasPoint(event->clientX, event->clientY);
    host.setPointer(p);
    host.buttonsPressedInCanvas() |= buttonBit(event->button);
    host.queue({MouseButtonEvent{layerButton(event->button), true, p}, modifiersOf(*event)});
    return EM_TRUE;
}

// Releases and drags count wherever the pointer is, for presses that began on the canvas (as
// an X pointer grab does); other motion only over the canvas.
EM_BOOL onMouseUp(int, const EmscriptenMouseEvent *event, void *userData) {
    WebHost &host = hostOf(userData);
    const unsigned short bit = buttonBit(event->button);
    if (!(host.buttonsPressedInCanvas() & bit)) return EM_FALSE;
    host.buttonsPressedInCanvas() &= static_cast<unsigned short>(~bit);
    const Point p = canvasPoint(event->clientX, event->clientY);
    host.setPointer(p);
    host.queue({MouseButtonEvent{layerButton(event->button), false, p}, modifiersOf(*event)});
    return EM_TRUE;
}

EM_BOOL onMouseMove(int, const EmscriptenMouseEvent *event, void *userData) {
    WebHost &host = hostOf(userData);
    const Point p = canvasPoint(event->clientX, event->clientY);
    const bool dragging = (host.buttonsPressedInCanvas() & event->buttons) != 0;
    if (!dragging && !inside(p, canvasSize())) return EM_FALSE;
    if (!dragging) host.buttonsPressedInCanvas() = 0; // released while the page lost sight
    host.setPointer(p);
    host.queue(
        {MotionEvent{p, (event->buttons & 1) != 0, event->buttons != 0}, modifiersOf(*event)});
    return EM_FALSE;
}

// The releases of what is held reach the page elsewhere now: the layer reports them released,
// and presses that began on the canvas end here.
EM_BOOL onBlur(int, const EmscriptenFocusEvent *, void *userData) {
    WebHost &host = hostOf(userData);
    host.buttonsPressedInCanvas() = 0;
    host.queue({FocusLost{}, 0});
    return EM_FALSE;
}

} // namespace

WebWindow::WebWindow(WebHost &host, EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context, WindowEvents &events,
                     Point position)
    : host_(host), context_(context), events_(events), position_(position) {}

WebWindow::~WebWindow() {
    host_.forget(this);
    emscripten_webgl_destroy_context(context_);
}

Size WebWindow::viewSize() const {
    return canvasSize();
}

// A page cannot learn where on the screen its canvas is: the position is the one last asked
// for, the size the canvas's own.
Rect WebWindow::frame() const {
    const Size size = canvasSize();
    return Rect{position_.x, position_.y, size.width, size.height};
}

// The page places the canvas; only its size is the program's.
void WebWindow::setFrame(const Rect &frame) {
    if (closed_) return;
    position_ = Point{frame.x, frame.y};
    resizeCanvas(frame, largestDrawableSize());
}

void WebWindow::setTitle(const std::string &utf8) {
    setDocumentTitle(utf8.c_str());
}

// The canvas is on the page from the start: showing it gives it the keyboard.
void WebWindow::show() {
    if (closed_) return;
    wren_web_focus_canvas(kCanvas);
    events_.visibilityChanged(true);
}

void WebWindow::setFullScreen(bool fullScreen) {
    if (closed_) return;
    if (fullScreen) {
        requestFullScreen();
    } else {
        exitFullScreen();
    }
}

void WebWindow::close() {
    if (closed_) return;
    setFullScreen(false);
    closed_ = true;
}

void WebWindow::setCursorHidden(bool hidden) {
    setCanvasCursorHidden(hidden);
}

void WebWindow::makeContextCurrent() {
    emscripten_webgl_make_context_current(context_);
}

void WebWindow::releaseContext() {
    emscripten_webgl_make_context_current(0);
}

void WebWindow::swapBuffers() {
    noteFrameDrawn();
}

void WebWindow::deliver(const InputEvent &event) {
    if (closed_) return;
    if (const auto *key = std::get_if<KeyEvent>(&event)) {
        events_.key(*key);
    } else if (const auto *button = std::get_if<MouseButtonEvent>(&event)) {
        events_.mouseButton(*button);
    } else if (const auto *motion = std::get_if<MotionEvent>(&event)) {
        events_.mouseMoved(*motion);
    } else if (std::holds_alternative<FocusLost>(event)) {
        events_.focusLost();
    } else if (const auto *size = std::get_if<Size>(&event)) {
        events_.resized(*size);
    }
}

void WebHost::forget(WebWindow *window) {
    if (window_ == window) window_ = nullptr;
}

std::unique_ptr<HostWindow> WebHost::createWindow(const WindowRequest &request,
                                                  WindowEvents &events, std::string &whyNot) {
    if (window_) {
        whyNot = "a page has one canvas, so the browser host makes one window";
        return nullptr;
    }
    const PixelFormatRequest &format = request.pixelFormat;
    // WebGL's stencil buffer, when it has one, has 8 bits.
    if (format.stencilBits > 8) {
        whyNot = "WebGL 2 offers no stencil buffer of more than 8 bits";
        return nullptr;
    }
    // The drawing buffer is made at the canvas's size: sized first, it is made once.
    resizeCanvas(request.frame, Size{INT_MAX, INT_MAX});
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    // The page shows the canvas opaque, as a window system shows a window: with an alpha
    // channel the browser would blend whatever alpha the program leaves with the page.
    attributes.alpha = EM_FALSE;
    attributes.depth = format.depthBits > 0;
    attributes.stencil = format.stencilBits > 0;
    attributes.antialias = format.samples > 0;
    // The libraries use WebGL 2 core alone; enabling every extension the browser has would cost
    // start-up time (one query each) for nothing.
    attributes.enableExtensionsByDefault = EM_FALSE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
        emscripten_webgl_create_context(kCanvas, &attributes);
    if (context <= 0) {
        whyNot = "the browser gives the page's canvas no WebGL 2 context";
        return nullptr;
    }
    emscripten_webgl_make_context_current(context);
    EmscriptenWebGLContextAttributes granted;
    emscripten_webgl_get_context_attributes(context, &granted);
    if (attributes.stencil && !granted.stencil) {
        emscripten_webgl_destroy_context(context);
        whyNot = "the browser's WebGL 2 context has no stencil buffer";
        return nullptr;
    }

    auto window = std::make_unique<WebWindow>(*this, context, events,
                                              Point{request.frame.x, request.frame.y});
    window_ = window.get();
    window->setFrame(request.frame);
    window->setTitle(request.title);
    lastSize_ = window->viewSize();
    listenToCanvas();
    return window;
}

void WebHost::listenToCanvas() {
    if (listening_) return;
    listening_ = true;
    emscripten_set_keydown_callback(kCanvas, this, EM_TRUE, onKey);
    emscripten_set_keyup_callback(kCanvas, this, EM_TRUE, onKey);
    emscripten_set_blur_callback(kCanvas, this, EM_TRUE, onBlur);
    emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, onMouseDown);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, onMouseUp);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, onMouseMove);
}

bool WebHost::deliverOne() {
    if (queue_.empty() || !loopRunning()) return false;
    const QueuedEvent queued = queue_.front();
    queue_.pop_front();
    modifiers_ = queued.modifiers;
    if (window_) window_->deliver(queued.event);
    return true;
}

// The frame's work: input first, a changed canvas size (full screen entered or left), then the
// layer's timer and display pass.
void WebHost::frameWork() {
    while (deliverOne()) {
    }
    if (!loopRunning() || !window_) return;
    const Size size = canvasSize();
    if (size.width != lastSize_.width || size.height != lastSize_.height) {
        lastSize_ = size;
        window_->deliver(size);
    }
    if (loopRunning()) doDueWork();
}

void WebHost::runLoop(bool untilStopped) {
    if (loopEnded_) return;
    if (!untilStopped) {
        if (deliverOne()) return;
        waitForFrame();
        if (!deliverOne()) frameWork();
        return;
    }
    while (loopRunning()) {
        waitForFrame();
        frameWork();
    }
    loopEnded_ = true;
    queue_.clear();
    noteLoopEnded();
}

} // namespace web
} // namespace wren
