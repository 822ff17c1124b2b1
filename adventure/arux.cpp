// ARUX, the department-store adventure: the units start in their fixed order, then games follow
// one another until the pupil quits or stops at the end of a game.
#include "adventure/arux.h"
#include "graphics/minigrx.h"
#include "input/keyboard.h"
#include "runtime/process.h"
#include "suite/qbunit.h"

int main(int argc, char **argv) {
  PC::START(argc, argv, "ARUX");
  KEYBOARD::START();
  MINIGRX::CONVH = false;
  QBUNIT::START();
  ARUX::MAINBLOCK();
}
