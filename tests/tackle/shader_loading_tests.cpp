// Loading programs from shader files: what is built, what is reported, and on which stream.
#include "gl_test.h"
#include "tackle.h"
#include "temp_dir.h"

#include <fstream>
#include <string>
#include <unistd.h>

using tackle_test::GLTest;
using tackle_test::TempDir;
using umbrix::test::OutputCapture;

namespace {

// A failed query leaves value untouched, so program 0, which a failed load returns, reads as 0
// here and not as garbage.
GLint programParameter(GLuint program, GLenum pname) {
    GLint value = 0;
    glGetProgramiv(program, pname, &value);
    return value;
}

GLint currentProgram() {
    GLint program = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    return program;
}

// Shaders and programs share one name space and, with nothing deleted, get consecutive names:
// two probes one apart mean nothing was created between them.
GLuint probeNextName() {
    // The probe takes a name itself, so with nothing created in between two probes give, say, 7
    // and 8; one shader made between them would give 7 and 9.
    return glCreateShader(GL_VERTEX_SHADER);
}

class ShaderLoading : public GLTest {
protected:
    // Members are initialised in declaration order, so dir must stay above the strings whose
    // initialisers write into it.
    TempDir dir;
    std::string vert = dir.write("cover.vert", tackle_test::kCoverVert);
    std::string frag = dir.write("green.frag", tackle_test::kGreenFrag);
    std::string geom = dir.write("pass.geom", tackle_test::kPassGeom);
    std::string missing(const char *name) const { return dir.path(name); }
};

} // namespace

TEST_F(ShaderLoading, WorkingPairLinksAndIsLeftCurrent) {
    OutputCapture capture;
    GLuint program = loadShaders(vert.c_str(), frag.c_str());
    capture.stop();
    ASSERT_NE(program, 0u);
    EXPECT_EQ(currentProgram(), GLint(program));
    EXPECT_EQ(programParameter(program, GL_LINK_STATUS), GL_TRUE);
    // GL counts the shaders still attached, so the loader has to leave both on the program after
    // linking; detaching them would give 0.
    EXPECT_EQ(programParameter(program, GL_ATTACHED_SHADERS), 2);
    EXPECT_EQ(capture.err(), "");
    EXPECT_EQ(capture.out(), "");
}

TEST_F(ShaderLoading, GeometryStageIsAttachedWhenGiven) {
    GLuint program = loadShadersG(vert.c_str(), frag.c_str(), geom.c_str());
    EXPECT_EQ(programParameter(program, GL_LINK_STATUS), GL_TRUE);
    EXPECT_EQ(programParameter(program, GL_ATTACHED_SHADERS), 3);
}

