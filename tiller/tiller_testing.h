// For tests: the toolkit's module state record (tiller::toolkit) and the helpers that measure the
// panel and put everything back to its start values. Programs use tiller.h alone.
#pragma once

#include "tiller.h"
#include "tiller_state.h"
