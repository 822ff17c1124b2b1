#include "feed.h"

#include "runtime/bioskeys.h"
#include "runtime/host.h"

namespace FEEDHOST {

namespace {

constexpr uint64_t POLLSTEP = 100; // microseconds
constexpr int IDLEEND = 10000;     // a virtual second of polls without an event taken

EVENTS FED;
size_t NEXT = 0;
uint64_t NOW = 0, LASTTAKEN = 0, SETTLE = 2000;
int IDLEPOLLS = 0;
std::function<void(double)> WATCH;
std::vector<std::vector<uint8_t>> CAPTURED;

void POLL() {
  if (WATCH) WATCH(double(NOW) / 1000);
  NOW += POLLSTEP;
  if (++IDLEPOLLS > IDLEEND) throw STARVED();
  if (NEXT >= FED.size() || NOW < LASTTAKEN + SETTLE) return;
  // A key waits until the program has read the one before.
  if (FED[NEXT].KIND == EVENT::KEY && !PC::HOST::KEYBUFFEREMPTY()) return;
  const EVENT &e = FED[NEXT++];
  switch (e.KIND) {
  case EVENT::KEY:
    PC::HOST::PRESSKEY(e.A);
    break;
  case EVENT::MOVE:
    PC::HOST::MOUSEXPOS = 2 * e.A;
    PC::HOST::MOUSEYPOS = e.B;
    break;
  case EVENT::BUTTONS:
    if (e.B)
      PC::HOST::MOUSEBUTTONS |= e.A;
    else
      PC::HOST::MOUSEBUTTONS &= ~e.A;
    break;
  case EVENT::SNAP: {
    std::vector<uint8_t> s(320 * 200);
    PC::HOST::FRAMEINDICES(s.data());
    CAPTURED.push_back(std::move(s));
    break;
  }
  }
  LASTTAKEN = NOW;
  IDLEPOLLS = 0;
}
void WAIT(int ms) {
  NOW += uint64_t(ms) * 1000;
}
void SOUND(int) {}
uint32_t MILLIS() {
  return uint32_t(NOW / 1000);
}
void FINISH() {}
PC::HOST::BACKEND FEEDBACKEND = {POLL, WAIT, SOUND, MILLIS, FINISH};

} // namespace

EVENTS KEYS(int hostkey, int n) {
  return EVENTS(size_t(n), EVENT{EVENT::KEY, hostkey});
}
EVENTS MOVE(int x, int y) {
  return {EVENT{EVENT::MOVE, x, y}};
}
EVENTS PRESS(int buttons) {
  return {EVENT{EVENT::BUTTONS, buttons, 1}};
}
EVENTS RELEASE(int buttons) {
  return {EVENT{EVENT::BUTTONS, buttons, 0}};
}
EVENTS CLICK(int buttons) {
  return PRESS(buttons) + RELEASE(buttons);
}
EVENTS SNAP() {
  return {EVENT{EVENT::SNAP}};
}
EVENTS operator+(EVENTS a, const EVENTS &b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

void FEED(const EVENTS &events, std::function<void(double)> onpoll, uint64_t settleus) {
  PC::HOST::ACTIVE = &FEEDBACKEND;
  FED.clear();
  WATCH = nullptr;
  IDLEPOLLS = 0;
  // Whatever an earlier feed left in the buffer, a half-read extended key among it.
  PC::CLEARKEYBUFFER();
  while (PC::KEYPRESSED()) PC::READKEY();
  FED = events;
  NEXT = 0;
  CAPTURED.clear();
  WATCH = std::move(onpoll);
  SETTLE = settleus;
  LASTTAKEN = NOW;
  IDLEPOLLS = 0;
}

int EVENTSLEFT() {
  return int(FED.size() - NEXT);
}
const std::vector<std::vector<uint8_t>> &SNAPS() {
  return CAPTURED;
}
uint32_t NOWMS() {
  return uint32_t(NOW / 1000);
}

} // namespace FEEDHOST
