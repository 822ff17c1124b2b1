/*
 * Feeds a program's input in-process by putting a host backend of its own in place and handing the
 * event list to the headless timeline. FEED sets this up; from then on the program's polls go
 * through POLL, and the timeline calls back into CAPTURE to store a screen or STARVE to throw out
 * of the procedure under test. The captures and the poll callback are file-wide state, so a new
 * FEED replaces those of the last.
 */
#include "feed.h"

#include "runtime/bioskeys.h"
#include "runtime/headless/timeline.h"
#include "runtime/host.h"
#include "runtime/video.h"

#include <cstring>

namespace FEEDHOST {

namespace {

using namespace PC::HEADLESS;

std::function<void(double)> WATCH;
std::vector<std::vector<uint8_t>> CAPTURED;

void CAPTURE(const std::string &) {
  std::vector<uint8_t> s(PC::SCREENWIDTH * PC::SCREENHEIGHT);
  PC::HOST::FRAMEINDICES(s.data());
  CAPTURED.push_back(std::move(s));
}

void STARVE() {
  throw STARVED();
}

void POLL() {
  // Microseconds to milliseconds: 1500 arrives as 1.5. The callback runs first, as the timeline's
  // poll may throw.
  if (WATCH) WATCH(double(NOWUS()) / 1000);
  PC::HEADLESS::POLL();
}
void SOUND(int) {}
void FINISH() {}
PC::HOST::BACKEND FEEDBACKEND = {POLL, PC::HEADLESS::WAIT, SOUND, PC::HEADLESS::MILLIS, FINISH};

EVENT MAKE(CMDKIND kind, int a = 0, int b = 0) {
  EVENT e;
  e.KIND = kind;
  e.A = a;
  e.B = b;
  return e;
}

} // namespace

EVENTS KEYS(int hostkey, int n) {
  if (n <= 0) return {};
  EVENT e = MAKE(C_KEY, hostkey);
  e.COUNT = n;
  return {e};
}
EVENTS TYPE(const std::string &text) {
  EVENTS e;
  // Without the cast, a character above 127 would become a negative key where char is signed.
  for (char c : text) e = e + KEYS(static_cast<unsigned char>(c));
  return e;
}
EVENTS MOVE(int x, int y) {
  return {MAKE(C_MOUSE, x, y)};
}
EVENTS PRESS(int buttons) {
  return {MAKE(C_BUTTONS, buttons, 1)};
}
EVENTS RELEASE(int buttons) {
  return {MAKE(C_BUTTONS, buttons, 0)};
}
EVENTS CLICK(int buttons) {
  return PRESS(buttons) + RELEASE(buttons);
}
EVENTS SNAP() {
  return {MAKE(C_SNAP)};
}
EVENTS WAIT(int ms) {
  return {MAKE(C_WAIT, ms)};
}
EVENTS DISK(const char *what) {
  static const char *ops[] = {"unprotect", "protect", "eject", "insert"};
  for (int i = 0; i < 4; i++)
    if (std::strcmp(what, ops[i]) == 0) return {MAKE(C_DISK, i)};
  return {};
}
EVENTS PRINTER(bool offline) {
  return {MAKE(C_PRINTER, offline)};
}
EVENTS operator+(EVENTS a, const EVENTS &b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

void FEED(const EVENTS &events, std::function<void(double)> onpoll) {
  PC::HOST::ACTIVE = &FEEDBACKEND;
  // An earlier feed's callback may refer to locals that are gone, so it is dropped before the
  // buffer is drained.
  WATCH = nullptr;
  // Whatever an earlier feed left in the buffer, a half-read extended key among it.
  BEGIN({}, FRONTEND{CAPTURE, nullptr});
  PC::CLEARKEYBUFFER();
  while (PC::KEYPRESSED()) PC::READKEY();
  CAPTURED.clear();
  BEGIN(events, FRONTEND{CAPTURE, STARVE});
  WATCH = std::move(onpoll);
}

int EVENTSLEFT() {
  return LEFT();
}
const std::vector<std::vector<uint8_t>> &SNAPS() {
  return CAPTURED;
}
uint32_t NOWMS() {
  return MILLIS();
}

} // namespace FEEDHOST
