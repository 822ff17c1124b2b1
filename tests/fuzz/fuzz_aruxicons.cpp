// The adventure's figure and icon loaders over any file: the man's sixteen frames (Man.Icn, read in
// one piece), the six items, the computer and the six robots. A file longer than its buffer fills
// the buffer and no more; every figure is then drawn where the rooms draw it and at the screen's
// edges, in both display modes, the man with the screen under him saved and put back.
#include "fuzzing.h"

#include "adventure/arux.h"
#include "graphics/minigrx.h"
#include "runtime/host.h"

#include <cstring>
#include <string>

namespace {

const char *const ICONS[] = {"Man.Icn",    "Thing1.Icn", "Thing2.Icn", "Thing3.Icn", "Thing4.Icn",
                             "Thing5.Icn", "Thing6.Icn", "Comp.Icn",   "Robot1.Icn", "Robot2.Icn",
                             "Robot3.Icn", "Robot4.Icn", "Robot5.Icn", "Robot6.Icn"};

// A buffer filled from the input: its first bytes when the input is at least as long.
void CHECKFILLED(const uint8_t *buffer, size_t length, const uint8_t *data, size_t size) {
  if (size >= length && std::memcmp(buffer, data, length) != 0) __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  SCRATCHDRIVE("arux-icons", {"Default.Fnt"});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size > 20000) size = 20000;
  for (const char *f : ICONS) WRITEINPUT(f, data, size);
  PC::HOST::OPT.EGA = size % 2 == 0;
  ARUX::INITIALIZE();
  CHECKFILLED(ARUX::MANBUFF, sizeof ARUX::MANBUFF, data, size);
  CHECKFILLED(ARUX::THING1BUFF, sizeof ARUX::THING1BUFF, data, size);
  CHECKFILLED(ARUX::THING6BUFF, sizeof ARUX::THING6BUFF, data, size);
  CHECKFILLED(ARUX::COMPBUFF, sizeof ARUX::COMPBUFF, data, size);
  CHECKFILLED(ARUX::ROBOT[6], sizeof ARUX::ROBOT[6], data, size);
  const uint8_t *THINGS[7] = {nullptr,          ARUX::THING1BUFF, ARUX::THING2BUFF,
                              ARUX::THING3BUFF, ARUX::THING4BUFF, ARUX::THING5BUFF,
                              ARUX::THING6BUFF};
  const int THINGSIZES[7] = {0,
                             sizeof ARUX::THING1BUFF,
                             sizeof ARUX::THING2BUFF,
                             sizeof ARUX::THING3BUFF,
                             sizeof ARUX::THING4BUFF,
                             sizeof ARUX::THING5BUFF,
                             sizeof ARUX::THING6BUFF};
  for (int mode : {MINIGRX::EGAMODE, MINIGRX::CGAMODE}) {
    MINIGRX::SETMODE(mode);
    for (int frame = 0; frame < 16; frame++)
      for (auto [x, y] : {std::pair{24, 50}, {0, 0}, {300, 180}, {-20, -30}, {319, 199}}) {
        ARUX::SAVEMAN(x, y);
        ARUX::DRAWMAN(frame, x, y);
        ARUX::PUTMAN(x, y);
      }
    for (int i = 1; i <= 6; i++)
      MINIGRX::PUTICON(ARUX::THINGAT[i].X, ARUX::THINGAT[i].Y, THINGS[i], THINGSIZES[i]);
    for (int x : {64, 236, 221}) MINIGRX::PUTICON(x, 32, ARUX::COMPBUFF);
    // A robot stands on the floor line, centred by its own width and height.
    for (int r = 1; r <= 6; r++)
      MINIGRX::PUTICON(160 - 4 * ARUX::ROBOT[r][0], 81 - ARUX::ROBOT[r][1], ARUX::ROBOT[r]);
  }
  return 0;
}

std::vector<std::vector<uint8_t>> FUZZSEEDS() {
  return {DISKFILE("Man.Icn"), DISKFILE("Thing1.Icn"), DISKFILE("Robot3.Icn"),
          DISKFILE("Comp.Icn")};
}
