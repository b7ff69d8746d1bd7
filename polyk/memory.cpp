// Allocation, the stream size limit and the one fatal error of the builder.
#include "stream_state.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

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
} // namespace

long long maxStreamVertices() {
    if (gMaxStreamVertices > 0) return gMaxStreamVertices;
    constexpr long long kBytesPerVertex = 11 * sizeof(float);
    const long long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGESIZE);
    long long limit = INT_MAX;
    if (pages > 0 && pageSize > 0) limit = std::min(limit, pages / 2 * pageSize / kBytesPerVertex);
    return limit;
}

void setMaxStreamVertices(long long vertices) {
    gMaxStreamVertices = vertices;
}

void fatalGrowthFailure() {
    std::printf("fatal error, could not realloc!\n");
    std::fflush(stdout);
    std::exit(1);
}

} // namespace polyk_detail
