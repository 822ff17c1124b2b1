// The states database's readers over any file: the loader keeps at most 500 lines of 42
// characters, a header search ends inside the lines read, the paged reader and the printed page
// stay inside their tables, and the word search pairs no line from outside the file. The input is
// every entry file at once, read through the program's procedures with keys from the feed host.
#include "feed.h"
#include "fuzzing.h"
#include "graphics/minigrx.h"
#include "runtime/host.h"
#include "states/kivad.h"
#include "suite/qbunit.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

const char *const FILES[] = {"KIVPast1.TXT", "KIVPast2.TXT", "KIVPres1.TXT",
                             "KIVPres2.TXT", "KIVFun1.TXT",  "KIVFun2.TXT"};

FEEDHOST::EVENTS ENTERS(int n) {
  return FEEDHOST::KEYS(PC::HOST::HK_ENTER, n);
}

void CHECKTABLE() {
  if (KIV::NUMLINES < -1 || KIV::NUMLINES >= KIV::MAXTLINES) __builtin_trap();
  for (int i = 0; i <= KIV::NUMLINES; i++)
    if (KIV::TLINES[i].length() > 42) __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  SCRATCHDRIVE("kiv", {"Default.Fnt", ".Icn"});
  FEEDHOST::FEED({});
  PC::HOST::OPT.EGA = true;
  QBUNIT::START();
  KIV::INITIALIZE();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size > 60000) size = 60000;
  for (const char *f : FILES) WRITEINPUT(f, data, size);
  KIV::CURTEXT = "";
  KIV::LOADTEXT(FILES[0]);
  CHECKTABLE();
  for (int p : {-1, 0, 1, 2, 25, 50, 32767}) {
    int l = KIV::FINDINDEX(p);
    if (l < -1 || l > KIV::NUMLINES) __builtin_trap();
  }
  // The instructions' layout over three pages, then an entry's.
  FEEDHOST::FEED(ENTERS(4));
  FEEDHOST::RUNS([] { KIV::DOREAD(FILES[0], 1, 3, 15, 10, 9, 0, 0, 199, true); });
  FEEDHOST::FEED(ENTERS(2));
  FEEDHOST::RUNS([] { KIV::DOREAD(FILES[0], 2, 2, 15, 10, 8, 20, 20, 21, false); });
  KIV::FEEDS = size % 2;
  KIV::DOPRINTPAGE(FILES[0], 1);
  PC::HOST::PRINTERJOB.clear(); // the sheet was never ended: nothing goes to the printer
  CHECKTABLE();
  // A search of one letter over all 150 entries, each file the input.
  KIV::CLEARLIST();
  FEEDHOST::FEED(FEEDHOST::KEYS('E') + ENTERS(2));
  FEEDHOST::RUNS(KIV::WORDSEARCH);
  if (KIV::NUME() > KIV::ENTRIES) __builtin_trap();
  return 0;
}

std::vector<std::vector<uint8_t>> FUZZSEEDS() {
  auto text = [](const std::string &t) { return std::vector<uint8_t>(t.begin(), t.end()); };
  std::string entries;
  for (int n = 1; n <= 25; n++)
    entries += "*" + std::to_string(n) + "\r\n>Heading |" + std::to_string(n) +
               "|\r\nA line of the entry\r\nand |one| more\r\n";
  std::string tall = "*1\r\n";
  for (int i = 0; i < 600; i++)
    tall += "a long line of text that runs past forty-two characters\r\n";
  return {text(entries), text(tall), text("*\r\n*x\r\n* 1\r\n|||\r\n>\r\n>|a|\r\n*2\r\n"), {}};
}
