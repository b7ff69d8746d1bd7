// Switching rendering between targets and the screen, remembering the screen's viewport.
#include "tackle.h"
#include "context_watch.h"

namespace {

// Viewport sizes from this bound on are not real screen sizes and are not remembered.
constexpr GLint kViewportLimit = 65536;

int lastw = 0;
int lasth = 0;

bool screenIsBound() {
    GLint framebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    return framebuffer == 0;
}

void rememberScreenViewport() {
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    GLint width = viewport[2], height = viewport[3];
    if (width > 0 && width < kViewportLimit && height > 0 && height < kViewportLimit) {
        lastw = width;
        lasth = height;
    }
}

void bindInput(GLenum unit, const FBOstruct *in) {
    glActiveTexture(unit);
    glBindTexture(GL_TEXTURE_2D, in ? in->texid : 0);
}

} // namespace

void useFBO(FBOstruct *out, FBOstruct *in1, FBOstruct *in2) {
    if (!tackle_detail::contextAllows("useFBO")) return;
    if (screenIsBound()) rememberScreenViewport();
    if (out) {
        glViewport(0, 0, out->width, out->height);
        glBindFramebuffer(GL_FRAMEBUFFER, out->fb);
    } else {
        glViewport(0, 0, lastw, lasth);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    bindInput(GL_TEXTURE1, in2);
    bindInput(GL_TEXTURE0, in1);
}

void updateScreenSizeForFBOHandler(int w, int h) {
    lastw = w;
    lasth = h;
}
