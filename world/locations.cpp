#include "world/state.h"

namespace qv {

void InitLocationTextCastle();  // locations 5 to 44
void InitLocationTextWild();    // locations 45 to 88

void InitLocationText() {
  InitLocationTextCastle();
  InitLocationTextWild();
}

}  // namespace qv
