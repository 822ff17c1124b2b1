/*
 * Draws and reads test screens, both in display memory and as plain images of one colour number
 * per pixel. SETPIXEL, PATTERN and SCREEN work on display memory in its current mode; PICTURE
 * builds an expected image apart from it, and DIFFERENCE names the first pixel where two images
 * part. READCELLS turns pixels back into characters, and TEXTAT, ROWIS, SHOWS and CENTRED all rest
 * on it, using the font that DISKFONT loads once.
 */
#include "testscreen.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

namespace TESTSCREEN {

void SETPIXEL(int x, int y, int c) {
  if (CURRENT() == EGA) {
    // The leftmost pixel is the byte's highest bit: x = 10 is bit 5 of the row's byte 1. Each
    // plane holds one bit of the colour, so colour 5 sets that bit in planes 0 and 2 and clears it
    // in 1 and 3.
    int o = y * PC::EGAROWBYTES + x / 8, bit = 7 - x % 8;
    for (int k = 0; k < 4; k++)
      PC::EGAPLANES[k][o] = uint8_t((PC::EGAPLANES[k][o] & ~(1 << bit)) | (c >> k & 1) << bit);
  } else {
    uint8_t &b = PC::CGAMEM[PC::CGAROW(y) + x / 4];
    // Four pixels share a byte, the leftmost in the top two bits: x = 5 lies in byte 1 with a
    // shift of 4.
    int s = 6 - 2 * (x % 4);
    b = uint8_t((b & ~(3 << s)) | (c & 3) << s);
  }
}

IMAGE SCREEN() {
  IMAGE s(PC::SCREENWIDTH * PC::SCREENHEIGHT);
  for (int y = 0; y < PC::SCREENHEIGHT; y++)
    for (int x = 0; x < PC::SCREENWIDTH; x++)
      s[size_t(y) * PC::SCREENWIDTH + size_t(x)] = uint8_t(PIXEL(x, y));
  return s;
}

void PATTERN() {
  int colours = CURRENT() == EGA ? 16 : 4;
  for (int y = 0; y < PC::SCREENHEIGHT; y++)
    for (int x = 0; x < PC::SCREENWIDTH; x++) SETPIXEL(x, y, PATTERNCOLOUR(x, y, colours));
}

const std::vector<uint8_t> &TESTFONT() {
  static const std::vector<uint8_t> font = [] {
    std::vector<uint8_t> f(1024);
    for (int c = 0; c < 128; c++)
      for (int r = 0; r < 8; r++) f[size_t(8 * c + r)] = GLYPHROW(c, r);
    return f;
  }();
  return font;
}

const std::vector<uint8_t> &DISKFONT() {
  static const std::vector<uint8_t> font = [] {
    std::ifstream f(std::string(QB_DISK_DIR) + "/Default.Fnt", std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    // A short file counts as no font at all, so callers need to handle only a full table or an
    // empty one.
    if (bytes.size() < 1024) bytes.clear();
    return bytes;
  }();
  return font;
}

std::string READCELLS(const IMAGE &screen, int x, int y, int cells, int fg, int bg,
                      const std::vector<uint8_t> &font) {
  // A missing snapshot or font reads as all '?' instead of running past the data. The max keeps a
  // negative count from turning into a huge length.
  if (screen.size() != size_t(PC::SCREENWIDTH * PC::SCREENHEIGHT) || font.size() < 1024)
    return std::string(size_t(std::max(cells, 0)), '?');
  std::string out;
  for (int c = 0; c < cells; c++) {
    uint8_t cell[8];
    // Turns false when a pixel is neither the text colour nor the wanted background; the cell is
    // then '?' whatever its shape.
    bool clean = true;
    for (int r = 0; r < 8; r++) {
      uint8_t b = 0;
      for (int i = 0; i < 8; i++) {
        int p = PIXEL(screen, x + 8 * c + i, y + r);
        if (p == fg)
          b |= uint8_t(0x80 >> i);
        else if (bg != ANYBG && p != bg)
          clean = false;
      }
      cell[r] = b;
    }
    char found = '?';
    for (int i = 0; i < 128 && clean; i++) {
      // Starts at the space and wraps round: i = 0 tries 32, i = 95 tries 127, and i = 96 goes on
      // with code 0.
      int ch = (i + 32) % 128;
      if (std::memcmp(font.data() + 8 * ch, cell, 8) == 0) {
        found = char(ch);
        break;
      }
    }
    out += found;
  }
  return out;
}

std::string TEXTAT(const IMAGE &screen, int x, int y, int cells, int fg, int bg) {
  return READCELLS(screen, x, y, cells, fg, bg, DISKFONT());
}

std::string TEXTAT(int x, int y, int cells, int fg, int bg) {
  return TEXTAT(SCREEN(), x, y, cells, fg, bg);
}

bool ROWIS(const IMAGE &screen, int x, int y, const std::string &text, int fg, int bg) {
  // The cells left in the row: from x = 40 there are 35, so a text of 3 characters must be
  // followed by 32 blanks.
  int cells = (PC::SCREENWIDTH - x) / 8;
  if (int(text.size()) > cells) return false;
  return TEXTAT(screen, x, y, cells, fg, bg) ==
         text + std::string(size_t(cells) - text.size(), ' ');
}

bool SHOWS(const IMAGE &screen, const std::string &text, int fg) {
  int n = int(text.size());
  // Tries each pixel row but only every eighth column, so text off the 8-pixel grid is not found.
  // An empty text is found at once.
  for (int y = 0; y + 8 <= PC::SCREENHEIGHT; y++)
    for (int x = 0; x + 8 * n <= PC::SCREENWIDTH; x += 8)
      if (TEXTAT(screen, x, y, n, fg) == text) return true;
  return false;
}

::testing::AssertionResult CENTRED(const IMAGE &screen, int y, const std::string &text, int fg,
                                   int bg, DISPLAY mode) {
  int n = int(text.size());
  std::string there = TEXTAT(screen, CENTERX(n, mode), y, n, fg, bg);
  if (there == text) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "row " << y << " reads \"" << there << "\", not \"" << text << "\"";
}

void PICTURE::BAR(int x1, int y1, int x2, int y2, int c) {
  // The corners may come in any order and both ends are filled: x from 3 to 1 paints three pixels.
  // Nothing is clipped, so they must lie on the screen.
  for (int y = std::min(y1, y2); y <= std::max(y1, y2); y++)
    for (int x = std::min(x1, x2); x <= std::max(x1, x2); x++) AT(x, y) = uint8_t(c);
}

void PICTURE::RECTANGLE(int x1, int y1, int x2, int y2, int c) {
  BAR(x1, y1, x2, y1, c);
  BAR(x1, y2, x2, y2, c);
  BAR(x1, y1, x1, y2, c);
  BAR(x2, y1, x2, y2, c);
}

void PICTURE::XBAR(int x1, int y1, int x2, int y2) {
  // Flipping all bits of the colour turns 4 into 11 in EGA and 1 into 2 in CGA; a second call
  // restores the picture.
  for (int y = std::min(y1, y2); y <= std::max(y1, y2); y++)
    for (int x = std::min(x1, x2); x <= std::max(x1, x2); x++) AT(x, y) ^= MODE == EGA ? 15 : 3;
}

void PICTURE::PRINT(int x, int y, const std::string &t, int fg, int bg) {
  const std::vector<uint8_t> &font = DISKFONT();
  // x = 13 becomes 8 in EGA and 12 in CGA.
  x -= x % (MODE == EGA ? 8 : 4);
  for (size_t i = 0; i < t.size(); i++)
    for (int r = 0; r < 8; r++)
      for (int b = 0; b < 8; b++) {
        // Codes wrap to the font's 128 glyphs. With no font loaded, at() throws.
        bool set = font.at(size_t(t[i] & 127) * 8 + size_t(r)) & (0x80 >> b);
        AT(x + 8 * int(i) + b, y + r) = uint8_t(set ? fg : bg);
      }
}

void PICTURE::ICON(int x, int y, const std::vector<uint8_t> &icon) {
  // The first two bytes are the width in bytes and the height, followed by two masks of w * h
  // bytes. For 2 by 16 the second mask starts at byte 34. A pixel set in both ends up white, and
  // one set in neither keeps its colour.
  int w = icon[0], h = icon[1];
  for (int pass = 0; pass < 2; pass++)
    for (int r = 0; r < h; r++)
      for (int b = 0; b < 8 * w; b++)
        if (icon[size_t(2 + pass * w * h + r * w + b / 8)] & (0x80 >> (b % 8)))
          AT(x + b, y + r) = uint8_t(pass == 0 ? 0 : MODE == EGA ? 15 : 3);
}

PICTURE PATTERNPICTURE(DISPLAY mode) {
  PICTURE p;
  p.MODE = mode;
  for (int y = 0; y < PC::SCREENHEIGHT; y++)
    for (int x = 0; x < PC::SCREENWIDTH; x++)
      p.AT(x, y) = uint8_t(PATTERNCOLOUR(x, y, mode == EGA ? 16 : 4));
  return p;
}

std::string DIFFERENCE(const IMAGE &got, const IMAGE &want) {
  // An empty snapshot is reported here as 0 pixels.
  if (got.size() != want.size()) return "no screen (" + std::to_string(got.size()) + " pixels)";
  for (size_t i = 0; i < got.size(); i++)
    if (got[i] != want[i]) {
      std::ostringstream s;
      s << "(" << i % PC::SCREENWIDTH << ", " << i / PC::SCREENWIDTH << "): got " << int(got[i])
        << ", want " << int(want[i]);
      return s.str();
    }
  return "";
}

} // namespace TESTSCREEN
