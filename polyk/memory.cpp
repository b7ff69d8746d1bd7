// Allocation, the stream size limit and the one fatal error of the builder.
#include "stream_state.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#undef APIENTRY // the build's, for <GL/glcorearb.h>; <windows.h> defines it alike
#include <windows.h>
#else
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace polyk_detail {

namespace {
void *standardRealloc(void *pointer, std::size_t bytes) {
    return std::realloc(pointer, bytes);
}
ReallocFunction gRealloc = standardRealloc;
} // namespace

void *reallocate(void *pointer, std::size_t bytes) {
    return gRealloc(pointer, bytes);
}

void setReallocFunction(ReallocFunction function) {
    gRealloc = function ? function : standardRealloc;
}

void *allocateForFilling(std::size_t bytes) {
#if defined(MADV_HUGEPAGE) && !defined(__EMSCRIPTEN__) // WebAssembly memory has no pages to ask for
    constexpr std::size_t kHugePage = std::size_t{2} << 20;
    if (gRealloc == standardRealloc && bytes >= kHugePage) {
        void *block = nullptr;
        if (posix_memalign(&block, kHugePage, bytes) != 0) return nullptr;
        madvise(block, bytes & ~(kHugePage - 1), MADV_HUGEPAGE);
        return block;
    }
#endif
    return gRealloc(nullptr, bytes);
}

namespace {
long long gMaxStreamVertices = 0; // 0: derived from the machine

// The machine's physical memory in bytes; 0 when unknown.
long long physicalMemoryBytes() {
#ifdef _WIN32
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    return GlobalMemoryStatusEx(&status) ? static_cast<long long>(status.ullTotalPhys) : 0;
#else
    const long long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGESIZE);
    return pages > 0 && pageSize > 0 ? pages * pageSize : 0;
#endif
}
} // namespace

long long maxStreamVertices() {
    if (gMaxStreamVertices > 0) return gMaxStreamVertices;
    constexpr long long kBytesPerVertex = 11 * sizeof(float);
    const long long memory = physicalMemoryBytes();
    long long limit = INT_MAX;
    if (memory > 0) limit = std::min(limit, memory / 2 / kBytesPerVertex);
    return limit;
}

void setMaxStreamVertices(long long vertices) {
    gMaxStreamVertices = vertices;
}

void fatalGrowthFailure() {
    std::printf("fatal error, could not realloc!\n");
    endAfterFatalError();
}

void endAfterFatalError() {
    std::fflush(stdout);
    std::exit(1);
}

} // namespace polyk_detail
