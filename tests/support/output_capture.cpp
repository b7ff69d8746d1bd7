/*
 * Diverts standard output and standard error to temporary files at descriptor level, so iostreams,
 * C stdio and direct writes are all caught. The constructor starts both redirections; stop()
 * restores the descriptors and stores the text, and does nothing when called again.
 */
#include "umbrix_test_support.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <unistd.h>

namespace umbrix::test {

static void flushAll() {
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
}

OutputCapture::Redirect OutputCapture::begin(int fd) {
    Redirect redirect;
    redirect.target = fd;
    char path[] = "/tmp/umbrix-capture.XXXXXX";
    redirect.file = mkstemp(path);
    if (redirect.file < 0) return redirect;
    // The open descriptor keeps the nameless file alive until end() closes it.
    unlink(path);
    redirect.saved = dup(fd);
    dup2(redirect.file, fd);
    return redirect;
}

std::string OutputCapture::end(Redirect &redirect) {
    std::string text;
    if (redirect.file < 0) return text;
    dup2(redirect.saved, redirect.target);
    close(redirect.saved);
    lseek(redirect.file, 0, SEEK_SET);
    char buffer[4096];
    ssize_t n;
    while ((n = read(redirect.file, buffer, sizeof buffer)) > 0) text.append(buffer, size_t(n));
    close(redirect.file);
    redirect.file = -1;
    return text;
}

OutputCapture::OutputCapture() {
    flushAll();
    stdout_ = begin(STDOUT_FILENO);
    stderr_ = begin(STDERR_FILENO);
    active_ = true;
}

OutputCapture::~OutputCapture() {
    stop();
}

void OutputCapture::stop() {
    if (!active_) return;
    // Buffered text must reach the temporary files before the descriptors are switched back.
    flushAll();
    out_ = end(stdout_);
    err_ = end(stderr_);
    active_ = false;
}

} // namespace umbrix::test
