#include "gl_entry_point.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace umbrix::gl {

namespace {

// wglGetProcAddress answers null, or with some drivers 1, 2, 3 or -1, for an unknown name; a few
// functions a driver exports from opengl32.dll itself are found there.
void *lookUp(const char *name) {
    auto found = reinterpret_cast<void *>(wglGetProcAddress(name));
    const auto value = reinterpret_cast<std::intptr_t>(found);
    if (value >= -1 && value <= 3) found = nullptr;
    if (!found) {
        if (HMODULE opengl = GetModuleHandleW(L"opengl32.dll")) {
            found = reinterpret_cast<void *>(GetProcAddress(opengl, name));
        }
    }
    return found;
}

} // namespace

// The entry points are those of the context current at the first call. Windows ties them to the
// driver and pixel format; the layer makes every context alike, so one set serves them all.
void *entryPoint(void *&slot, const char *name) {
    if (!wglGetCurrentContext()) return nullptr;
    if (slot) return slot;
    slot = lookUp(name);
    if (slot) return slot;
    std::fprintf(stderr, "wren: this OpenGL driver has no %s, which the program calls\n", name);
    std::exit(1);
}

} // namespace umbrix::gl
