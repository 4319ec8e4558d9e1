#include "rules/location_actions.h"

namespace qv {

void DungeonAction(int16_t) {}

}  // namespace qv
