/*
 * Drives the focus puzzle from tests: key lists become feed events, the program draws with a known
 * font, and TEXTAT reads its screen back with that font. SetUp resets the shared MK state, ending
 * with an empty feed in place of earlier keys.
 */
#include "mktest.h"

#include "runtime/bioskeys.h"
#include "runtime/graph.h"

#include <algorithm>
#include <cstring>

namespace MKTEST {

void FEED(const std::vector<int> &keys, std::function<void(double)> onpoll) {
  FEEDHOST::EVENTS events;
  for (int k : keys) events = events + FEEDHOST::KEYS(k);
  FEEDHOST::FEED(events, std::move(onpoll));
}

std::vector<int> LINE(const std::string &text) {
  std::vector<int> k(text.begin(), text.end());
  k.push_back(HK_ENTER);
  return k;
}

std::vector<int> operator+(std::vector<int> a, const std::vector<int> &b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

int KEYSLEFT() {
  return FEEDHOST::EVENTSLEFT();
}

void USETESTFONT() {
  // FONTBITS begins at the blank and keeps eight rows a character, so 'A' (65) fills entries 264
  // to 271.
  for (int c = 32; c < 128; c++)
    for (int r = 0; r < 8; r++) CGAGRX::FONTBITS[(c - 32) * 8 + r] = TESTSCREEN::GLYPHROW(c, r);
}

// The program draws only the printable characters: the control codes read as no glyph.
std::string TEXTAT(int x, int y, int cells, int fg) {
  static const std::vector<uint8_t> font = [] {
    std::vector<uint8_t> f = TESTSCREEN::TESTFONT();
    std::fill(f.begin(), f.begin() + 8 * 32, 0xFF);
    return f;
  }();
  return TESTSCREEN::READCELLS(SCREEN(), x, y, cells, fg, TESTSCREEN::ANYBG, font);
}

void MKFIXTURE::SetUp() {
  PC::INITGRAPH();
  USETESTFONT();
  std::memset(MK::PICSTORE, 0, sizeof MK::PICSTORE);
  MK::TOTAL = 0;
  MK::LASTPUZZLE = -1;
  MK::LEVEL = 6;
  FEED({});
}

} // namespace MKTEST
