/*
 * Takes a window from a bare device context to a current OpenGL 3.2 core context in three steps
 * that must run in order. A hidden window and a short-lived legacy context first yield the WGL
 * extension pointers, kept in the caller's WglFunctions. With these the driver lists matching
 * pixel formats, each is described as a PixelFormatOffer, and the layer's ranking picks the one
 * set on the real window. Only then can the core context be made, since a context takes its format
 * from the window. Each step reports failure through its return value and a sentence in whyNot.
 */
#include "wgl_context.h"

#include <vector>

namespace wren::win32 {

namespace {

// From WGL_ARB_pixel_format, WGL_ARB_multisample and WGL_ARB_create_context(_profile).
constexpr int kDrawToWindow = 0x2001;
constexpr int kAcceleration = 0x2003;
constexpr int kSupportOpenGL = 0x2010;
constexpr int kDoubleBuffer = 0x2011;
constexpr int kPixelType = 0x2013;
constexpr int kRedBits = 0x2015;
constexpr int kGreenBits = 0x2017;
constexpr int kBlueBits = 0x2019;
constexpr int kAlphaBits = 0x201B;
constexpr int kDepthBits = 0x2022;
constexpr int kStencilBits = 0x2023;
constexpr int kFullAcceleration = 0x2027;
constexpr int kTypeRgba = 0x202B;
constexpr int kSampleBuffers = 0x2041;
constexpr int kSamples = 0x2042;
constexpr int kContextMajorVersion = 0x2091;
constexpr int kContextMinorVersion = 0x2092;
constexpr int kContextProfileMask = 0x9126;
constexpr int kContextCoreProfileBit = 0x0001;

// The most formats looked at; drivers offer a few dozen that match.
constexpr UINT kMostFormats = 512;

// Call it only while a context is current, as wglGetProcAddress finds nothing otherwise. The cast
// goes by way of void * because compilers may warn about a direct cast between unrelated function
// types.
template <typename Function> Function wglFunction(const char *name) {
    return reinterpret_cast<Function>(reinterpret_cast<void *>(wglGetProcAddress(name)));
}

// A pixel format's attribute, 0 when the driver does not know it (no multisampling, say).
int attribute(HDC dc, const WglFunctions &functions, int format, int name) {
    int value = 0;
    if (!functions.getPixelFormatAttribiv(dc, format, 0, 1, &name, &value)) return 0;
    return value;
}

PixelFormatOffer offerOf(HDC dc, const WglFunctions &functions, int format) {
    PixelFormatOffer offer;
    offer.red = attribute(dc, functions, format, kRedBits);
    offer.green = attribute(dc, functions, format, kGreenBits);
    offer.blue = attribute(dc, functions, format, kBlueBits);
    offer.alpha = attribute(dc, functions, format, kAlphaBits);
    offer.depth = attribute(dc, functions, format, kDepthBits);
    offer.stencil = attribute(dc, functions, format, kStencilBits);
    // The sample count is asked for only when the format has a sample buffer, so a format without
    // multisampling is ranked with 0 samples.
    offer.samples = attribute(dc, functions, format, kSampleBuffers) > 0
                        ? attribute(dc, functions, format, kSamples)
                        : 0;
    offer.preferred = attribute(dc, functions, format, kAcceleration) == kFullAcceleration;
    return offer;
}

// Describes a common format for the hidden window only; the real window's format comes from
// setClosestPixelFormat.
PIXELFORMATDESCRIPTOR basicDescriptor() {
    PIXELFORMATDESCRIPTOR descriptor{};
    descriptor.nSize = sizeof descriptor;
    descriptor.nVersion = 1;
    descriptor.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    descriptor.iPixelType = PFD_TYPE_RGBA;
    descriptor.cColorBits = 24;
    descriptor.cAlphaBits = 8;
    descriptor.cDepthBits = 24;
    descriptor.cStencilBits = 8;
    descriptor.iLayerType = PFD_MAIN_PLANE;
    return descriptor;
}

// The legacy context's part of loadWglFunctions, on the hidden window's dc.
bool loadThroughLegacyContext(HDC dc, WglFunctions &functions, std::string &whyNot) {
    const PIXELFORMATDESCRIPTOR descriptor = basicDescriptor();
    const int format = ChoosePixelFormat(dc, &descriptor);
    // The format must be set before wglCreateContext, which fails on a device context without one.
    if (format == 0 || !SetPixelFormat(dc, format, &descriptor)) {
        whyNot = "Windows offers no OpenGL pixel format for a window (no OpenGL driver)";
        return false;
    }
    HGLRC legacy = wglCreateContext(dc);
    if (!legacy || !wglMakeCurrent(dc, legacy)) {
        if (legacy) wglDeleteContext(legacy);
        whyNot = "the OpenGL driver cannot make a context for a window";
        return false;
    }
    // The pointers are fetched while the legacy context is current and kept after it is gone; the
    // checks wait until it has been deleted, so their early returns leave no context behind.
    functions.choosePixelFormat =
        wglFunction<WglFunctions::ChoosePixelFormat>("wglChoosePixelFormatARB");
    functions.getPixelFormatAttribiv =
        wglFunction<WglFunctions::GetPixelFormatAttribiv>("wglGetPixelFormatAttribivARB");
    functions.createContextAttribs =
        wglFunction<WglFunctions::CreateContextAttribs>("wglCreateContextAttribsARB");
    wglMakeCurrent(nullptr, nullptr);
    wglDeleteContext(legacy);
    if (!functions.choosePixelFormat || !functions.getPixelFormatAttribiv) {
        whyNot = "the OpenGL driver has no WGL_ARB_pixel_format, so no pixel format with a "
                 "stencil buffer can be chosen";
        return false;
    }
    if (!functions.createContextAttribs) {
        whyNot = "the OpenGL driver cannot make core-profile contexts (no "
                 "WGL_ARB_create_context), so no OpenGL 3.2 context";
        return false;
    }
    return true;
}

} // namespace

bool loadWglFunctions(HINSTANCE instance, const wchar_t *windowClass, WglFunctions &functions,
                      std::string &whyNot) {
    // Without WS_VISIBLE the window never shows. Its messages reach the class's procedure, which
    // passes them to DefWindowProcW because no Win32Window is attached.
    HWND hidden = CreateWindowExW(0, windowClass, L"", WS_OVERLAPPEDWINDOW, 0, 0, 1, 1, nullptr,
                                  nullptr, instance, nullptr);
    if (!hidden) {
        whyNot = "Windows refused to make a window";
        return false;
    }
    // The device context needs no release: the host registers the class with CS_OWNDC, so it
    // belongs to the window and goes with it.
    const bool loaded = loadThroughLegacyContext(GetDC(hidden), functions, whyNot);
    DestroyWindow(hidden);
    // Clears a partly filled set. Win32Host::createWindow tests createContextAttribs alone, so a
    // driver with that function but no WGL_ARB_pixel_format would otherwise pass as loaded.
    if (!loaded) functions = WglFunctions{};
    return loaded;
}

bool setClosestPixelFormat(HDC dc, const WglFunctions &functions, const PixelFormatRequest &request,
                           std::string &whyNot) {
    // Splits the colour bits evenly over red, green and blue: 24 gives 8 each, and 32 gives 10
    // with the remainder dropped.
    const int channel = request.colorBits / 3;
    // Pairs of attribute and value, closed by a single 0. The flags and pixel type must match
    // exactly, while the bit counts are minimums, so the driver may return deeper formats too.
    // Multisampling is not asked for here; offerOf reads it for the ranking.
    const int wanted[] = {kDrawToWindow,
                          TRUE,
                          kSupportOpenGL,
                          TRUE,
                          kDoubleBuffer,
                          request.doubleBuffer ? TRUE : FALSE,
                          kPixelType,
                          kTypeRgba,
                          kRedBits,
                          channel,
                          kGreenBits,
                          channel,
                          kBlueBits,
                          channel,
                          kAlphaBits,
                          request.alphaBits,
                          kStencilBits,
                          request.stencilBits,
                          kDepthBits,
                          24,
                          0};
    std::vector<int> formats(kMostFormats);
    UINT count = 0;
    if (!functions.choosePixelFormat(dc, wanted, nullptr, kMostFormats, formats.data(), &count)) {
        count = 0;
    }
    // The driver may count more matches than it was given room for; the bound keeps the loop below
    // inside formats.
    count = count < kMostFormats ? count : kMostFormats;
    std::vector<PixelFormatOffer> offers;
    for (UINT i = 0; i < count; ++i) offers.push_back(offerOf(dc, functions, formats[i]));
    // Offers and formats run in parallel, so the index of the winning offer also finds its format
    // number: if offers[3] wins, formats[3] is set.
    const int best = chooseClosestPixelFormat(request, offers.data(), int(count));
    if (best < 0) {
        whyNot = "the OpenGL driver offers no pixel format with a double-buffered RGBA "
                 "framebuffer, a depth buffer and an " +
                 std::to_string(request.stencilBits) + "-bit stencil buffer";
        return false;
    }
    PIXELFORMATDESCRIPTOR descriptor{};
    DescribePixelFormat(dc, formats[best], sizeof descriptor, &descriptor);
    // A window's format cannot be changed once set, so another choice needs a new window;
    // createWindow destroys the window when this function fails.
    if (!SetPixelFormat(dc, formats[best], &descriptor)) {
        whyNot = "Windows refused the chosen pixel format for the window";
        return false;
    }
    return true;
}

HGLRC createCoreContext(HDC dc, const WglFunctions &functions, std::string &whyNot) {
    const int attributes[] = {
        kContextMajorVersion,   3, kContextMinorVersion, 2, kContextProfileMask,
        kContextCoreProfileBit, 0};
    // The null second argument means the context shares no objects with another one.
    HGLRC context = functions.createContextAttribs(dc, nullptr, attributes);
    if (!context || !wglMakeCurrent(dc, context)) {
        if (context) wglDeleteContext(context);
        whyNot = "the OpenGL driver refused an OpenGL 3.2 core-profile context";
        return nullptr;
    }
    // The caller now owns the context, still current: createWindow relies on that to query the
    // drawable size, then hands it to Win32Window, which deletes it.
    return context;
}

} // namespace wren::win32
