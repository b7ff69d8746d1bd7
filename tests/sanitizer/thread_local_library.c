/* A library with thread-local storage of its own: loaded with dlopen, its block for a thread is
   dynamic TLS, which glibc allocates with malloc on the thread's first use. */
#include <stdlib.h>

/* 24 bytes, one pointer among them. */
__thread struct {
    void *held;
    char bytes[16];
} threadLocal;

/* Uses the block (allocating it on the first call), keeps the only pointer to a heap block in it,
   and gives the block's address. */
void *useThreadLocal(void) {
    if (!threadLocal.held) threadLocal.held = malloc(100);
    return &threadLocal;
}
