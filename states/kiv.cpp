// KIV, the states database: the units start in their fixed order, then the database's own start-up
// runs until the pupil quits.
#include "graphics/minigrx.h"
#include "input/keyboard.h"
#include "runtime/process.h"
#include "states/kivad.h"
#include "suite/qbunit.h"

int main(int argc, char **argv) {
  PC::START(argc, argv, "KIV", "KIV: A Database of Unionara");
  KEYBOARD::START();
  MINIGRX::CONVH = false;
  QBUNIT::START();
  // The printer channel needs no opening on the host: every write reaches LPT1 on its own.
  KIV::MAINBLOCK();
}
