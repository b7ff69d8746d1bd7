// For tests: the toolkit's module state record (tiller::toolkit), the helpers that measure the
// panel and put everything back to its start values, and the toolkit's internal helpers (text
// lines, number formatting). Programs use tiller.h alone.
#pragma once

#include "tiller.h"
#include "tiller_internal.h"
#include "tiller_state.h"
