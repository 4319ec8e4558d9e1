// Handlers whose rules are not in the game yet: they report no outcome, so
// their commands pass no turn.
#include "rules/handlers.h"

namespace qv {

void ExamineObject() {}
void UseObject() {}
void ExamineItem() {}
void UseItem() {}
void UseCombo() {}
void GiveItem() {}

}  // namespace qv
