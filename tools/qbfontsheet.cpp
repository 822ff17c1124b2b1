// qbfontsheet IN.fnt OUT.png [LINE ...]: a sheet to look at a font: the 128 glyphs in 8 rows of 16,
// each in its own cell, then sample lines of text as the programs set them (40 cells a line),
// white on blue, every pixel drawn 3 x 3.
#include "tools/pngwrite.h"
#include "tools/toolfile.h"

#include <string>
#include <vector>

namespace {

constexpr int SCALE = 3;
constexpr int COLS = 40; // text cells across the screen

struct SHEET {
  int W, H;
  std::vector<uint8_t> RGB;
  void FILL(int X, int Y, int W2, int H2, uint8_t R, uint8_t G, uint8_t B) {
    for (int y = Y; y < Y + H2; y++)
      for (int x = X; x < X + W2; x++) {
        if (x < 0 || y < 0 || x >= W || y >= H) continue;
        uint8_t *p = &RGB[(size_t(y) * W + x) * 3];
        p[0] = R, p[1] = G, p[2] = B;
      }
  }
};

// One glyph at pixel (X, Y) of the screen grid (before scaling): white pixels over what is there.
void DRAWGLYPH(SHEET &S, const std::vector<uint8_t> &FNT, int C, int X, int Y) {
  for (int r = 0; r < 8; r++)
    for (int b = 0; b < 8; b++)
      if (FNT[size_t(C & 127) * 8 + r] & (0x80 >> b))
        S.FILL((X + b) * SCALE, (Y + r) * SCALE, SCALE, SCALE, 255, 255, 255);
}

} // namespace

int main(int argc, char **argv) {
  const char *me = "qbfontsheet";
  if (argc < 3) TOOLFILE::FAIL(me, "usage: qbfontsheet IN.fnt OUT.png [LINE ...]");
  std::string err;
  std::vector<uint8_t> fnt;
  if (!TOOLFILE::READBYTES(argv[1], fnt, err)) TOOLFILE::FAIL(me, err);
  if (fnt.size() < 1024) TOOLFILE::FAIL(me, std::string(argv[1]) + ": fewer than 1024 bytes");
  std::vector<std::string> lines;
  for (int i = 3; i < argc; i++) lines.push_back(argv[i]);
  if (lines.empty())
    lines = {"The quick brown fox jumps over the lazy",
             "dog. THE QUICK BROWN FOX JUMPS OVER THE",
             "LAZY DOG. 0123456789 !\"#$%&'()*+,-./:;<",
             "=>?@[\\]^_`{|}~ Which state is called",
             "the \"Sunshine State\"? (Florida, 1845)",
             std::string("Choose: \x06\x07\x07\x07  Next \x1a  Back \x1b  ") +
                 "\x01\x02\x03\x04\x05"};
  // The glyph table: cells of 8 x 8 with a 2-pixel gap, so that each glyph's own blank column and
  // row can be seen; then the text at the screen's own spacing, 9 pixels a row.
  const int gridw = 16 * 10, gridh = 8 * 10;
  const int textw = COLS * 8, texth = int(lines.size()) * 9;
  SHEET s;
  s.W = (textw + 8) * SCALE;
  s.H = (gridh + texth + 16) * SCALE;
  s.RGB.assign(size_t(s.W) * s.H * 3, 0);
  s.FILL(0, 0, s.W, s.H, 0x55, 0x55, 0x55);
  for (int c = 0; c < 128; c++) {
    int x = 4 + (c % 16) * 10 + (textw - gridw) / 2, y = 4 + (c / 16) * 10;
    s.FILL(x * SCALE, y * SCALE, 8 * SCALE, 8 * SCALE, 0, 0, 0xAA);
    DRAWGLYPH(s, fnt, c, x, y);
  }
  int ty = gridh + 8;
  s.FILL(4 * SCALE, ty * SCALE, textw * SCALE, texth * SCALE, 0, 0, 0xAA);
  for (size_t l = 0; l < lines.size(); l++)
    for (size_t i = 0; i < lines[l].size() && i < size_t(COLS); i++)
      DRAWGLYPH(s, fnt, uint8_t(lines[l][i]), 4 + int(i) * 8, ty + int(l) * 9);
  if (!PNGWRITE::WRITEPNG(argv[2], s.W, s.H, s.RGB, err)) TOOLFILE::FAIL(me, err);
  return 0;
}
