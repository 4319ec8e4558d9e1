#include "world/state.h"

namespace qv {

void InitLocationTextCastle() {}

}  // namespace qv
