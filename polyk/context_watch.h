// Internal: polyk's GL-using calls ask first whether a GL context is current.
#pragma once

namespace polyk_detail {

// True when a GL context is current. Otherwise the first call of polyk made without one prints
// "polyk: <call>: no GL context: create the window first" on standard error; the caller then
// returns its failure value.
bool contextAllows(const char *call);

} // namespace polyk_detail
