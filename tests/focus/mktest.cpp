#include "mktest.h"

#include "harness.h"

#include "runtime/bioskeys.h"
#include "runtime/graph.h"

#include <cstring>

namespace MKTEST {

void FEED(const std::vector<int> &keys, std::function<void(double)> onpoll) {
  FEEDHOST::EVENTS events;
  for (int k : keys) events = events + FEEDHOST::KEYS(k);
  // The focus puzzle's questions take each key as soon as the one before is read.
  FEEDHOST::FEED(events, std::move(onpoll), 0);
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

uint8_t GLYPHROW(int c, int r) {
  return c == ' ' ? 0 : uint8_t(c * 7 + r * 31 + 1);
}

void USETESTFONT() {
  for (int c = 32; c < 128; c++)
    for (int r = 0; r < 8; r++) CGAGRX::FONTBITS[(c - 32) * 8 + r] = GLYPHROW(c, r);
}

int PIXEL(int x, int y) {
  return (PC::CGAMEM[(y % 2) * 8192 + (y / 2) * 80 + x / 4] >> (6 - 2 * (x % 4))) & 3;
}

void SETPIXEL(int x, int y, int c) {
  uint8_t &b = PC::CGAMEM[(y % 2) * 8192 + (y / 2) * 80 + x / 4];
  int s = 6 - 2 * (x % 4);
  b = uint8_t((b & ~(3 << s)) | (c & 3) << s);
}

void PATTERN() {
  for (int y = 0; y < 200; y++)
    for (int x = 0; x < 320; x++) SETPIXEL(x, y, (x * 3 + y * 5 + (x / 7) * (y / 3)) & 3);
}

std::vector<uint8_t> SCREEN() {
  std::vector<uint8_t> s(320 * 200);
  for (int y = 0; y < 200; y++)
    for (int x = 0; x < 320; x++) s[size_t(y * 320 + x)] = uint8_t(PIXEL(x, y));
  return s;
}

std::string TEXTAT(int x, int y, int cells, int fg) {
  static uint8_t font[1024];
  for (int c = 0; c < 128; c++)
    for (int r = 0; r < 8; r++) font[8 * c + r] = c < 32 ? 0xFF : GLYPHROW(c, r);
  return HARNESS::READCELLS(SCREEN(), x, y, cells, fg, -1, font);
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
