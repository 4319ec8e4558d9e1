#include "rules/location_actions.h"

namespace qv {

void TowerAction(int16_t) {}

}  // namespace qv
