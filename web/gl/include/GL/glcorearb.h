// WebGL 2 in place of the OpenGL 3.2 core profile, for the browser build. Every source includes
// <GL/glcorearb.h>; in that build this header answers instead. It declares OpenGL ES 3.0 (what
// WebGL 2 offers), the few core-profile names the sources use that ES lacks, and sends the calls
// whose accepted arguments differ through adaptors (web/gl/gl_compat.cpp), so every library and
// program keeps one source for both builds.
#pragma once

#include <GLES3/gl3.h>

// Shader stages ES does not have: creating one fails with GL_INVALID_ENUM, as on a GL without them.
#define GL_GEOMETRY_SHADER 0x8DD9
#define GL_TESS_EVALUATION_SHADER 0x8E87
#define GL_TESS_CONTROL_SHADER 0x8E88

#ifdef __cplusplus
extern "C" {
#endif

// glShaderSource, with a leading "#version 150" line turned into "#version 300 es" and default
// precisions; other sources pass unchanged.
void umbrixWebShaderSource(GLuint shader, GLsizei count, const GLchar *const *strings,
                           const GLint *lengths);
// glTexImage2D, with the core-profile format combinations ES refuses mapped to their sized
// counterparts (see gl_compat.cpp); others pass unchanged.
void umbrixWebTexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width,
                         GLsizei height, GLint border, GLenum format, GLenum type,
                         const void *pixels);
// Texture name 0 is the default texture of its unit in GL; WebGL has none. Binding 0 binds the
// unit's stand-in for it, which these also bind when a unit has no texture yet (its initial
// state), so that programs may upload to and sample the default texture as on the desktop.
void umbrixWebBindTexture(GLenum target, GLuint texture);
void umbrixWebTexParameteri(GLenum target, GLenum name, GLint value);
// glGetString, answering null while no WebGL context is current, as desktop GLs do (WebGL itself
// would fail on the missing context): the libraries ask it whether a context exists.
const GLubyte *umbrixWebGetString(GLenum name);

#ifdef __cplusplus
}
#endif

#define glShaderSource umbrixWebShaderSource
#define glTexImage2D umbrixWebTexImage2D
#define glBindTexture umbrixWebBindTexture
#define glTexParameteri umbrixWebTexParameteri
#define glGetString umbrixWebGetString
