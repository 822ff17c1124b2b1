// The suite's icon file loader over any file, as the unit's start-up reads all eleven icons: a
// file longer than its buffer fills the buffer and no more, a missing one leaves it as it was. The
// system messages then draw their pictures, and the Hand and the magnifying glass are drawn at the
// screen's edges, in both display modes.
#include "feed.h"
#include "fuzzing.h"

#include "graphics/minigrx.h"
#include "runtime/host.h"
#include "suite/qbunit.h"

#include <cstdio>
#include <cstring>

namespace {

const char *const ICONS[] = {"SmlDisk.Icn", "LgeDisk.Icn",  "SmlSwap.Icn", "LgeSwap.Icn",
                             "SmlWP.Icn",   "Question.Icn", "Hand.Icn",    "MaGlass.Icn",
                             "HDU.Icn",     "Check.Icn"};

void CHECKFILLED(const uint8_t *buffer, size_t length, const uint8_t *data, size_t size) {
  if (size >= length && std::memcmp(buffer, data, length) != 0) __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  SCRATCHDRIVE("suite-icons", {"Default.Fnt"});
  FEEDHOST::FEED({});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size > 20000) size = 20000;
  // An empty input stands for missing files.
  for (const char *f : ICONS)
    if (size)
      WRITEINPUT(f, data, size);
    else
      std::remove(f);
  QBUNIT::START();
  if (QBUNIT::ERR < 0 || QBUNIT::ERR > 128) __builtin_trap();
  CHECKFILLED(QBUNIT::LGESWAPBUFF, sizeof QBUNIT::LGESWAPBUFF, data, size);
  CHECKFILLED(QBUNIT::HANDBUFF, sizeof QBUNIT::HANDBUFF, data, size);
  CHECKFILLED(QBUNIT::CHECKBUFF, sizeof QBUNIT::CHECKBUFF, data, size);
  for (bool ega : {true, false}) {
    PC::HOST::OPT.EGA = ega;
    MINIGRX::INITGRX(MINIGRX::DETECT);
    for (int n : {0, 1, 2, 6}) {
      FEEDHOST::FEED(FEEDHOST::KEYS(PC::HOST::HK_ENTER));
      FEEDHOST::RUNS([n] { QBUNIT::MESSAGE(n); });
    }
    for (auto [x, y] : {std::pair{0, 0}, {319, 199}, {-10, 190}, {310, -5}, {160, 100}}) {
      MINIGRX::PUTICON(x, y, QBUNIT::HANDBUFF);
      MINIGRX::PUTICON(x, y, QBUNIT::MAGBUFF);
      MINIGRX::PUTICON(x, y, QBUNIT::HDUBUFF);
      MINIGRX::PUTICON(x, y, QBUNIT::SMLSWAPBUFF);
    }
  }
  return 0;
}

std::vector<std::vector<uint8_t>> FUZZSEEDS() {
  return {DISKFILE("Hand.Icn"), DISKFILE("LgeSwap.Icn"), DISKFILE("Question.Icn")};
}
