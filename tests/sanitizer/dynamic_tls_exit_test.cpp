// LeakSanitizer's check at exit with a dynamic TLS block that starts 16 bytes into a page, the
// place where the sanitizer runtime of clang 14 expects the header old glibc versions put before
// such blocks. With glibc 2.25 and later the block is a plain malloc'd chunk, so the "header" is
// the allocator's own and the range read from it is garbage: the leak check then dies ("Tracer
// caught signal 11") unless the sanitizer options leave __tls_get_addr alone. The program places
// the block there on purpose and exits; it fails when the leak check fails. The block holds the
// only pointer to a heap block, which must not count as leaked; with the argument "leak" the
// program also leaks 77 bytes, which must be reported.
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr std::uintptr_t kPage = 4096, kHeaderOffset = 16;
constexpr std::size_t kBlockSize = 24; // the library's thread-local record
constexpr int kMostTries = 100000;

void *volatile gLost; // a leak's only pointer, dropped

std::uintptr_t address(const void *p) {
    return reinterpret_cast<std::uintptr_t>(p);
}

} // namespace

int main(int argc, char **argv) {
    void *library = dlopen(THREAD_LOCAL_LIBRARY, RTLD_NOW);
    if (!library) {
        std::fprintf(stderr, "dlopen: %s\n", dlerror());
        return 1;
    }
    using Use = void *(*)();
    const Use use = reinterpret_cast<Use>(dlsym(library, "useThreadLocal"));
    // Chunks of the block's size come one after the other at a fixed stride: take them until the
    // next one starts 16 bytes into a page, where glibc will put the block on its first use.
    std::vector<void *> taken;
    taken.reserve(kMostTries + 2);
    taken.push_back(std::malloc(kBlockSize));
    taken.push_back(std::malloc(kBlockSize));
    const std::uintptr_t stride = address(taken[1]) - address(taken[0]);
    for (int i = 0; (address(taken.back()) + stride) % kPage != kHeaderOffset; ++i) {
        if (i == kMostTries) {
            std::fprintf(stderr, "no chunk 16 bytes into a page\n");
            return 1;
        }
        taken.push_back(std::malloc(kBlockSize));
    }
    const void *block = use();
    for (void *chunk : taken) std::free(chunk);
    if (address(block) % kPage != kHeaderOffset) {
        std::fprintf(stderr, "the block is at page offset %zu, not %zu: nothing is checked\n",
                     static_cast<std::size_t>(address(block) % kPage),
                     static_cast<std::size_t>(kHeaderOffset));
        return 1;
    }
    if (argc > 1 && std::string(argv[1]) == "leak") {
        gLost = std::malloc(77);
        gLost = nullptr;
    }
    return 0;
}
