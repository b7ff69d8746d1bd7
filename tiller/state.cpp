// The toolkit's one module state record, constant-initialised with its start values.
#include "tiller_state.h"

namespace tiller {

ModuleState toolkit;

} // namespace tiller
