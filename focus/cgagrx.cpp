#include "focus/cgagrx.h"

#include "runtime/bioskeys.h"
#include "runtime/dosfile.h"
#include "runtime/graph.h"
#include "runtime/process.h"
#include "runtime/video.h"

namespace CGAGRX {

uint8_t FONTBITS[FONTBYTES];


// Pixels set in M take the colour byte K, the others keep what the screen holds.
static void MASKWRITE(int A, uint8_t M, uint8_t K) {
  if (A < 0 || A >= PC::CGAMEMBYTES) return;
  PC::CGAMEM[A] = uint8_t((PC::CGAMEM[A] & ~M) | (M & K));
}

void FASTKEYS() {
  PC::SETTYPEMATIC(0);
}

void LOADFONT() {
  static uint8_t raw[1024];
  PC::DOSFILE f;
  PC::CHECKIO(PC::OPENRECORDS(f, "Default.fnt"));
  int records = 0;
  PC::CHECKIO(PC::BLOCKREAD(f, raw, 8, records));
  PC::CHECKIO(PC::CLOSEFILE(f));
  // The font is read as eight whole records; fewer is the run time's read error.
  if (records < 8) PC::RUNERROR(PC::IO_READERROR);
  for (int i = 0; i < FONTBYTES; i++) FONTBITS[i] = raw[256 + i];
}

void START() {
  FASTKEYS();
  LOADFONT();
}

void FILLBOX(int X1, int Y1, int X2, int Y2, int C) {
  if (X1 > X2) {
    int t = X1;
    X1 = X2;
    X2 = t;
  }
  if (Y1 > Y2) {
    int t = Y1;
    Y1 = Y2;
    Y2 = t;
  }
  if (X1 < 0) X1 = 0;
  if (X2 > PC::MAXX) X2 = PC::MAXX;
  if (Y1 < 0) Y1 = 0;
  if (Y2 > PC::MAXY) Y2 = PC::MAXY;
  if (X1 > X2 || Y1 > Y2) return;
  static const uint8_t PIXMASK[4] = {0xC0, 0x30, 0x0C, 0x03};
  uint8_t K = uint8_t((C & 3) * 85);
  for (int Y = Y1; Y <= Y2; Y++) {
    int row = PC::CGAROW(Y);
    if (X2 - X1 > 11) {
      int first = X1 / 4, last = X2 / 4;
      MASKWRITE(row + first, uint8_t(0xFF >> (2 * (X1 % 4))), K);
      for (int b = first + 1; b < last; b++) PC::CGAMEM[row + b] = K;
      MASKWRITE(row + last, uint8_t(0xFF << (6 - 2 * (X2 % 4))), K);
    } else {
      for (int X = X1; X <= X2; X++) MASKWRITE(row + X / 4, PIXMASK[X % 4], K);
    }
  }
}

// Four font bits widened to four 2-bit pixels.
static uint8_t WIDEN(int nibble) {
  uint8_t m = 0;
  for (int i = 0; i < 4; i++)
    if (nibble & (8 >> i)) m = uint8_t(m | (0xC0 >> (2 * i)));
  return m;
}

void TEXTAT(int X, int Y, std::string_view S) {
  if (S.empty() || X < 0 || Y < 0) return;
  uint8_t K = uint8_t(PC::GETGCOLOR() * 85);
  int A = PC::CGAROW(Y) + X / 4;
  for (char ch : S) {
    uint8_t c = uint8_t(ch);
    if (c == 13) continue;
    if (c >= 32 && c <= 127) {
      const uint8_t *glyph = FONTBITS + 8 * (c - 32);
      int a = A;
      for (int r = 0; r < 8; r++) {
        MASKWRITE(a, WIDEN(glyph[r] >> 4), K);
        MASKWRITE(a + 1, WIDEN(glyph[r] & 15), K);
        a += PC::CGANEXTROW(Y + r);
      }
    }
    A += 2;
  }
}

void CENTERTEXT(int Y, std::string_view S) {
  TEXTAT(160 - 4 * int(S.size()), Y, S);
}

PC::STR12 NUMSTR(int N) {
  return PC::STR(N);
}

} // namespace CGAGRX
