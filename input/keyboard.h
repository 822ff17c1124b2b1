// KEYBOARD: one way to wait for a fresh key press. Extended keys come back as scan code + 128.
#pragma once

#include "runtime/bioskeys.h"

#include <cstdint>

namespace KEYBOARD {

// The toggle bits the unit works with.
constexpr uint8_t SCOMP = PC::TOGGLE_SCROLLLOCK;
constexpr uint8_t NCOMP = PC::TOGGLE_NUMLOCK;
constexpr uint8_t CCOMP = PC::TOGGLE_CAPSLOCK;

// The key codes GETKEY returns, and that the units and programs built on it compare with: a
// character as itself, an extended key as its scan code + 128; 255 stands for no key read.
constexpr uint8_t EXTENDED = PC::EXTENDEDKEY;
constexpr char KBACKSPACE = PC::CH_BACKSPACE;
constexpr char KENTER = PC::CH_ENTER;
constexpr char KESC = PC::CH_ESC;
constexpr char KNONE = char(255);
constexpr char KHOME = char(EXTENDED + PC::SCAN_HOME);
constexpr char KUP = char(EXTENDED + PC::SCAN_UP);
constexpr char KPGUP = char(EXTENDED + PC::SCAN_PGUP);
constexpr char KLEFT = char(EXTENDED + PC::SCAN_LEFT);
constexpr char KRIGHT = char(EXTENDED + PC::SCAN_RIGHT);
constexpr char KEND = char(EXTENDED + PC::SCAN_END);
constexpr char KDOWN = char(EXTENDED + PC::SCAN_DOWN);
constexpr char KPGDN = char(EXTENDED + PC::SCAN_PGDN);
constexpr char KDEL = char(EXTENDED + PC::SCAN_DEL);
constexpr char KF1 = char(EXTENDED + PC::SCAN_F1);

// Discard keys typed ahead, wait for a key, return its code.
char GETKEY();
void CLEARKEYBUFF();
void NUMOFF();
void KEYAT();
// Unit start-up: the fastest key repeat.
void START();

} // namespace KEYBOARD
