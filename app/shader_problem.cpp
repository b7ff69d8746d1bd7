// Loading the scene program, and showing in the window why it is not usable when it is not: the
// loader's messages, which also go to standard error as usual.
#include "umbrix_app.h"

#include "tackle.h"
#include "tiller.h"

#include <GL/glcorearb.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string gProblem; // what the loader said about a program that is not usable

// The problem text starts below the radio buttons, 20 pixels in from the window's left edge and
// 120 down, and its characters advance 10 pixels, lines 20: so much fits the 512 x 512 window.
constexpr size_t kProblemColumns = 46, kProblemLines = 19;

// Runs load with standard error written into a temporary file, then writes what was captured to
// the real standard error and returns it. Without a temporary file nothing is captured.
template <typename Load> std::string captureStandardError(Load load) {
    std::fflush(stderr);
    std::FILE *capture = std::tmpfile();
    int saved = capture != nullptr ? dup(STDERR_FILENO) : -1;
    if (saved < 0 || dup2(fileno(capture), STDERR_FILENO) < 0) {
        if (saved >= 0) close(saved);
        if (capture != nullptr) std::fclose(capture);
        load();
        return "";
    }
    load();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);

    std::string text;
    std::rewind(capture);
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, capture)) > 0;) text.append(buffer, n);
    std::fclose(capture);
    std::fwrite(text.data(), 1, text.size(), stderr);
    return text;
}

bool linked(unsigned int name) {
    if (name == 0) return false;
    GLint status = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &status);
    return status == GL_TRUE;
}

// The text cut into lines of at most `columns` characters (at spaces where it can), at most
// `maxLines` of them; a longer text ends with a line that says where the rest is.
std::string fitToWindow(const std::string &text, size_t columns, size_t maxLines) {
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = std::min(text.find('\n', pos), text.size());
        std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        while (!line.empty()) {
            size_t cut = line.size() <= columns ? line.size() : line.rfind(' ', columns);
            if (cut == std::string::npos || cut == 0) cut = std::min(columns, line.size());
            lines.push_back(line.substr(0, cut));
            line.erase(0, line.compare(cut, 1, " ") == 0 ? cut + 1 : cut);
        }
    }
    if (lines.size() > maxLines) {
        lines.resize(maxLines - 1);
        lines.push_back("(the rest on standard error)");
    }
    std::string fitted;
    for (const std::string &line : lines) fitted += line + '\n';
    return fitted;
}

// The built-in font has no glyphs for brackets, braces and the backquote, which compilers' logs
// use; they are shown as their nearest drawable characters.
std::string drawable(std::string text) {
    for (char &c : text) {
        if (c == '[' || c == '{') c = '(';
        if (c == ']' || c == '}') c = ')';
        if (c == '`') c = '\'';
    }
    return text;
}

} // namespace

unsigned int loadSceneProgram(const char *vertexShader, const char *fragmentShader) {
    unsigned int loaded = 0;
    std::string said =
        captureStandardError([&] { loaded = loadShaders(vertexShader, fragmentShader); });
    gProblem.clear();
    if (!linked(loaded))
        gProblem = "The scene shaders did not load:\n" +
                   (said.empty() ? std::string("(no message from the loader)") : said);
    return loaded;
}

const char *sceneProgramProblem() {
    return gProblem.c_str();
}

void createProblemText() {
    if (gProblem.empty()) return;
    tlCreateStaticString(-1, -1,
                         fitToWindow(drawable(gProblem), kProblemColumns, kProblemLines).c_str());
}
