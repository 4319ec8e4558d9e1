#include "world/state.h"

namespace qv {

void InitMessages() {}

}  // namespace qv
