// Starting a program as a child process and waiting for it with a time limit.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace umbrix::tools {

class ChildProcess {
public:
    // Starts program with the given arguments, in workingDirectory when it is not empty. Its
    // standard output and standard error go to outputFile when that is not empty.
    ChildProcess(const std::string &program, const std::vector<std::string> &arguments,
                 const std::string &workingDirectory = "", const std::string &outputFile = "");
    // Kills the child if it is still running.
    ~ChildProcess();
    ChildProcess(const ChildProcess &) = delete;
    ChildProcess &operator=(const ChildProcess &) = delete;

    bool started() const { return pid_ > 0; }
    // Waits up to timeoutMs; true when the child ended, its wait status in *status.
    bool waitFor(int timeoutMs, int *status);
    void kill();

private:
    pid_t pid_ = -1;
    bool reaped_ = false;
};

} // namespace umbrix::tools
