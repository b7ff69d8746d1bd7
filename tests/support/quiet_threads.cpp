// Waiting for the other threads of the test process to go to sleep.
#include "umbrix_test_support.h"

#include <dirent.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

namespace umbrix::test {

namespace {

// The scheduler's state letter of one thread of this process ('R' running, 'S' asleep, ...), or
// 0 when the thread has gone.
char threadState(const std::string &tid) {
    std::ifstream stat("/proc/self/task/" + tid + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return 0;
    const std::size_t end = line.rfind(')'); // the name in parentheses may hold anything
    return end == std::string::npos || end + 2 >= line.size() ? 0 : line[end + 2];
}

// True when every thread but the caller is asleep (or gone).
bool othersAsleep() {
    const std::string self = std::to_string(syscall(SYS_gettid));
    DIR *tasks = opendir("/proc/self/task");
    if (!tasks) return true; // nothing to wait for where the system does not say
    bool asleep = true;
    while (const dirent *entry = readdir(tasks)) {
        const std::string tid = entry->d_name;
        if (tid == "." || tid == ".." || tid == self) continue;
        const char state = threadState(tid);
        if (state != 0 && state != 'S') asleep = false;
    }
    closedir(tasks);
    return asleep;
}

} // namespace

bool waitUntilOtherThreadsSleep(int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    int quietPolls = 0;
    while (quietPolls < 2) { // twice in a row: a thread started just then has run by the second
        quietPolls = othersAsleep() ? quietPolls + 1 : 0;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

} // namespace umbrix::test
