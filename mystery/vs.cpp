// VS, the detective mystery: the units start in their fixed order, then the mystery's own start-up
// and its state loop run until the case is solved or the pupil quits.
#include "graphics/minigrx.h"
#include "input/keyboard.h"
#include "input/mouse.h"
#include "mystery/zplirko.h"
#include "runtime/process.h"
#include "suite/qbunit.h"

int main(int argc, char **argv) {
  PC::START(argc, argv, "VS", "VOSSICUM");
  KEYBOARD::START();
  MINIGRX::CONVH = false;
  MOUSE::START();
  QBUNIT::START();
  ZPLIRKO::MAINBLOCK();
}
