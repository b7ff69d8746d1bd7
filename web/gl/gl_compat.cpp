// The adaptors behind the browser build's <GL/glcorearb.h>: desktop-core shader sources, texture
// formats and the default texture turned into their OpenGL ES 3.0 (WebGL 2) equivalents.

// The adaptors' declarations; their bodies call WebGL's own functions.
#include <GL/glcorearb.h>
#undef glShaderSource
#undef glTexImage2D
#undef glBindTexture
#undef glTexParameteri
#undef glGetString

#include <emscripten/html5.h>

#include <cstring>
#include <string>

namespace {

constexpr const char *kDesktopVersion = "#version 150";
// ES has no default float precision in the fragment stage; highp everywhere also keeps uniforms
// shared by both stages at one precision, and gives the scene the desktop's 32-bit arithmetic.
// "#line 2" keeps the compiler's line numbers those of the source file.
constexpr const char *kEsPrologue = "#version 300 es\n"
                                    "precision highp float; precision highp int; "
                                    "precision highp sampler2D;\n"
                                    "#line 2\n";

std::string joinedSource(GLsizei count, const GLchar *const *strings, const GLint *lengths) {
    std::string text;
    for (GLsizei i = 0; i < count; ++i) {
        if (!strings[i]) continue;
        if (lengths && lengths[i] >= 0)
            text.append(strings[i], static_cast<std::size_t>(lengths[i]));
        else
            text.append(strings[i]);
    }
    return text;
}

// The source with its "#version 150" line (after any leading white space) replaced; any other
// source unchanged.
std::string esSource(std::string text) {
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string::npos ||
        text.compare(start, std::strlen(kDesktopVersion), kDesktopVersion) != 0)
        return text;
    const std::size_t lineEnd = text.find('\n', start);
    text.replace(0, lineEnd == std::string::npos ? text.size() : lineEnd + 1, kEsPrologue);
    return text;
}

bool isFloatType(GLenum type) {
    return type == GL_FLOAT || type == GL_HALF_FLOAT;
}

// Unsized formats fed with floats become half-float textures: ES wants a sized float format
// there, and 16-bit floats stay filterable on every WebGL 2 device while holding more than the
// 8 bits per channel the desktop driver stores an unsized RGBA texture with.
GLint sizedFloatFormat(GLint internalFormat) {
    switch (internalFormat) {
    case GL_RGBA:
        return GL_RGBA16F;
    case GL_RGB:
        return GL_RGB16F;
    default:
        return internalFormat;
    }
}

// Storage-only uploads (no pixels) may name any type on the desktop; ES insists on one that
// matches the sized format.
GLenum storageType(GLint internalFormat, GLenum type) {
    switch (internalFormat) {
    case GL_RGBA32F:
    case GL_RGB32F:
    case GL_RGBA16F:
    case GL_RGB16F:
        return isFloatType(type) ? type : GL_FLOAT;
    case GL_DEPTH_COMPONENT16:
    case GL_DEPTH_COMPONENT24:
        return GL_UNSIGNED_INT;
    case GL_DEPTH_COMPONENT32F:
        return GL_FLOAT;
    default:
        return type;
    }
}

// The default 2D texture's stand-in of each texture unit (a page has one context), made on
// first use. ES 3.0 guarantees at least 32 combined units; units beyond get none.
constexpr GLuint kUnits = 32;
GLuint defaultTextures[kUnits] = {};

GLuint defaultTexture() {
    GLint unit = GL_TEXTURE0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &unit);
    const GLuint index = static_cast<GLuint>(unit - GL_TEXTURE0);
    if (index >= kUnits) return 0;
    if (!defaultTextures[index]) glGenTextures(1, &defaultTextures[index]);
    return defaultTextures[index];
}

// The 2D target of the active unit has a texture to act on: its own, or the default's stand-in.
void bindDefaultTextureIfNone(GLenum target) {
    if (target != GL_TEXTURE_2D) return;
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    if (bound == 0) glBindTexture(GL_TEXTURE_2D, defaultTexture());
}

} // namespace

void umbrixWebBindTexture(GLenum target, GLuint texture) {
    glBindTexture(target, texture == 0 && target == GL_TEXTURE_2D ? defaultTexture() : texture);
}

void umbrixWebTexParameteri(GLenum target, GLenum name, GLint value) {
    bindDefaultTextureIfNone(target);
    glTexParameteri(target, name, value);
}

const GLubyte *umbrixWebGetString(GLenum name) {
    if (emscripten_webgl_get_current_context() == 0) return nullptr;
    return glGetString(name);
}

void umbrixWebShaderSource(GLuint shader, GLsizei count, const GLchar *const *strings,
                           const GLint *lengths) {
    if (count <= 0 || !strings) {
        glShaderSource(shader, count, strings, lengths);
        return;
    }
    const std::string text = esSource(joinedSource(count, strings, lengths));
    const GLchar *source = text.c_str();
    glShaderSource(shader, 1, &source, nullptr);
}

void umbrixWebTexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width,
                         GLsizei height, GLint border, GLenum format, GLenum type,
                         const void *pixels) {
    bindDefaultTextureIfNone(target);
    if (isFloatType(type)) internalFormat = sizedFloatFormat(internalFormat);
    if (!pixels) type = storageType(internalFormat, type);
    glTexImage2D(target, level, internalFormat, width, height, border, format, type, pixels);
}
