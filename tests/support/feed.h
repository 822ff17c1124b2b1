// An in-process host for unit tests of a program's procedures: the program's input fed from a list
// of events on the harness's timeline (runtime/headless/timeline.h), with the same pacing as a
// script, and the screen captured at the snapshots.
#pragma once

#include "runtime/headless/script.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace FEEDHOST {

// Thrown by a poll once the events are used up and the program has polled a virtual second
// since: the procedure under test was still waiting for input it was not given.
struct STARVED {};

// One command of the timeline: an input event, a capture of the screen, a wait, a disk or printer
// change.
using EVENT = PC::HEADLESS::CMD;
struct EVENTS : std::vector<EVENT> {
  using std::vector<EVENT>::vector;
};
// A key press (a printable character as itself, or PC::HOST::HK_...), N times.
EVENTS KEYS(int hostkey, int n = 1);
// A key press for every character of TEXT.
EVENTS TYPE(const std::string &text);
// The pointer to screen pixel (X, Y): the driver then reports (2X, Y).
EVENTS MOVE(int x, int y);
// Button state changes: 1 left, 2 right, 3 both.
EVENTS PRESS(int buttons);
EVENTS RELEASE(int buttons);
EVENTS CLICK(int buttons);
// The screen once the program has answered the event before (or as a timed wait starts).
EVENTS SNAP();
// The events after it come MS virtual milliseconds later.
EVENTS WAIT(int ms);
// The drive becomes write-protected, empty, and back (as the script's disk command); the printer
// goes offline and back.
EVENTS DISK(const char *what);
EVENTS PRINTER(bool offline);
EVENTS operator+(EVENTS a, const EVENTS &b);

// The program's input from now on, on the virtual clock as it stands. ONPOLL, when given, is
// called at every poll with the virtual time in ms.
void FEED(const EVENTS &events, std::function<void(double)> onpoll = nullptr);
// The events and commands not yet delivered.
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
