// Internal: tackle's GL-using calls ask first whether a GL context is current.
#pragma once

namespace tackle_detail {

// True when a GL context is current. Otherwise the first call of tackle made without one prints
// "tackle: <call>: no GL context: create the window first" on standard error; the caller then
// returns its failure value.
bool contextAllows(const char *call);

} // namespace tackle_detail
