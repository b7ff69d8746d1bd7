// The scene program's load: what the loader said is kept when the program is not usable, passed
// on to standard error, and shown as a text cut to the window.
#include "scene_fixture.h"

#include "tiller_testing.h"
#include "umbrix_test_support.h"

#include <GL/glcorearb.h>

#include <sstream>
#include <string>
#include <vector>

using namespace umbrix::test;

namespace {

class ShaderProblemTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(SceneEnvironment::ready()) << "no window, scene program or GL context";
    }
    // The scene's own program stays current and its load leaves no problem behind.
    void TearDown() override {
        // A load that succeeds empties the problem text a failing test left behind. Only that
        // effect is wanted, so the new program is deleted and the scene's `program` is made
        // current again for the tests that follow.
        const unsigned int reloaded =
            loadSceneProgram(UMBRIX_SHADER_DIR "/simple.vert", UMBRIX_SHADER_DIR "/simple.frag");
        glDeleteProgram(reloaded);
        glUseProgram(program);
    }
};

// A final newline opens no extra line: "a\nb\n" gives two lines, the same as "a\nb".
std::vector<std::string> linesOf(const char *text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

} // namespace

TEST_F(ShaderProblemTest, UnreadableFileIsKeptAndStillReported) {
    OutputCapture capture;
    EXPECT_EQ(loadSceneProgram("/nonexistent/simple.vert", UMBRIX_SHADER_DIR "/simple.frag"), 0u);
    capture.stop();
    EXPECT_NE(capture.err().find("Failed to read /nonexistent/simple.vert from disk."),
              std::string::npos)
        << capture.err();
    // The kept text may hold more than the captured output but must contain it whole. An empty
    // capture would be found in any string, so this check relies on the one above.
    EXPECT_NE(std::string(sceneProgramProblem()).find(capture.err()), std::string::npos)
        << sceneProgramProblem();
}

TEST_F(ShaderProblemTest, UsableProgramLeavesNoProblemAndNoText) {
    const unsigned int loaded =
        loadSceneProgram(UMBRIX_SHADER_DIR "/simple.vert", UMBRIX_SHADER_DIR "/simple.frag");
    EXPECT_NE(loaded, 0u);
    EXPECT_STREQ(sceneProgramProblem(), "");
    const int before = tiller::toolkit.itemCount;
    createProblemText();
    EXPECT_EQ(tiller::toolkit.itemCount, before);
    glDeleteProgram(loaded);
}

TEST_F(ShaderProblemTest, LongProblemIsCutToTheWindow) {
    // The name starts with a word of 2013 characters that has no space to break at. At 46
    // characters a line it alone would need 44 lines, far over the 19 expected below, so the text
    // must be both broken inside a word and cut.
    const std::string longName = "/nonexistent/" + std::string(2000, 'x') + " and more words";
    OutputCapture quiet;
    EXPECT_EQ(loadSceneProgram(longName.c_str(), UMBRIX_SHADER_DIR "/simple.frag"), 0u);
    quiet.stop();
    createProblemText();
    const int index = tiller::toolkit.itemCount - 1;
    const Item &text = *tiller::toolkit.items[index];
    EXPECT_EQ(text.kind, StaticString);
    const std::vector<std::string> lines = linesOf(text.text);
    // Fatal on failure, since front() and back() of an empty vector are undefined.
    ASSERT_EQ(lines.size(), 19u);
    EXPECT_EQ(lines.front(), "The scene shaders did not load:");
    EXPECT_EQ(lines.back(), "(the rest on standard error)");
    for (const std::string &line : lines) EXPECT_LE(line.size(), 46u) << line;
    tlRemoveItem(index);
}
