#include "world/state.h"

namespace qv {

void InitObjects() {}

}  // namespace qv
