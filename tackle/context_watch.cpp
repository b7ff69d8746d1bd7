/*
 * Guards tackle's GL calls through one watch shared by all callers.
 */
#include "context_watch.h"
#include "gl_context.h"

namespace tackle_detail {

bool contextAllows(const char *call) {
    static umbrix_gl::ContextWatch watch("tackle");
    return watch.allows(call);
}

} // namespace tackle_detail
