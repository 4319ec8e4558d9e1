// USE / TALK. So far only its frame and the mine's levers, which the mine
// map pulls through it.
#include "rules/handlers.h"
#include "rules/mine.h"
#include "world/state.h"

namespace qv {

void UseObject() {
  if (SelectedObject == 0) return;
  if (Objects[SelectedObject].Portability == 1) {
    MessageNum = 22;  // take it first
    return;
  }
  MineUseObject();
}

}  // namespace qv
