#include "input/mouse.h"

#include "runtime/mousedrv.h"

namespace MOUSE {

bool MOUSETHERE = false;

int T4MOUSE() {
  if (!PC::MOUSEVECTORSET()) return 0xFF;
  return PC::MOUSEFN0() == -1 ? 0 : 0xFF;
}

void TEST_FOR_MOUSE() {
  MOUSETHERE = T4MOUSE() == 0;
}

void MOUSERESET() {
  if (MOUSETHERE) PC::MOUSEFN0();
}

void SETMOUSESPEED(int N) {
  if (MOUSETHERE) PC::MOUSEFN1A(N, N, 32);
}

void SETMICKEY(int H, int V) {
  if (MOUSETHERE) PC::MOUSEFN0F(H, V);
}

static int buttons() {
  int x, y, b;
  PC::MOUSEFN3(x, y, b);
  return b;
}

int MOUSEX() {
  if (!MOUSETHERE) return 0;
  int x, y, b;
  PC::MOUSEFN3(x, y, b);
  return x;
}

int MOUSEY() {
  if (!MOUSETHERE) return 0;
  int x, y, b;
  PC::MOUSEFN3(x, y, b);
  return y;
}

bool MOUSEB1() {
  return MOUSETHERE && (buttons() & 1);
}

bool MOUSEB2() {
  return MOUSETHERE && (buttons() & 2);
}

void START() {
  TEST_FOR_MOUSE();
  MOUSERESET();
}

} // namespace MOUSE
