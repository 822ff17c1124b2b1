// QBG, the Guide: the units start in their fixed order, then the Guide's own start-up runs until
// the pupil leaves or chooses a program.
#include "guide/qbg.h"
#include "graphics/minigrx.h"
#include "input/keyboard.h"
#include "input/mouse.h"
#include "runtime/process.h"
#include "suite/qbunit.h"

int main(int argc, char **argv) {
  PC::START(argc, argv, "QBG", "Quillabee Guide");
  KEYBOARD::START();
  MINIGRX::CONVH = false;
  MOUSE::START();
  QBUNIT::START();
  QBG::MAINBLOCK();
}
