#include "rules/handlers.h"

namespace qv {

void DoLocationAction() {}

}  // namespace qv
