#include "rules/location_actions.h"

namespace qv {

void WildsAction(int16_t) {}

}  // namespace qv
