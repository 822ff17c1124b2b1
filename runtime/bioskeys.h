// The BIOS keyboard: a type-ahead buffer of (character, scan code) pairs, the toggle byte, and the
// typematic rate. Reading follows the run time: an extended key reads as 0 and then its scan code.
#pragma once

#include <cstdint>

namespace PC {

// The toggle byte's bits.
enum : uint8_t {
  TOGGLE_SCROLLLOCK = 16,
  TOGGLE_NUMLOCK = 32,
  TOGGLE_CAPSLOCK = 64,
  TOGGLE_INSERT = 128,
};
// The characters of the control keys.
enum : uint8_t { CH_BACKSPACE = 8, CH_TAB = 9, CH_ENTER = 13, CH_ESC = 27 };
// Scan codes. The keys without a character read as 0 and then their scan code.
enum : uint8_t {
  SCAN_ESC = 0x01,
  SCAN_BACKSPACE = 0x0E,
  SCAN_TAB = 0x0F,
  SCAN_ENTER = 0x1C,
  SCAN_SPACE = 0x39,
  SCAN_F1 = 0x3B, // .. SCAN_F1 + 9 for F10
  SCAN_HOME = 0x47,
  SCAN_UP = 0x48,
  SCAN_PGUP = 0x49,
  SCAN_LEFT = 0x4B,
  SCAN_KP5 = 0x4C,
  SCAN_RIGHT = 0x4D,
  SCAN_END = 0x4F,
  SCAN_DOWN = 0x50,
  SCAN_PGDN = 0x51,
  SCAN_INS = 0x52,
  SCAN_DEL = 0x53,
};
// The suite's key readers return a key as one 8-bit code, a char: a character as itself, an
// extended key (0, then its scan code, from READKEY) as its scan code + EXTENDEDKEY.
constexpr uint8_t EXTENDEDKEY = 128;
constexpr char EXTENDEDCODE(char scan) {
  return char(uint8_t(scan) | EXTENDEDKEY);
}
// Whether a reader's code stands for an extended key rather than a character.
constexpr bool ISEXTENDED(char code) {
  return uint8_t(code) >= EXTENDEDKEY;
}

// True when a key is waiting. This is a poll: the host delivers input here.
bool KEYPRESSED();
// Wait for a key and return its character; an extended key returns 0, then its scan code next time.
char READKEY();
// Discard every waiting key (the buffer's head := its tail).
void CLEARKEYBUFFER();
// The toggle byte (TOGGLE_...).
uint8_t TOGGLES();
void SETTOGGLES(uint8_t t);
// Keyboard command F3h: bits 0-4 the repeat rate (0 = 30 a second), bits 5-6 the delay (0 = 250
// ms).
void SETTYPEMATIC(uint8_t rate);

} // namespace PC
