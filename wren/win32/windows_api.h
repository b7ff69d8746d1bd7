// <windows.h> for the Windows host and its OpenGL loader: the lean form, without the min and max
// macros. The build gives APIENTRY to keep <GL/glcorearb.h> from including <windows.h> in the
// portable sources; here <windows.h> defines it again, to the same calling convention.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef UNICODE
#define UNICODE // the W forms of the resource macros (IDC_ARROW, ...)
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#undef APIENTRY
#include <windows.h>
