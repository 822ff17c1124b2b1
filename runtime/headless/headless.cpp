// The backend for tests: scripted input, a virtual clock, snapshots and a sound log.
#include "runtime/bioskeys.h"
#include "runtime/headless/script.h"
#include "runtime/host.h"
#include "runtime/process.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace PC::HOST {

namespace {

using namespace PC::HEADLESS;

constexpr uint64_t POLLSTEP = 100;        // microseconds a poll that finds nothing takes
constexpr uint64_t IDLEEND = 1000 * 1000; // a script used up ends after a second of idle polls
// A program answers an event over several polls (a loop may read the buttons, then x, then y).
// Snapshots and the next event wait until it has settled: 5 ms of polling since the event was
// taken, with the keys it was given read (or 50 ms, for a program that reads no keys).
constexpr uint64_t SETTLE = 5 * 1000;
constexpr uint64_t SETTLEWITHKEYS = 50 * 1000;

std::vector<CMD> SCRIPT;
size_t NEXT = 0;          // the next command not yet acted on
uint64_t NOW = 0;         // the virtual clock, microseconds
uint64_t LASTTAKEN = 0;   // when the previous input event was taken
uint64_t WAITBEFORE = 0;  // the wait before the next input event
std::vector<std::string> PENDINGSNAPS;
bool IDLING = false;
uint64_t IDLESINCE = 0;
bool PROTECTED = false, EJECTED = false;
FILE *SOUNDLOG = nullptr;

void SETDISK() { DISKFAULT = EJECTED ? 152 : PROTECTED ? 150 : 0; }

// Acts on the commands up to the next input event: they take effect at once.
void RUNCOMMANDS() {
  for (; NEXT < SCRIPT.size() && !ISINPUT(SCRIPT[NEXT]); NEXT++) {
    const CMD &c = SCRIPT[NEXT];
    switch (c.KIND) {
    case C_WAIT: WAITBEFORE += uint64_t(c.A) * 1000; break;
    case C_SNAP: PENDINGSNAPS.push_back(c.TEXT); break;
    case C_TYPEAHEAD: PRESSKEY(c.A); break;
    case C_NUMLOCK: SETTOGGLES(c.A ? TOGGLES() | 32 : TOGGLES() & ~32); break;
    case C_DISK:
      if (c.A <= 1) PROTECTED = c.A == 1;
      else EJECTED = c.A == 2;
      SETDISK();
      break;
    case C_PRINTER: PRINTEROFFLINE = c.A != 0; break;
    default: break;
    }
  }
}

bool TAKEEVENT() {
  if (NEXT >= SCRIPT.size()) return false;
  const CMD &c = SCRIPT[NEXT];
  if (NOW < LASTTAKEN + WAITBEFORE) return false;
  if (c.KIND == C_KEY && !KEYBUFFEREMPTY()) return false;
  switch (c.KIND) {
  case C_KEY: PRESSKEY(c.A); break;
  case C_MOUSE:
    MOUSEXPOS = 2 * c.A;
    MOUSEYPOS = c.B;
    break;
  case C_BUTTONS:
    if (c.B) MOUSEBUTTONS |= c.A;
    else MOUSEBUTTONS &= ~c.A;
    break;
  default: break;
  }
  LASTTAKEN = NOW;
  WAITBEFORE = 0;
  NEXT++;
  RUNCOMMANDS();
  return true;
}

void POLL() {
  bool settled = NOW >= LASTTAKEN + SETTLE && (KEYBUFFEREMPTY() || NOW >= LASTTAKEN + SETTLEWITHKEYS);
  if (settled) {
    for (auto &n : PENDINGSNAPS) WRITESNAPSHOT(OPT.SNAPDIR, n);
    PENDINGSNAPS.clear();
    if (TAKEEVENT()) {
      IDLING = false;
      return;
    }
  }
  NOW += POLLSTEP;
  if (NEXT < SCRIPT.size()) return;
  if (!IDLING) {
    IDLING = true;
    IDLESINCE = NOW;
  } else if (NOW - IDLESINCE >= IDLEEND) {
    WRITESNAPSHOT(OPT.SNAPDIR, "final");
    HALT(124);
  }
}

void WAIT(int ms) { NOW += uint64_t(ms) * 1000; }

void SOUND(int hz) {
  if (!SOUNDLOG) return;
  if (NOW % 1000) std::fprintf(SOUNDLOG, "%llu.%llu %d\n", (unsigned long long)(NOW / 1000),
                               (unsigned long long)(NOW % 1000 / 100), hz);
  else std::fprintf(SOUNDLOG, "%llu %d\n", (unsigned long long)(NOW / 1000), hz);
}

uint32_t MILLIS() { return uint32_t(NOW / 1000); }

void FINISH() {
  if (SOUNDLOG) std::fclose(SOUNDLOG);
  SOUNDLOG = nullptr;
}

BACKEND HEADLESSBACKEND = {POLL, WAIT, SOUND, MILLIS, FINISH};

} // namespace

void STARTHEADLESS() {
  MOUSEPRESENT = OPT.MOUSE == 1;
  if (!OPT.SCRIPT.empty()) {
    std::ifstream f(OPT.SCRIPT, std::ios::binary);
    if (!f) {
      std::fprintf(stderr, "%s: cannot read script %s\n", TITLE.c_str(), OPT.SCRIPT.c_str());
      std::exit(64);
    }
    std::stringstream ss;
    ss << f.rdbuf();
    std::string error;
    if (!PARSESCRIPT(ss.str(), SCRIPT, error)) {
      std::fprintf(stderr, "%s: script %s: %s\n", TITLE.c_str(), OPT.SCRIPT.c_str(), error.c_str());
      std::exit(64);
    }
  }
  if (!OPT.SOUNDLOG.empty()) {
    SOUNDLOG = std::fopen(OPT.SOUNDLOG.c_str(), "w");
    if (SOUNDLOG) std::setvbuf(SOUNDLOG, nullptr, _IOLBF, 0);
  }
  ACTIVE = &HEADLESSBACKEND;
  RUNCOMMANDS();
}

} // namespace PC::HOST
