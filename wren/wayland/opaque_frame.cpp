/*
 * Writes alpha by a clear with the colour channels masked off, between saving the GL state this
 * touches and putting it back. It needs a current context.
 */
#include "opaque_frame.h"

#include <GL/glcorearb.h>

namespace wren::wayland {

void makeBackBufferOpaque() {
    GLint framebuffer = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    GLboolean mask[4] = {};
    glGetBooleanv(GL_COLOR_WRITEMASK, mask);
    GLfloat clear[4] = {};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    const GLboolean discard = glIsEnabled(GL_RASTERIZER_DISCARD); // it would drop the clear

    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // A clear obeys the scissor box, so with the test left on the pixels outside the box would
    // keep their alpha.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_RASTERIZER_DISCARD);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    glClearColor(clear[0], clear[1], clear[2], clear[3]);
    glColorMask(mask[0], mask[1], mask[2], mask[3]);
    if (scissor) glEnable(GL_SCISSOR_TEST);
    if (discard) glEnable(GL_RASTERIZER_DISCARD);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(framebuffer));
}

} // namespace wren::wayland
