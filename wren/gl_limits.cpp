// What the current GL context can draw into and present.
#include "wren.h"
#include "host.h"

#include <algorithm>

namespace wren {

Size largestDrawableSize() {
    GLint viewport[2] = {0, 0};
    GLint renderbuffer = 0;
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
    // A context that answers nothing (no GL): no bound from the GL.
    const auto bound = [](GLint limit) { return limit > 0 ? double(limit) : 1e9; };
    return Size{std::min(bound(viewport[0]), bound(renderbuffer)),
                std::min(bound(viewport[1]), bound(renderbuffer))};
}

} // namespace wren