TEST_F(ShaderLoading, MissingVertexOrFragmentFileBuildsNothing) {
    const std::string absent = missing("absent.glsl");
    // Both files are tried even if the first fails, so two absent names give the same line twice.
    // A null vertex name has its own message, while a null fragment name fails without any. The
    // pointers borrow from strings that outlive the loop.
    struct Case {
        const char *vert, *frag;
        std::string message;
    } cases[] = {
        {vert.c_str(), absent.c_str(), "Failed to read " + absent + " from disk.\n"},
        {absent.c_str(), frag.c_str(), "Failed to read " + absent + " from disk.\n"},
        {absent.c_str(), absent.c_str(),
         "Failed to read " + absent + " from disk.\nFailed to read " + absent + " from disk.\n"},
        {nullptr, frag.c_str(), "No vertex shader file name given.\n"},
        {vert.c_str(), nullptr, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        // Starting each case with no current program lets the last check show that the failed load
        // made none current.
        glUseProgram(0);
        GLuint before = probeNextName();
        OutputCapture capture;
        GLuint program = loadShaders(c.vert, c.frag);
        capture.stop();
        EXPECT_EQ(program, 0u);
        EXPECT_EQ(capture.err(), c.message);
        EXPECT_EQ(probeNextName(), before + 1) << "a shader or program was created";
        EXPECT_EQ(currentProgram(), 0);
    }
}

TEST_F(ShaderLoading, FileHoldingANulByteIsReportedWithItsOffsetAndNotCompiled) {
    std::string text = tackle_test::kGreenFrag;
    const std::size_t offset = text.size() / 2;
    text[offset] = '\0';
    const std::string nulFrag = dir.write("nul.frag", text);
    // The explicit length 1 is needed: built from a plain literal, the string would end at the
    // NUL, and the file would hold only "rest".
    const std::string nulGeom = dir.write("nul.geom", std::string("\0", 1) + "rest");
    const std::string fragMessage = nulFrag + " holds a NUL byte at offset " +
                                    std::to_string(offset) + "; it is not compiled.\n";
    glUseProgram(0);
    GLuint before = probeNextName();
    OutputCapture capture;
    GLuint program = loadShaders(vert.c_str(), nulFrag.c_str());
    capture.stop();
    EXPECT_EQ(program, 0u);
    EXPECT_EQ(capture.err(), fragMessage);
    EXPECT_EQ(probeNextName(), before + 1) << "a shader or program was created";

    // The same fault in an optional stage is only reported: the geometry file is left out and the
    // program is built from the other two, hence 2 attached shaders.
    OutputCapture optional;
    GLuint withoutGeometry = loadShadersG(vert.c_str(), frag.c_str(), nulGeom.c_str());
    optional.stop();
    EXPECT_EQ(optional.err(), nulGeom + " holds a NUL byte at offset 0; it is not compiled.\n");
    EXPECT_EQ(programParameter(withoutGeometry, GL_ATTACHED_SHADERS), 2);
}

TEST_F(ShaderLoading, MissingOptionalStagesAreReportedInStageOrderAndLeftOut) {
    const std::string noGeom = missing("no.geom"), noTc = missing("no.tesc"),
                      noTe = missing("no.tese");
    // One capture spans both loads, so the text also fixes the order: the geometry line of the
    // first call, then control before evaluation from the second.
    OutputCapture capture;
    GLuint withoutGeometry = loadShadersG(vert.c_str(), frag.c_str(), noGeom.c_str());
    GLuint withoutTessellation =
        loadShadersGT(vert.c_str(), frag.c_str(), geom.c_str(), noTc.c_str(), noTe.c_str());
    capture.stop();
    EXPECT_EQ(capture.err(), "Failed to read " + noGeom + " from disk.\n" + "Failed to read " +
                                 noTc + " from disk.\n" + "Failed to read " + noTe +
                                 " from disk.\n");
    EXPECT_EQ(programParameter(withoutGeometry, GL_LINK_STATUS), GL_TRUE);
    EXPECT_EQ(programParameter(withoutGeometry, GL_ATTACHED_SHADERS), 2);
    EXPECT_EQ(programParameter(withoutTessellation, GL_LINK_STATUS), GL_TRUE);
    // Vertex, fragment and the readable geometry file make 3; only the two tessellation stages
    // drop out.
    EXPECT_EQ(programParameter(withoutTessellation, GL_ATTACHED_SHADERS), 3);
    EXPECT_EQ(currentProgram(), GLint(withoutTessellation));
}

TEST_F(ShaderLoading, CompileErrorPrintsLogsUnderFileHeadersAndStillReturnsTheProgram) {
    const std::string broken = dir.write("broken.vert", tackle_test::kBrokenVert);
    // This good program becomes current first, so that a failed switch can be told from having no
    // current program at all.
    const GLuint before = loadShaders(vert.c_str(), frag.c_str());
    OutputCapture capture;
    GLuint program = loadShaders(broken.c_str(), frag.c_str());
    capture.stop();
    ASSERT_NE(program, 0u);
    EXPECT_EQ(programParameter(program, GL_LINK_STATUS), GL_FALSE);
    EXPECT_EQ(capture.out(), "");
    // As the documentation says: an unlinked program cannot be current.
    EXPECT_EQ(currentProgram(), GLint(before)) << "the program current before stays current";
    // This is the error GL records when a program that is not linked is made current. Reading it
    // also clears it.
    EXPECT_EQ(glGetError(), GLenum(GL_INVALID_OPERATION));

    const std::string &err = capture.err();
    const std::string shaderHeader = "[From " + broken + ":]\n";
    const std::string programHeader = "[From " + broken + "+" + frag + ":]\n";
    // Searching backwards from position 0 can match only there, so this asks whether the text
    // starts with the header.
    ASSERT_EQ(err.rfind(shaderHeader, 0), 0u) << err;
    size_t programAt = err.find(programHeader);
    ASSERT_NE(programAt, std::string::npos) << err;
    EXPECT_NE(err.find("undeclaredThing"), std::string::npos) << "the compiler's log";
    EXPECT_EQ(err.back(), '\n');
    // The program header names frag too, but after a '+' and not directly after "[From ", so it
    // does not match this search.
    EXPECT_EQ(err.find("[From " + frag + ":]"), std::string::npos) << "the good stage is quiet";
}

TEST_F(ShaderLoading, CompileShadersWithoutVertexSourceBuildsNothing) {
    GLuint before = probeNextName();
    OutputCapture capture;
    GLuint program = compileShaders(nullptr, tackle_test::kGreenFrag, nullptr, nullptr, nullptr,
                                    "v", "f", nullptr, nullptr, nullptr);
    capture.stop();
    EXPECT_EQ(program, 0u);
    EXPECT_EQ(capture.err(), "No vertex shader source given; no program built.\n");
    // Not even the fragment shader, whose source is given, may be created once the vertex source
    // is null.
    EXPECT_EQ(probeNextName(), before + 1);
}

namespace {
// Bytes this process has read from files so far (the kernel's count of read calls' bytes).
long long bytesReadSoFar() {
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = 0;
    // Each line is a key with its colon and a number, so the extraction takes them in pairs and
    // the comparison includes the colon.
    while (io >> key >> value)
        if (key == "rchar:") return value;
    // ADD_FAILURE() records the failure and goes on, which a function returning a value needs; the
    // fatal macros work only in void functions.
    ADD_FAILURE() << "no rchar in /proc/self/io";
    return 0;
}
} // namespace

TEST_F(ShaderLoading, ReadingStopsAtTheFirstNulByteOrAtTheSizeNoShaderNeeds) {
    // A sparse gigabyte of zeros after a shader's first line.
    const std::string sparse = dir.write("sparse.frag", "#version 150\n");
    // Growing the file with truncate() adds a hole that reads as zeros without filling the disk.
    // The first line is 13 bytes, 12 characters and the newline, so the first NUL is at offset 13.
    ASSERT_EQ(truncate(sparse.c_str(), 1ll << 30), 0);
    // One byte over the limit, 16777217 in all, and made of spaces, so that the size and not a NUL
    // byte stops the reading.
    const std::string huge = dir.write("huge.frag", std::string((16u << 20) + 1, ' '));
    struct Case {
        std::string file, message;
    } cases[] = {
        {sparse, sparse + " holds a NUL byte at offset 13; it is not compiled.\n"},
        {huge, huge + " is larger than 16 MiB, more than any shader needs; it is not compiled.\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        const long long before = bytesReadSoFar();
        OutputCapture capture;
        EXPECT_EQ(loadShaders(vert.c_str(), c.file.c_str()), 0u);
        capture.stop();
        EXPECT_EQ(capture.err(), c.message);
        // The limit is 16 MiB plus 1 MiB of slack for the vertex file and for reading the counter
        // itself. Reading the whole sparse file would add 1024 MiB.
        EXPECT_LT(bytesReadSoFar() - before, 17ll << 20) << "read on past the stop";
    }
}
