#include "rules/handlers.h"

namespace qv {

void UseItem() {}

}  // namespace qv
