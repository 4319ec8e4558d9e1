#include "world/state.h"

namespace qv {

void InitLocationTextWild() {}

}  // namespace qv
