#include "input/keyboard.h"

#include "runtime/bioskeys.h"

namespace KEYBOARD {

void CLEARKEYBUFF() {
  PC::CLEARKEYBUFFER();
}

void NUMOFF() {
  PC::SETTOGGLES(PC::TOGGLES() & ~NCOMP);
}

void KEYAT() {
  PC::SETTYPEMATIC(0);
}

char GETKEY() {
  CLEARKEYBUFF();
  // Num Lock stays off for as long as the program waits, so the keypad keeps working as arrows.
  do NUMOFF();
  while (!PC::KEYPRESSED());
  char K = PC::READKEY();
  if (K == 0) return PC::EXTENDEDCODE(PC::READKEY());
  return K;
}

void START() {
  KEYAT();
}

} // namespace KEYBOARD
