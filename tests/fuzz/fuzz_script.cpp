// The harness's script parser over any text, and the timeline over what it accepts: a bad line is
// refused with its number; an accepted script stays within the limits a test can mean, and a
// program that reads keys, the mouse and the clock and waits now and then takes it to its end.
#include "fuzzing.h"

#include "runtime/bioskeys.h"
#include "runtime/headless/script.h"
#include "runtime/headless/timeline.h"
#include "runtime/host.h"
#include "runtime/mousedrv.h"
#include "runtime/timer.h"
#include "runtime/video.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace PC::HEADLESS;

namespace {

struct ENDED {};
void NOSOUND(int) {}
void NOFINISH() {}
PC::HOST::BACKEND TIMELINE = {POLL, WAIT, NOSOUND, MILLIS, NOFINISH};
int SNAPS = 0;
void SNAP(const std::string &name) {
  if (name.empty() || name.find('/') != std::string::npos || name[0] == '.') __builtin_trap();
  SNAPS++;
}
void END() {
  throw ENDED();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  PC::HOST::ACTIVE = &TIMELINE;
  PC::HOST::MOUSEPRESENT = true;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size > 20000) size = 20000;
  std::string text(reinterpret_cast<const char *>(data), size);
  std::vector<CMD> cmds;
  std::string error;
  if (!PARSESCRIPT(text, cmds, error)) {
    int lines = int(std::count(text.begin(), text.end(), '\n')) + 1;
    int n = 0;
    if (std::sscanf(error.c_str(), "line %d: ", &n) != 1 || n < 1 || n > lines) __builtin_trap();
    return 0;
  }
  for (const CMD &c : cmds) {
    if (c.COUNT < 1 || c.COUNT > MAXREPEAT) __builtin_trap();
    if (c.KIND == C_WAIT && (c.A < 0 || c.A > MAXWAIT)) __builtin_trap();
    if (c.KIND == C_MOUSE && (std::abs(c.A) > MAXOFFSCREEN || std::abs(c.B) > MAXOFFSCREEN))
      __builtin_trap();
  }
  // The toy program: keys read as they come, the mouse read, a wait every so often. A script of
  // many events is cut short: only the engine's bookkeeping is under test.
  PC::CLEARKEYBUFFER();
  BEGIN(cmds, FRONTEND{SNAP, END});
  try {
    for (int i = 0; i < 20000; i++) {
      if (PC::KEYPRESSED()) PC::READKEY();
      int x, y, b;
      PC::MOUSEFN3(x, y, b);
      if (x < 0 || x > 639 || y < 0 || y > 199) __builtin_trap();
      if (i % 97 == 0) PC::DELAY(i % 7 * 13);
    }
  } catch (ENDED &) {
    if (LEFT() != 0) __builtin_trap();
  }
  return 0;
}

std::vector<std::vector<uint8_t>> FUZZSEEDS() {
  const char *scripts[] = {
      "disk protect\nsnap start\nkey ENTER x3\ntype Hello, world\nwait 250\nmouse -5 300\n"
      "click left\npress both\nrelease right\ntypeahead ESC x2\nnumlock off\nprinter offline\n",
      "# a comment\n\nkey F10\nkey KP5\nkey #\nsnap a\ndisk eject\ndisk insert\nprinter online\n",
      "key NOPE\n", "wait 86400001\n"};
  std::vector<std::vector<uint8_t>> out;
  for (const char *s : scripts) out.emplace_back(s, s + std::strlen(s));
  return out;
}
