#include "runtime/mousedrv.h"

#include "runtime/host.h"

namespace PC {

namespace HOST {
bool MOUSEPRESENT = false;
int MOUSEXPOS = 320, MOUSEYPOS = 100, MOUSEBUTTONS = 0;
} // namespace HOST

bool MOUSEVECTORSET() {
  return HOST::MOUSEPRESENT;
}

int MOUSEFN0() {
  if (!HOST::MOUSEPRESENT) return 0;
  HOST::MOUSEXPOS = 320;
  HOST::MOUSEYPOS = 100;
  return -1;
}

void MOUSEFN3(int &x, int &y, int &buttons) {
  HOST::IDLE();
  if (!HOST::MOUSEPRESENT) {
    x = y = buttons = 0;
    return;
  }
  x = HOST::MOUSEXPOS;
  y = HOST::MOUSEYPOS;
  buttons = HOST::MOUSEBUTTONS;
}

// The host's pointer is absolute: the ratio and the sensitivity change nothing a program can see.
void MOUSEFN0F(int, int) {}

void MOUSEFN1A(int, int, int) {}

} // namespace PC
