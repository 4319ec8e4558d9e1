#include "world/state.h"

namespace qv {

void InitMessagesC() {}

}  // namespace qv
