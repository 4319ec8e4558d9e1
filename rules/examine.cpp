#include "rules/handlers.h"

namespace qv {

void ExamineObject() {}
void ExamineItem() {}

}  // namespace qv
