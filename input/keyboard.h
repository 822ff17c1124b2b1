// KEYBOARD: one way to wait for a fresh key press. Extended keys come back as scan code + 128.
#pragma once

#include <cstdint>

namespace KEYBOARD {

constexpr uint8_t SCOMP = 16; // Scroll Lock
constexpr uint8_t NCOMP = 32; // Num Lock
constexpr uint8_t CCOMP = 64; // Caps Lock

// Discard keys typed ahead, wait for a key, return its code.
char GETKEY();
void CLEARKEYBUFF();
void NUMOFF();
void KEYAT();
// Unit start-up: the fastest key repeat.
void START();

} // namespace KEYBOARD
