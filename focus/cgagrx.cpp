// CGAGRX: the focus puzzle's screen unit, writing straight into the CGA display memory: boxes, text
// in the disk's font, numbers as text, and the fastest key repeat.
#include "focus/cgagrx.h"

#include "runtime/bioskeys.h"
#include "runtime/dosfile.h"
#include "runtime/graph.h"
#include "runtime/process.h"
#include "runtime/speech.h"
#include "runtime/video.h"

namespace CGAGRX {

uint8_t FONTBITS[FONTBYTES];

namespace {

// Pixels set in M take the colour byte K, the others keep what the screen holds.
void MASKWRITE(int A, uint8_t M, uint8_t K) {
  if (A < 0 || A >= PC::CGAMEMBYTES) return;
  PC::CGAMEM[A] = uint8_t((PC::CGAMEM[A] & ~M) | (M & K));
}

} // namespace

void FASTKEYS() {
  PC::SETTYPEMATIC(0);
}

void LOADFONT() {
  static uint8_t RAW[1024];
  PC::DOSFILE F;
  PC::CHECKIO(PC::OPENRECORDS(F, "Default.fnt"));
  int RECORDS = 0;
  PC::CHECKIO(PC::BLOCKREAD(F, RAW, 8, RECORDS));
  PC::CHECKIO(PC::CLOSEFILE(F));
  // The font is read as eight whole records; fewer is the run time's read error.
  if (RECORDS < 8) PC::RUNERROR(PC::IO_READERROR);
  // Glyphs start 32 characters of 8 bytes into the file, so index 0 is the blank, matching the C -
  // 32 in TEXTAT.
  for (int I = 0; I < FONTBYTES; I++) FONTBITS[I] = RAW[256 + I];
}

void START() {
  FASTKEYS();
  LOADFONT();
}

void FILLBOX(int X1, int Y1, int X2, int Y2, int C) {
  if (X1 > X2) {
    int T = X1;
    X1 = X2;
    X2 = T;
  }
  if (Y1 > Y2) {
    int T = Y1;
    Y1 = Y2;
    Y2 = T;
  }
  if (X1 < 0) X1 = 0;
  if (X2 > PC::MAXX) X2 = PC::MAXX;
  if (Y1 < 0) Y1 = 0;
  if (Y2 > PC::MAXY) Y2 = PC::MAXY;
  if (X1 > X2 || Y1 > Y2) return;
  static const uint8_t PIXMASK[4] = {0xC0, 0x30, 0x0C, 0x03};
  // 85 is 01010101, so colour 2 becomes 10101010, the same pixel four times.
  uint8_t K = uint8_t((C & 3) * 85);
  for (int Y = Y1; Y <= Y2; Y++) {
    int ROW = PC::CGAROW(Y);
    // The edge masks need FIRST and LAST to be different bytes, which more than 12 pixels ensure.
    // With X1 = 5 the first mask is 0x3F and spares pixel 4.
    if (X2 - X1 > 11) {
      int FIRST = X1 / 4, LAST = X2 / 4;
      MASKWRITE(ROW + FIRST, uint8_t(0xFF >> (2 * (X1 % 4))), K);
      for (int B = FIRST + 1; B < LAST; B++) PC::CGAMEM[ROW + B] = K;
      MASKWRITE(ROW + LAST, uint8_t(0xFF << (6 - 2 * (X2 % 4))), K);
    } else {
      for (int X = X1; X <= X2; X++) MASKWRITE(ROW + X / 4, PIXMASK[X % 4], K);
    }
  }
}

namespace {

// Four font bits widened to four 2-bit pixels.
uint8_t WIDEN(int NIBBLE) {
  uint8_t M = 0;
  for (int I = 0; I < 4; I++)
    if (NIBBLE & (8 >> I)) M = uint8_t(M | (0xC0 >> (2 * I)));
  return M;
}

} // namespace

void TEXTAT(int X, int Y, std::string_view S) {
  if (S.empty() || X < 0 || Y < 0) return;
  uint8_t K = uint8_t(PC::GETGCOLOR() * 85);
  int A = PC::CGAROW(Y) + X / 4;
  for (char CH : S) {
    uint8_t C = uint8_t(CH);
    if (C == PC::CH_ENTER) continue;
    if (C >= 32 && C <= 127) {
      const uint8_t *GLYPH = FONTBITS + 8 * (C - 32);
      int DEST = A;
      for (int R = 0; R < 8; R++) {
        MASKWRITE(DEST, WIDEN(GLYPH[R] >> 4), K);
        MASKWRITE(DEST + 1, WIDEN(GLYPH[R] & 15), K);
        DEST += PC::CGANEXTROW(Y + R);
      }
    }
    A += 2;
  }
  PC::SPEECHTEXT(X, Y, S);
}

void CENTERTEXT(int Y, std::string_view S) {
  // Over 40 characters X turns negative and TEXTAT draws nothing.
  TEXTAT(160 - 4 * int(S.size()), Y, S);
}

PC::STR12 NUMSTR(int N) {
  return PC::STR(N);
}

} // namespace CGAGRX
