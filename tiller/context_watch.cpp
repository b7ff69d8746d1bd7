/*
 * Answers tiller's context checks from one static watch, built on first use.
 */
#include "context_watch.h"
#include "gl_context.h"

namespace tiller {

bool contextAllows(const char *call) {
    static umbrix_gl::ContextWatch watch("tiller");
    return watch.allows(call);
}

} // namespace tiller
