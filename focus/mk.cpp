// MK, the picture-focus puzzle: the units start, then the program runs until the pupil quits.
#include "focus/mk.h"
#include "focus/cgagrx.h"
#include "runtime/process.h"

int main(int argc, char **argv) {
  PC::START(argc, argv, "MK", "GLOBORAMA");
  CGAGRX::START();
  MK::MAINBLOCK();
}
