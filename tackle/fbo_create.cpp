// Creating render-to-texture targets.
#include "tackle.h"
#include "context_watch.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Builds framebuffer objects that render into a texture and returns them as malloc'd records. Both
// creators check for a context, take a zeroed record, bind a new framebuffer, attach a colour
// texture and optional or fixed depth storage, then let finishFramebuffer check the result and
// return to framebuffer 0. The steps communicate through GL's current bindings, so their order
// matters: each storage or attach call acts on whatever was bound last.
FBOstruct *newRecord(int width, int height) {
    FBOstruct *fbo = static_cast<FBOstruct *>(std::malloc(sizeof(FBOstruct)));
    if (!fbo) {
        std::fprintf(stderr, "Could not allocate a framebuffer object record.\n");
        return nullptr;
    }
    *fbo = FBOstruct{};
    fbo->width = width;
    fbo->height = height;
    return fbo;
}

// Generates and binds the colour texture with repeat wrapping and the chosen filtering.
GLuint newColorTexture(int int_method) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    std::fprintf(stderr, "%i \n", texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    GLint filter = int_method == 0 ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // The default minifying filter expects mipmaps; with only level 0 supplied, the texture would
    // be incomplete without this setting.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    return texture;
}

// Makes a 16-bit depth texture; the null data pointer reserves storage without filling it. It
// leaves no 2D texture bound on the active unit, so work on the colour texture has to be finished
// before the call.
GLuint newDepthTexture(int width, int height) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, width, height, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glBindTexture(GL_TEXTURE_2D, 0);
    return texture;
}

// The status check looks at the bound framebuffer, so it must run before framebuffer 0 is bound.
// An incomplete target is only reported.
void finishFramebuffer(const FBOstruct *fbo) {
    CHECK_FRAMEBUFFER_STATUS();
    std::fprintf(stderr, "Framebuffer object %d\n", fbo->fb);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace

void CHECK_FRAMEBUFFER_STATUS() {
    if (!tackle_detail::contextAllows("CHECK_FRAMEBUFFER_STATUS")) return;
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        std::fprintf(stderr, "Framebuffer not complete\n");
}

// The context check comes before the allocation, so a refused call leaves no record to free.
FBOstruct *initFBO(int width, int height, int int_method) {
    if (!tackle_detail::contextAllows("initFBO")) return nullptr;
    FBOstruct *fbo = newRecord(width, height);
    if (!fbo) return nullptr;
    glGenFramebuffers(1, &fbo->fb);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo->fb);

    fbo->texid = newColorTexture(int_method);
    // Relies on newColorTexture leaving its texture bound; this call gives that texture its
    // storage.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, fbo->texid, 0);

    glGenRenderbuffers(1, &fbo->rb);
    glBindRenderbuffer(GL_RENDERBUFFER, fbo->rb);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, fbo->rb);

    finishFramebuffer(fbo);
    return fbo;
}

// Without a depth image, fbo->depth keeps the 0 from newRecord and the colour texture stays bound
// on return.
FBOstruct *initFBO2(int width, int height, int int_method, int create_depthimage) {
    if (!tackle_detail::contextAllows("initFBO2")) return nullptr;
    FBOstruct *fbo = newRecord(width, height);
    if (!fbo) return nullptr;
    glGenRenderbuffers(1, &fbo->rb);
    glGenFramebuffers(1, &fbo->fb);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo->fb);

    fbo->texid = newColorTexture(int_method);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, fbo->texid, 0);

    if (create_depthimage != 0) {
        // Created after the colour texture is sized and attached, because newDepthTexture changes
        // the 2D binding.
        fbo->depth = newDepthTexture(width, height);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, fbo->depth, 0);
        std::fprintf(stderr, "depthtexture: %i\n", fbo->depth);
    }

    // The name gets no storage; binding it keeps the renderbuffer binding as it always was.
    glBindRenderbuffer(GL_RENDERBUFFER, fbo->rb);
    finishFramebuffer(fbo);
    return fbo;
}
