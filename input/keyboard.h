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
constexpr char KBACKSPACE = PC::CH_BACKSPACE;
constexpr char KENTER = PC::CH_ENTER;
constexpr char KESC = PC::CH_ESC;
constexpr char KNONE = char(255);
constexpr char KHOME = PC::EXTENDEDCODE(PC::SCAN_HOME);
constexpr char KUP = PC::EXTENDEDCODE(PC::SCAN_UP);
constexpr char KPGUP = PC::EXTENDEDCODE(PC::SCAN_PGUP);
constexpr char KLEFT = PC::EXTENDEDCODE(PC::SCAN_LEFT);
constexpr char KRIGHT = PC::EXTENDEDCODE(PC::SCAN_RIGHT);
constexpr char KEND = PC::EXTENDEDCODE(PC::SCAN_END);
constexpr char KDOWN = PC::EXTENDEDCODE(PC::SCAN_DOWN);
constexpr char KPGDN = PC::EXTENDEDCODE(PC::SCAN_PGDN);
constexpr char KDEL = PC::EXTENDEDCODE(PC::SCAN_DEL);
constexpr char KF1 = PC::EXTENDEDCODE(PC::SCAN_F1);

// Discard keys typed ahead, wait for a key, return its code.
char GETKEY();
void CLEARKEYBUFF();
void NUMOFF();
void KEYAT();
// Unit start-up: the fastest key repeat.
void START();

} // namespace KEYBOARD
