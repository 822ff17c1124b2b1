/*
 * Reads the EGA screen back as colours and text, and puts the shared state into a known condition
 * before a Guide test. SCREEN turns the planes into one byte a pixel, the form that the text and
 * centring checks work on, so the live screen and a captured one are judged alike. SetUp resets
 * the globals of the host, the mouse and the Guide.
 */
#include "guidetest.h"

#include "graphics/minigrx.h"
#include "harness.h"
#include "input/mouse.h"
#include "runtime/bioskeys.h"
#include "runtime/video.h"
#include "suite/qbunit.h"

#include <cstring>
#include <fstream>
#include <unistd.h>

namespace QBGTEST {

void MOUSEDRIVER(bool present) {
  PC::HOST::MOUSEPRESENT = present;
  PC::HOST::MOUSEBUTTONS = 0;
  MOUSE::START();
  QBG::USEMOUSE = present;
}

int PIXEL(int x, int y) {
  int c = 0;
  // Plane k holds bit k of the colour, with the leftmost pixel of a byte in its top bit: (10, 2)
  // is byte 2 * 40 + 1 = 81, mask 0x20.
  for (int k = 0; k < 4; k++)
    if (PC::EGAPLANES[k][y * 40 + x / 8] & (0x80 >> (x % 8))) c |= 1 << k;
  return c;
}

int PIXEL(const std::vector<uint8_t> &screen, int x, int y) {
  return screen[size_t(y) * 320 + size_t(x)];
}

std::vector<uint8_t> SCREEN() {
  std::vector<uint8_t> s(320 * 200);
  for (int y = 0; y < 200; y++)
    for (int x = 0; x < 320; x++) s[size_t(y) * 320 + size_t(x)] = uint8_t(PIXEL(x, y));
  return s;
}

void PATTERN() {
  for (int k = 0; k < 4; k++)
    for (int i = 0; i < 8000; i++) PC::EGAPLANES[k][i] = uint8_t(i * (k + 3) + (i / 40) * 7 + k);
}

std::string TEXTAT(const std::vector<uint8_t> &screen, int x, int y, int cells, int fg, int bg) {
  return HARNESS::READCELLS(screen, x, y, cells, fg, bg, MINIGRX::FONT);
}

std::string TEXTAT(int x, int y, int cells, int fg, int bg) {
  return TEXTAT(SCREEN(), x, y, cells, fg, bg);
}

bool CENTRED(const std::vector<uint8_t> &screen, int y, const std::string &text, int fg, int bg) {
  return TEXTAT(screen, CENTERX(int(text.size())), y, int(text.size()), fg, bg) == text;
}

void WRITETEXT(const std::string &name, const std::vector<std::string> &lines) {
  std::ofstream f(name, std::ios::binary);
  for (auto &l : lines) f << l << "\r\n";
}

void REMOVEFILE(const std::string &name) {
  unlink(name.c_str());
}

void SMALLHAND() {
  uint8_t *h = QBUNIT::HANDBUFF;
  std::memset(h, 0, sizeof QBUNIT::HANDBUFF);
  h[0] = 2;
  h[1] = 14;
  for (int r = 0; r < 14; r++) {
    // Two bytes make a row: 0xC0 0x03 marks columns 0, 1, 14 and 15, and 0x3F 0xFC in the second
    // block of 28 bytes marks the 12 between.
    h[2 + 2 * r] = 0xC0;     // black outline on the left
    h[2 + 2 * r + 1] = 0x03; // and on the right
    h[2 + 28 + 2 * r] = 0x3F;
    h[2 + 28 + 2 * r + 1] = 0xFC;
  }
}

void GUIDEFIXTURE::SetUp() {
  // Being static, the folder is made once and shared by the tests of a run, so a file that one
  // changes stays changed for the next.
  static std::string dir = HARNESS::FRESHDISK("guide-unit");
  ASSERT_EQ(chdir(dir.c_str()), 0);
  FEED({});
  PC::HOST::OPT.EGA = true;
  PC::HOST::DISKFAULT = 0;
  MOUSEDRIVER(false);
  QBUNIT::START();
  QBG::INITIALIZE();
  QBG::KEY = 0;
  QBG::PAGE = 0;
  QBG::HS = 0;
  QBG::NUMLINES = -1;
}

} // namespace QBGTEST
