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
  char k = PC::READKEY();
  if (k == 0) return char(uint8_t(PC::READKEY()) | EXTENDED);
  return k;
}

void START() {
  KEYAT();
}

} // namespace KEYBOARD
