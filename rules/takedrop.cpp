#include "rules/handlers.h"

namespace qv {

void TakeObject() {}
void DropItem() {}

}  // namespace qv
