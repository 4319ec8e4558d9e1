#include "rules/handlers.h"

namespace qv {

void GiveItem() {}

}  // namespace qv
