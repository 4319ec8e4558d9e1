#include "world/state.h"

namespace qv {

void InitMessagesA() {}

}  // namespace qv
