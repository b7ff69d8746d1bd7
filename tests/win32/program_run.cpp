/*
 * Runs a child process whose output goes to a log file and reads that file back as text.
 * nextLine() and sees() share the byte offset taken_, which also moves past lines that did not
 * match, so expectations must be asked for in the order they are printed. firstLine() rereads from
 * the start and leaves the offset alone.
 */
#include "program_run.h"
#include "x_driver.h"

#include <sys/wait.h>

#include <fstream>
#include <sstream>

namespace umbrix::win32_tests {

namespace {

bool isWindowsProgram(const std::string &program) {
    // The size test keeps the subtraction from wrapping on names shorter than the suffix.
    return program.size() > 4 && program.compare(program.size() - 4, 4, ".exe") == 0;
}

} // namespace

ProgramRun::ProgramRun(const std::string &program, const std::vector<std::string> &arguments,
                       const std::string &logFile, const std::string &workingDirectory)
    : logFile_(logFile) {
    std::vector<std::string> all = arguments;
    std::string started = program;
    if (isWindowsProgram(program)) {
        // The script is what gets started, so p.exe with {"a"} becomes the script with {"p.exe",
        // "a"}.
        all.insert(all.begin(), program);
        started = UMBRIX_WINE_RUN;
    }
    child_ = std::make_unique<tools::ChildProcess>(started, all, workingDirectory, logFile);
}

std::string ProgramRun::output() const {
    std::ifstream file(logFile_, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string ProgramRun::firstLine(const std::string &prefix) const {
    std::istringstream lines(output());
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.compare(0, prefix.size(), prefix) == 0) return line;
    }
    return "";
}

std::string ProgramRun::nextLine(const std::string &prefix, int timeoutMs) {
    for (int waited = 0;; waited += 20) {
        // Asked before the log is read: once the program has ended, the text read next includes
        // its last lines. In the other order, lines printed in between would be missed.
        const bool over = ended(0);
        const std::string text = output();
        std::size_t end;
        // A line still lacking its newline stays untaken until a later round.
        while ((end = text.find('\n', taken_)) != std::string::npos) {
            std::string line = text.substr(taken_, end - taken_);
            taken_ = end + 1;
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.compare(0, prefix.size(), prefix) == 0) return line;
        }
        if (over || waited >= timeoutMs) return "";
        tools::sleepMs(20);
    }
}

bool ProgramRun::sees(const std::string &line, int timeoutMs) {
    for (;;) {
        const std::string next = nextLine(line, timeoutMs);
        if (next.empty()) return false;
        // A longer line passes the prefix test but not this one: "reshape 300 2000" is skipped for
        // "reshape 300 200".
        if (next == line) return true;
    }
}

bool ProgramRun::ended(int timeoutMs) {
    // After the end is seen, the child is not waited for again and waitStatus_ stays as it was.
    if (!ended_) ended_ = child_->waitFor(timeoutMs, &waitStatus_);
    return ended_;
}

bool ProgramRun::endsWith(int status, int timeoutMs) {
    if (ended(timeoutMs) && WIFEXITED(waitStatus_) && WEXITSTATUS(waitStatus_) == status) {
        return true;
    }
    // How it ended instead, at the end of its output, for the failure's message.
    std::ofstream log(logFile_, std::ios::app);
    if (!ended_)
        log << "(still running after " << timeoutMs << " ms)\n";
    else if (WIFEXITED(waitStatus_))
        log << "(ended with exit status " << WEXITSTATUS(waitStatus_) << ")\n";
    else if (WIFSIGNALED(waitStatus_))
        log << "(ended by signal " << WTERMSIG(waitStatus_) << ")\n";
    return false;
}

} // namespace umbrix::win32_tests
