/// \file
/// Tackle: shader loading with readable diagnostics, GL error reporting and framebuffer
/// objects for render-to-texture. Call after a GL context exists, on the thread that owns it.
///
/// Messages: shader, program and framebuffer diagnostics go to standard error; GL error names and
/// the driver information of dumpInfo to standard output. Nothing returns an error code beyond the
/// 0 of a program that could not be read, and nothing stops the program.
///
/// Without a current GL context (called before the window exists) every function but readFile and
/// updateScreenSizeForFBOHandler does nothing and returns its failure value (0 for a program, null
/// for a framebuffer record); the first such call prints "tackle: <call>: no GL context: create
/// the window first" on standard error, naming itself, and later ones are quiet.
#pragma once

#include <GL/glcorearb.h>

/// @name Shaders
/// @{

/// The whole file as a zero-terminated string from malloc (the caller frees it), or null when
/// the name is null, the file is not a readable regular file or memory runs out. The file is read
/// to its end whatever size the system reports (files under /proc report 0). An empty file gives
/// "". A NUL byte in the file ends the string early: the rest is in the buffer but out of sight.
/// A relative name is resolved against the working directory (wren's glutInit makes it the
/// program's folder).
char *readFile(const char *file);

/// Read, compile and link a program from shader files and make it current. Returns the program
/// name, or 0 when the vertex or fragment file cannot be read. A program that failed to link is
/// returned too, but it cannot be made current: the program current before stays current (0 at
/// start) and GL_INVALID_OPERATION is left pending. A geometry or tessellation file
/// that cannot be read is reported and its stage left out. Null names stand for absent stages.
/// A file holding a NUL byte counts as unreadable, reported as "<file> holds a NUL byte at offset
/// <n>; it is not compiled." (n counts bytes from 0), instead of compiling what precedes it.
/// Reading stops there, or after 16 MiB (more than any shader needs), reported as "<file> is
/// larger than 16 MiB, more than any shader needs; it is not compiled.", whichever comes first.
/// "Failed to read <name> from disk." is printed on standard error for a file that cannot be read
/// ("No vertex shader file name given." for a null vertex name).
GLuint loadShaders(const char *vertFileName, const char *fragFileName);
/// loadShaders with a geometry shader file as well. A geometry file that cannot be read is reported
/// the same way and its stage left out; a null geomFileName means no geometry stage.
GLuint loadShadersG(const char *vertFileName, const char *fragFileName, const char *geomFileName);
/// loadShadersG with tessellation control and evaluation shader files as well; each that cannot be
/// read is reported and left out, and a null name means no such stage.
GLuint loadShadersGT(const char *vertFileName, const char *fragFileName, const char *geomFileName,
                     const char *tcFileName, const char *teFileName);

/// Build a program from source texts (null texts are absent stages; the vertex text is
/// required), make it current, print every stage's and the program's info log, and return it.
/// Compile and link status are not examined: the logs are the only sign of failure. The last
/// five arguments name the sources in messages. Without a vertex text it prints "No vertex shader
/// source given; no program built." on standard error and returns 0. The shader objects stay
/// attached and alive as long as the context.
GLuint compileShaders(const char *vs, const char *fs, const char *gs, const char *tcs,
                      const char *tes, const char *vfn, const char *ffn, const char *gfn,
                      const char *tcfn, const char *tefn);

/// Print a shader's info log on standard error under a "[From <fn>:]" header; logs of two
/// characters or fewer (terminating zero included) are not printed. A null fn is printed as
/// "(null)".
void printShaderInfoLog(GLuint obj, const char *fn);
/// Print a program's info log on standard error in the same way, under a header that joins the
/// given file names with "+" (vertex, fragment, geometry, then both tessellation names when both
/// are given), stopping at the first null name after the vertex one.
void printProgramInfoLog(GLuint obj, const char *vfn, const char *ffn, const char *gfn,
                         const char *tcfn, const char *tefn);
/// @}

/// @name GL diagnostics
/// @{

/// Drain and report pending GL errors: a header "GL error 0x<code> detected in <functionName>" on
/// standard error, the error's name (such as GL_INVALID_OPERATION) on standard output. A report
/// identical to the previous one (same code, same function name) is skipped, so a call made every
/// frame reports a recurring error once. Names of 1024 characters or more are remembered by their
/// first 1023.
void printError(const char *functionName);

/// Print the GL vendor, renderer, version and GLSL version on standard output, then report
/// pending errors as printError("dumpInfo").
void dumpInfo();
/// @}

/// @name Framebuffer objects
/// @{

/// A render-to-texture target. Allocated with malloc by its creator; belongs to the caller, who
/// deletes texid, depth, rb and fb and frees the record when done with it: tackle has no function
/// that releases it.
struct FBOstruct {
    GLuint texid; ///< colour texture, colour attachment 0
    GLuint fb;    ///< framebuffer object
    GLuint rb;    ///< depth renderbuffer (initFBO); a name without storage (initFBO2)
    GLuint depth; ///< depth texture (initFBO2 when requested), else 0
    /// size in pixels
    /// @{
    int width, height;
    /// @}
};

/// Target with an RGBA32F colour texture and a 24-bit depth renderbuffer. int_method 0 gives
/// nearest filtering, any other value linear; the texture repeats at its edges. Prints the
/// texture's name and "Framebuffer object <fb>" on standard error, and "Framebuffer not complete"
/// when the GL refuses the combination (the record is returned anyway). Leaves the screen bound
/// (framebuffer 0). Null, with a message, when the record cannot be allocated.
FBOstruct *initFBO(int width, int height, int int_method);
/// Target with an RGBA8 colour texture and, when create_depthimage is non-zero, a 16-bit depth
/// texture; without it the target has no depth buffer. Filtering and messages as initFBO, plus
/// "depthtexture: <name>" for the depth texture.
FBOstruct *initFBO2(int width, int height, int int_method, int create_depthimage);

/// Render into out (the screen when null) and bind the colour textures of in1 and in2 (none when
/// null) to texture units 0 and 1; unit 0 is left active. Called while the screen is bound, it
/// remembers the screen viewport to restore when rendering returns to the screen. Sets the viewport
/// to out's size, or back to the remembered screen size (0 x 0 until one is known).
void useFBO(FBOstruct *out, FBOstruct *in1, FBOstruct *in2);
/// Set the remembered screen size (in pixels); call it from a reshape callback.
void updateScreenSizeForFBOHandler(int w, int h);

/// Print "Framebuffer not complete" on standard error unless the bound framebuffer is complete.
void CHECK_FRAMEBUFFER_STATUS();
/// @}
