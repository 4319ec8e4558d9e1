// Handlers whose rules are not in the game yet report no outcome, so their
// commands pass no turn. USE / TALK already has its frame and the mine's
// levers, which the mine map pulls through it.
#include "rules/handlers.h"
#include "rules/mine.h"
#include "world/state.h"

namespace qv {

void ExamineObject() {}

void UseObject() {
  if (SelectedObject == 0) return;
  if (Objects[SelectedObject].Portability == 1) {
    MessageNum = 22;  // take it first
    return;
  }
  MineUseObject();
}

void ExamineItem() {}
void UseItem() {}
void UseCombo() {}
void GiveItem() {}

}  // namespace qv
