// Allocation and the one fatal error of the builder.
#include "stream_state.h"

#include <cstdio>
#include <cstdlib>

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

void fatalGrowthFailure() {
    std::printf("fatal error, could not realloc!\n");
    std::fflush(stdout);
    std::exit(1);
}

} // namespace polyk_detail
