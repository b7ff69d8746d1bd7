// fork and exec, so the child can start in a directory of its own choosing.
#include "child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace umbrix::tools {

// Runs a program in a forked child and tracks it through pid_ and reaped_. The parent leaves the
// constructor right after fork, so a failed setup or exec does not show in started() but later, as
// exit status 126 or 127 from waitFor. Once waitFor or kill has collected the child, reaped_ keeps
// later calls away from a pid the system may have given to another process.
ChildProcess::ChildProcess(const std::string &program, const std::vector<std::string> &arguments,
                           const std::string &workingDirectory, const std::string &outputFile) {
    // Built before fork because push_back allocates, which is not async-signal-safe in the child.
    std::vector<char *> argv;
    argv.push_back(const_cast<char *>(program.c_str()));
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);

    pid_ = fork();
    if (pid_ != 0) return;
    // Child: only async-signal-safe calls from here on.
    if (!workingDirectory.empty() && chdir(workingDirectory.c_str()) != 0) _exit(126);
    if (!outputFile.empty()) {
        const int fd = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0) _exit(126);
        dup2(fd, 1);
        dup2(fd, 2);
        close(fd);
    }
    execv(program.c_str(), argv.data());
    _exit(127);
}

ChildProcess::~ChildProcess() {
    if (started() && !reaped_) kill();
}

bool ChildProcess::waitFor(int timeoutMs, int *status) {
    if (!started() || reaped_) return false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (true) {
        int result = 0;
        const pid_t done = waitpid(pid_, &result, WNOHANG);
        if (done == pid_) {
            reaped_ = true;
            if (status) *status = result;
            return true;
        }
        // Tested after waitpid, so a timeout of 0 still polls once.
        if (done < 0 || std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void ChildProcess::kill() {
    if (!started() || reaped_) return;
    ::kill(pid_, SIGKILL);
    // Collecting the killed child keeps it from staying behind as a zombie.
    waitpid(pid_, nullptr, 0);
    reaped_ = true;
}

} // namespace umbrix::tools
