// WGL for the Win32 host: the ARB functions (found through a throw-away legacy context), the
// pixel format chosen by the layer's ranking, and OpenGL 3.2 core-profile contexts.
#pragma once

#include "../host.h"
#include "windows_api.h"

#include <string>

namespace wren::win32 {

// The WGL extension functions the host needs; all null until loaded.
struct WglFunctions {
    using ChoosePixelFormat = BOOL(WINAPI *)(HDC, const int *, const FLOAT *, UINT, int *, UINT *);
    using GetPixelFormatAttribiv = BOOL(WINAPI *)(HDC, int, int, UINT, const int *, int *);
    using CreateContextAttribs = HGLRC(WINAPI *)(HDC, HGLRC, const int *);
    ChoosePixelFormat choosePixelFormat = nullptr;
    GetPixelFormatAttribiv getPixelFormatAttribiv = nullptr;
    CreateContextAttribs createContextAttribs = nullptr;
};

// WGL hands out its extension functions only with a context current, and a window's pixel
// format is set once: a hidden window of windowClass with a basic format and a legacy context
// serves to fetch them, and is destroyed again. False with the reason when they are missing.
bool loadWglFunctions(HINSTANCE instance, const wchar_t *windowClass, WglFunctions &functions,
                      std::string &whyNot);

// Gives the window of dc the offered pixel format closest to the request; false with the reason.
bool setClosestPixelFormat(HDC dc, const WglFunctions &functions, const PixelFormatRequest &request,
                           std::string &whyNot);

// An OpenGL 3.2 core-profile context for dc's pixel format, current on dc; null with the reason.
HGLRC createCoreContext(HDC dc, const WglFunctions &functions, std::string &whyNot);

} // namespace wren::win32
