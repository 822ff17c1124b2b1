// The list of entries over any KIVList.TXT: the titles of the found entries as a menu (one page of
// up to ten, or pages of ten moved by nine), a pick that leaves exactly one found entry, one that
// was found before, and the list printed as numbered titles, a line each.
#include "feed.h"
#include "fuzzing.h"

#include "runtime/host.h"
#include "states/kivad.h"
#include "suite/qbunit.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using PC::HOST::HK_DOWN;
using PC::HOST::HK_ENTER;
using PC::HOST::HK_PGDN;

// The found entries: three, twelve (two pages) or all of them.
void FIND(int kind) {
  KIV::CLEARLIST();
  if (kind == 2) return;
  KIV::ZEROCOMBSTR(8);
  for (int n = 1; n <= (kind == 0 ? 3 : 12); n++) KIV::COMBSTR[8][n * 11 % 150 + 1] = 1;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  SCRATCHDRIVE("kiv-list", {"Default.Fnt", "SmlDisk.Icn"});
  FEEDHOST::FEED({});
  PC::HOST::OPT.EGA = true;
  QBUNIT::START();
  KIV::INITIALIZE();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size > 30000) size = 30000;
  WRITEINPUT("KIVList.TXT", data, size);
  for (int kind = 0; kind < 3; kind++) {
    FIND(kind);
    KIV::CURTEXT = "";
    std::vector<bool> found(KIV::ENTRIES);
    int count = KIV::NUME();
    for (int e = 0; e < KIV::ENTRIES; e++) found[size_t(e)] = KIV::ELIST[e];
    FEEDHOST::FEED(FEEDHOST::KEYS(HK_PGDN, int(size % 3)) +
                   FEEDHOST::KEYS(HK_DOWN, int(size % 13) + kind) + FEEDHOST::KEYS(HK_ENTER));
    if (!FEEDHOST::RUNS(KIV::LISTSELECT)) __builtin_trap(); // ENTER always picks
    if (KIV::NUME() != 1) __builtin_trap();
    for (int e = 0; e < KIV::ENTRIES; e++)
      if (KIV::ELIST[e] && !found[size_t(e)]) __builtin_trap();
    // The list of the found entries printed: item 2, no line feeds, ENTER at the printer message.
    FIND(kind);
    std::remove("LPT1.PRN");
    FEEDHOST::FEED(FEEDHOST::KEYS(HK_DOWN) + FEEDHOST::KEYS(HK_ENTER) + FEEDHOST::KEYS('n') +
                   FEEDHOST::KEYS(HK_ENTER));
    if (!FEEDHOST::RUNS(KIV::DOPRINT)) __builtin_trap();
    std::ifstream in("LPT1.PRN", std::ios::binary);
    std::string printed((std::istreambuf_iterator<char>(in)), {});
    int lines = 0;
    for (size_t a = 0, b; (b = printed.find("\r\n", a)) != std::string::npos; a = b + 2, lines++)
      if (b - a > 3 + 1 + 42) __builtin_trap();
    if (lines != count || printed.empty() || printed.back() != '\f') __builtin_trap();
  }
  return 0;
}

std::vector<std::vector<uint8_t>> FUZZSEEDS() {
  std::string odd = "A title\r\n\r\n*3\r\n" + std::string(300, 'W') + "\r\n|bars|\r\n>centred\r\n";
  return {DISKFILE("KIVList.TXT"), std::vector<uint8_t>(odd.begin(), odd.end()), {}};
}
