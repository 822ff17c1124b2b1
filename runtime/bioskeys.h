// The BIOS keyboard: a type-ahead buffer of (character, scan code) pairs, the toggle byte, and the
// typematic rate. Reading follows the run time: an extended key reads as 0 and then its scan code.
#pragma once

#include <cstdint>

namespace PC {

// True when a key is waiting. This is a poll: the host delivers input here.
bool KEYPRESSED();
// Wait for a key and return its character; an extended key returns 0, then its scan code next time.
char READKEY();
// Discard every waiting key (the buffer's head := its tail).
void CLEARKEYBUFFER();
// The toggle byte: 16 Scroll Lock, 32 Num Lock, 64 Caps Lock, 128 Insert.
uint8_t TOGGLES();
void SETTOGGLES(uint8_t t);
// Keyboard command F3h: bits 0-4 the repeat rate (0 = 30 a second), bits 5-6 the delay (0 = 250 ms).
void SETTYPEMATIC(uint8_t rate);

} // namespace PC
