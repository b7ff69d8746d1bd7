/*
 * Answers polyk's context checks from one shared watch.
 */
#include "context_watch.h"
#include "gl_context.h"

namespace polyk_detail {

bool contextAllows(const char *call) {
    // Static, so the report-once flag outlives each call.
    static umbrix_gl::ContextWatch watch("polyk");
    return watch.allows(call);
}

} // namespace polyk_detail
