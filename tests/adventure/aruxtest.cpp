/*
 * Gives each test the same starting state and turns screen pixels back into text. SetUp prepares
 * the folder, the key feed and the display option before it calls INITIALIZE, and sets the
 * player's own values after it. The program's state is global, so a test that runs several cases
 * calls SetUp again for each.
 */
#include "aruxtest.h"

#include "aruxfixtures.h"
#include "harness.h"
#include "suite/qbunit.h"

#include <unistd.h>

namespace ARUXTEST {

EVENTS TYPE(const std::string &text) {
  return FEEDHOST::TYPE(text) + KEYS(HK_ENTER);
}

std::string ROW(const IMAGE &screen, int y, int fg) {
  std::string r = TESTSCREEN::TEXTAT(screen, 0, y, 40, fg, 0);
  while (!r.empty() && r.back() == ' ') r.pop_back();
  return r;
}

std::vector<std::string> ROWS(const IMAGE &screen, int y, int skip, int fg, int n) {
  std::vector<std::string> rows;
  // From y 0 with SKIP 9 the last row read is at 189, the 22nd, as 198 + 8 would pass 200. Blank
  // rows between others are kept and only those at the end are dropped.
  for (int i = 0; i < n && y + 8 <= 200; i++, y += skip) rows.push_back(ROW(screen, y, fg));
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  return rows;
}

void PLACE(int gy, int gx, int x, int md) {
  ARUX::GY = int16_t(gy);
  ARUX::GX = int16_t(gx);
  ARUX::MX = int16_t(x);
  // A figure of 32 rows with its top at 50 ends on row 81, just above the floor line.
  ARUX::MY = 50;
  ARUX::MD = int16_t(md);
}

void ARUXFIXTURE::SetUp() {
  // The static folder is made once for the whole run, so files that one test changes are still
  // changed for the next.
  static std::string dir = [] {
    std::string d = HARNESS::FRESHDISK("adventure-unit");
    ARUXFIXTURES::WRITE(d);
    return d;
  }();
  ASSERT_EQ(chdir(dir.c_str()), 0);
  FEED({});
  PC::HOST::OPT.EGA = true;
  PC::HOST::DISKFAULT = 0;
  QBUNIT::START();
  if (!ARUX::HPTR) ARUX::HPTR = new uint8_t[ARUX::HPTRSIZE];
  ARUX::INITIALIZE();
  ARUX::NAME = "TOM";
  ARUX::WGIFT = "";
  ARUX::KEY = ARUX::KNONE;
  ARUX::T = "";
  ARUX::OT = "";
}

} // namespace ARUXTEST
