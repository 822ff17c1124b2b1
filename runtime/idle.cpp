#include "runtime/host.h"
#include "runtime/hostinput.h"

namespace PC::HOST {

void IDLE(int ms) {
  if (ms >= 0) {
    ACTIVE->WAIT(ms);
    return;
  }
  ACTIVE->POLL();
  POLLED();
}

} // namespace PC::HOST
