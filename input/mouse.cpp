/*
 * Puts the mouse driver's calls behind one flag, MOUSETHERE, which START sets from the probe
 * before anything else here can reach the driver.
 */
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

// Makes no presence check itself, so a caller must test MOUSETHERE first, as the short-circuit &&
// in MOUSEB1 and MOUSEB2 does.
static int BUTTONS() {
  int X, Y, B;
  PC::MOUSEFN3(X, Y, B);
  return B;
}

int MOUSEX() {
  if (!MOUSETHERE) return 0;
  int X, Y, B;
  PC::MOUSEFN3(X, Y, B);
  return X;
}

int MOUSEY() {
  if (!MOUSETHERE) return 0;
  int X, Y, B;
  PC::MOUSEFN3(X, Y, B);
  return Y;
}

bool MOUSEB1() {
  return MOUSETHERE && (BUTTONS() & 1);
}

bool MOUSEB2() {
  return MOUSETHERE && (BUTTONS() & 2);
}

void START() {
  TEST_FOR_MOUSE();
  MOUSERESET();
}

} // namespace MOUSE
