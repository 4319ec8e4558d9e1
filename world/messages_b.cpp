#include "world/state.h"

namespace qv {

void InitMessagesB() {}

}  // namespace qv
