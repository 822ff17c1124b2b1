/*
 * A negative MS polls the backend and speech once; otherwise the backend waits.
 */
#include "runtime/host.h"
#include "runtime/signals.h"
#include "runtime/speechhost.h"

namespace PC::HOST {

void IDLE(int ms) {
  ENDIFSIGNALLED();
  if (ms >= 0) {
    ACTIVE->WAIT(ms);
    return;
  }
  ACTIVE->POLL();
  SPEECHPOLL();
}

} // namespace PC::HOST
