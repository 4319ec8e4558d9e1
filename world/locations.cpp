#include "world/state.h"

namespace qv {

void InitLocationText() {}

}  // namespace qv
