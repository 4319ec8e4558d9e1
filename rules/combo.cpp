#include "rules/handlers.h"

namespace qv {

void UseCombo() {}

}  // namespace qv
