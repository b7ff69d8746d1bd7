// Names handed in by callers end up in printf-style messages; a null one is printed as "(null)"
// rather than passed to %s.
#pragma once

namespace tackle {
inline const char *printableName(const char *name) {
    return name ? name : "(null)";
}
} // namespace tackle
