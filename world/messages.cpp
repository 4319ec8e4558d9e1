#include "world/state.h"

namespace qv {

void InitMessagesA();  // 1 to 189
void InitMessagesB();  // 190 to 375
void InitMessagesC();  // 377 to 559

void InitMessages() {
  InitMessagesA();
  InitMessagesB();
  InitMessagesC();
}

}  // namespace qv
