// The adventure's text reader and section search over any file: the file is read as at most 310
// lines of 40 characters, only a "*" line heads a section, and every section (its templates filled
// in at their longest) is shown within display memory.
#include "fuzzing.h"

#include "adventure/arux.h"
#include "graphics/minigrx.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  SCRATCHDRIVE("arux", {});
  MINIGRX::SETMODE(MINIGRX::EGAMODE);
  ARUX::NAME = "WWWWWWWWWWWW";
  ARUX::WGIFT = "WWWWWWWWWWWWWW";
  ARUX::VER = 1;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size > 20000) size = 20000;
  WRITEINPUT("FUZZ.TXT", data, size);
  ARUX::CURTEXT = "";
  ARUX::LOADTEXT("FUZZ.TXT");
  if (ARUX::NUMLINES < -1 || ARUX::NUMLINES >= ARUX::MAXLINES) __builtin_trap();
  if (ARUX::NUMLINES < 0) return 0;
  for (int L = 0; L <= ARUX::NUMLINES; L++)
    if (ARUX::TLINES[L].length() > 40) __builtin_trap();
  // Every header's section, and a few numbers that no header may carry.
  for (int L = 0; L <= ARUX::NUMLINES; L++) {
    if (ARUX::TLINES[L].empty() || ARUX::TLINES[L][1] != '*') continue;
    int N = ARUX::INVAL(ARUX::TLINES[L].view().substr(1));
    int H = ARUX::FINDSECTION(N);
    if (H < 0 || H > L || ARUX::TLINES[H][1] != '*') __builtin_trap();
    if (ARUX::COUNTINT(N / 10) < -1) __builtin_trap();
    ARUX::SHOWTEXT(N, 0, 8, 15, false);
    ARUX::SHOWTEXT(N, 192, 9, 10, true);
  }
  for (int N : {0, 1, 83, 1310, 5000, 9999}) {
    int H = ARUX::FINDSECTION(N);
    if (H >= 0 && ARUX::TLINES[H][1] != '*') __builtin_trap();
    ARUX::SHOWTEXT(N, 100, 8, 15, false);
  }
  return 0;
}

std::vector<std::vector<uint8_t>> FUZZSEEDS() {
  std::string text =
      "*0.1\r\nYou wake up, [NAME].\r\n$5\r\nA 12\r\n*2\r\n[WGIFT] [AROMA] [PRESENT] "
      "[>] [<]\r\n*2.1\r\n" +
      std::string(45, 'X') + "\r\n*2.15\r\n\r\n*500\r\nthe end\r\n";
  return {std::vector<uint8_t>(text.begin(), text.end())};
}
