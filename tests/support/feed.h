// An in-process host for unit tests of a program's procedures: the program's input fed from a list
// of key and mouse events on a virtual clock, and the screen captured as the program waits.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace FEEDHOST {

// Thrown by a poll once the program has polled a virtual second without taking an event: the
// procedure under test was still waiting for input it was not given, or would not take.
struct STARVED {};

// One input event, or a capture of the screen as the program waits after the event before it.
struct EVENT {
  enum { KEY, MOVE, BUTTONS, SNAP } KIND;
  int A = 0, B = 0;
};
using EVENTS = std::vector<EVENT>;
// A key press (a printable character as itself, or PC::HOST::HK_...), N times.
EVENTS KEYS(int hostkey, int n = 1);
// The pointer to screen pixel (X, Y): the driver then reports (2X, Y).
EVENTS MOVE(int x, int y);
// Button state changes: 1 left, 2 right, 3 both.
EVENTS PRESS(int buttons);
EVENTS RELEASE(int buttons);
EVENTS CLICK(int buttons);
EVENTS SNAP();
EVENTS operator+(EVENTS a, const EVENTS &b);

// The program's input from now on. Each event is taken at a poll once the program has had SETTLEUS
// virtual microseconds of polling to answer the event before; a key also waits until the keyboard
// buffer is empty. ONPOLL, when given, is called at every poll with the virtual time in ms.
void FEED(const EVENTS &events, std::function<void(double)> onpoll = nullptr,
          uint64_t settleus = 2000);
int EVENTSLEFT();
// The screens captured at the SNAP events so far, as colour numbers (320 x 200).
const std::vector<std::vector<uint8_t>> &SNAPS();
// The virtual clock in milliseconds.
uint32_t NOWMS();

// Runs F until it returns or starves; true when it returned.
template <class F> bool RUNS(F f) {
  try {
    f();
    return true;
  } catch (STARVED &) {
    return false;
  }
}

} // namespace FEEDHOST
