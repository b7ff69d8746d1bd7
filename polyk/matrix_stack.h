// Internal access to the builder's matrix stack.
#pragma once

#include "vecmath.h"

namespace polyk_detail {

// Replaces the stack by a single identity matrix with room for 10 entries.
void resetMatrixStack();
// The top of the stack; creates the single-identity stack on first use.
mat4 &currentMatrix();

} // namespace polyk_detail
