// Internal: tiller's GL-using calls ask first whether a GL context is current.
#pragma once

namespace tiller {

// True when a GL context is current. Otherwise the first call of tiller made without one prints
// "tiller: <call>: no GL context: create the window first" on standard error; the caller then
// returns its failure value.
bool contextAllows(const char *call);

} // namespace tiller
