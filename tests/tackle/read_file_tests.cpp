// readFile: whole files as zero-terminated strings, null for anything that is not one.
#include "tackle.h"
#include "temp_dir.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using tackle_test::TempDir;

namespace {
struct FreeDeleter {
    void operator()(char *text) const { std::free(text); }
};
using Text = std::unique_ptr<char, FreeDeleter>;

// readFile on a FIFO must not wait for a writer. Should it wait, the test fails and a writer
// that closes at once releases it, so the suite does not hang.
Text readWithin(std::chrono::seconds limit, const std::string &fifo) {
    auto reading = std::async(std::launch::async, [&fifo] { return Text(readFile(fifo.c_str())); });
    if (reading.wait_for(limit) != std::future_status::ready) {
        ADD_FAILURE() << "readFile blocked on " << fifo;
        int writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) close(writer);
    }
    return reading.get();
}
} // namespace

TEST(ReadFile, ReturnsWholeFileZeroTerminated) {
    TempDir dir;
    const char bytes[] = "line one\nbinary \0 and \xff bytes\n";
    const std::string content(bytes, sizeof bytes - 1);
    Text text(readFile(dir.write("data.bin", content).c_str()));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::memcmp(text.get(), content.data(), content.size()), 0);
    EXPECT_EQ(text.get()[content.size()], '\0');

    Text empty(readFile(dir.write("empty.txt", "").c_str()));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty.get()[0], '\0');
}

TEST(ReadFile, ReadsToTheEndAFileThatReportsNoSize) {
    Text text(readFile("/proc/self/status")); // reports size 0 but holds several lines
    ASSERT_NE(text, nullptr);
    const std::string status(text.get());
    EXPECT_EQ(status.rfind("Name:", 0), 0u) << status;
    EXPECT_NE(status.find("\nPid:"), std::string::npos);
    EXPECT_EQ(status.back(), '\n');
}

TEST(ReadFile, ReadsLargeFilesWhole) {
    TempDir dir;
    std::string content(3 << 20, 'x');
    for (std::size_t i = 0; i < content.size(); i += 4093) content[i] = static_cast<char>(i);
    content[5] = 'y'; // the loop wrote a NUL at 0
    content[0] = 'a';
    Text text(readFile(dir.write("large.txt", content).c_str()));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::memcmp(text.get(), content.data(), content.size()), 0);
    EXPECT_EQ(text.get()[content.size()], '\0');
}

TEST(ReadFile, GivesNullForWhatIsNotAReadableRegularFile) {
    TempDir dir;
    const std::string fifo = dir.path("pipe");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string unreadable = dir.write("secret.txt", "hidden");
    ASSERT_EQ(chmod(unreadable.c_str(), 0), 0);
    const bool runsAsRoot = geteuid() == 0; // root reads files regardless of their mode

    EXPECT_EQ(readFile(nullptr), nullptr);
    EXPECT_EQ(readFile(dir.path("missing.txt").c_str()), nullptr);
    EXPECT_EQ(readFile(dir.path("").c_str()), nullptr) << "a directory";
    EXPECT_EQ(readWithin(std::chrono::seconds(10), fifo), nullptr) << "a FIFO";
    if (!runsAsRoot) {
        EXPECT_EQ(readFile(unreadable.c_str()), nullptr);
    }
}
