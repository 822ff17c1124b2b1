// The Guide's text readers over any file: the letters list and its pages, the programs list, and
// the credits read page by page. Whatever the file holds, the readers draw within display memory
// and leave the lists' prompts as they stand with a sound file.
#include "feed.h"
#include "fuzzing.h"

#include "graphics/minigrx.h"
#include "guide/qbg.h"
#include "runtime/host.h"
#include "runtime/video.h"
#include "suite/qbunit.h"

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace FEEDHOST;
using PC::HOST::HK_DOWN;
using PC::HOST::HK_ENTER;
using PC::HOST::HK_ESC;
using PC::HOST::HK_RIGHT;

namespace {

// The prompt rows under the lists (keyboard mode, y 147 on), as a sound file leaves them.
std::vector<uint8_t> PROMPTS[2];

std::vector<uint8_t> PROMPTROWS(const std::vector<uint8_t> &screen) {
  return std::vector<uint8_t>(screen.begin() + 147 * 320, screen.end());
}

// The list's screen of a reader, from a snapshot taken as the list waits for its first key.
std::vector<uint8_t> LISTSCREEN(void (*reader)()) {
  FEED(SNAP() + KEYS(HK_ESC));
  if (!RUNS(reader) || SNAPS().empty()) std::abort();
  return SNAPS()[0];
}

void CHECKPROMPTS(int list) {
  if (!SNAPS().empty() && PROMPTROWS(SNAPS()[0]) != PROMPTS[list]) __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  SCRATCHDRIVE("guidetext", {"Default.Fnt", ".Icn", ".Txt", ".TXT"});
  FEED({});
  PC::HOST::OPT.EGA = true;
  QBUNIT::START();
  QBG::INITIALIZE();
  QBG::USEMOUSE = false;
  PROMPTS[0] = PROMPTROWS(LISTSCREEN(QBG::DOLETTERS));
  PROMPTS[1] = PROMPTROWS(LISTSCREEN(QBG::DOPROGS));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size > 20000) size = 20000;
  int entry = int(size % 9);
  // Letters: an entry, its pages on, then back.
  WRITEINPUT("QBLetter.Txt", data, size);
  QBG::CURTEXT = "";
  FEED(SNAP() + KEYS(HK_DOWN, entry) + KEYS(HK_ENTER) + KEYS(HK_RIGHT) + KEYS(HK_ENTER) +
       KEYS(HK_ENTER) + KEYS(HK_ESC) + KEYS(HK_ESC) + KEYS(HK_ESC));
  RUNS(QBG::DOLETTERS);
  CHECKPROMPTS(0);
  // Programs: an entry's first page and back; ESC there starts nothing.
  WRITEINPUT("QBProgs.Txt", data, size);
  QBG::CURTEXT = "";
  FEED(SNAP() + KEYS(HK_DOWN, entry) + KEYS(HK_ENTER) + KEYS(HK_ESC) + KEYS(HK_ESC) + KEYS(HK_ESC));
  RUNS(QBG::DOPROGS);
  CHECKPROMPTS(1);
  // The credits, page by page with both menu forms' paging items.
  WRITEINPUT("QBCredit.TXT", data, size);
  QBG::CURTEXT = "";
  FEED(KEYS(HK_ENTER) + KEYS(HK_RIGHT) + KEYS(HK_ENTER) + KEYS(HK_ENTER) + KEYS(HK_ESC));
  RUNS([] { QBG::DOREADME("QBCredit.TXT", int(QBG::NUMLINES / 2)); });
  return 0;
}

std::vector<std::vector<uint8_t>> FUZZSEEDS() {
  return {DISKFILE("QBProgs.Txt"), DISKFILE("QBLetter.Txt"), DISKFILE("QBCredit.TXT")};
}
