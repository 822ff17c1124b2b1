// The timeline: a program's input as a list of commands delivered on a virtual clock. Input events
// are taken one at a time when the program polls; every other command acts once the program has
// settled after the event before it. The script backend and the in-process feed host of the unit
// tests are two front ends of this one engine.
#pragma once

#include "runtime/headless/script.h"

#include <cstdint>
#include <string>
#include <vector>

namespace PC::HEADLESS {

// What the timeline leaves to its front end.
struct FRONTEND {
  void (*SNAP)(const std::string &name);
  // The commands are used up and the program has polled a virtual second since.
  void (*END)();
};

// A program answers an event over several polls (a loop may read the buttons, then x, then y):
// it has settled once it has polled for SETTLEUS since the event with the keys it was given read,
// or for SETTLEKEYSUS when it leaves them in the buffer.
constexpr uint64_t SETTLEUS = 5 * 1000;
constexpr uint64_t SETTLEKEYSUS = 50 * 1000;
// A poll that finds nothing lets this much time pass, so that busy-wait loops see time pass.
constexpr uint64_t POLLSTEPUS = 100;
// How long a key waits for an empty buffer before it is typed ahead, and how long a program may
// poll once the commands are used up.
constexpr uint64_t KEYPATIENCEUS = 1000 * 1000;
constexpr uint64_t IDLEENDUS = 1000 * 1000;

// From now on the program's input is COMMANDS, with the clock going on from where it is. The
// commands before the first input event, snap or wait act at once.
void BEGIN(const std::vector<CMD> &commands, const FRONTEND &frontend);
// The backend's calls: the program polls the keyboard or the mouse; the program waits.
void POLL();
void WAIT(int ms);
// The virtual clock.
uint64_t NOWUS();
uint32_t MILLIS();
// Input events and commands not yet delivered, a repeat counted as its events.
int LEFT();

} // namespace PC::HEADLESS
