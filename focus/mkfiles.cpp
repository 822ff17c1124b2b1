#include "focus/mk.h"

#include "graphics/pakrecords.h"
#include "runtime/dosfile.h"
#include "runtime/process.h"
#include "runtime/video.h"

#include <cstring>

namespace MK {

uint8_t PICSTORE[PICSTORESIZE];
uint8_t SCREENBUFF[SCREENSIZE];

// The rows of "MKI.Pak": fifteen pictures of 2150 bytes and a little over, as 40-byte rows.
constexpr int PICROWS = PICSTORESIZE / PAKRECORDS::LINEBYTES;

// Only the first 128 records of a data file are read; a shorter file gives what it holds.
static int READFILE128(std::string_view NAME, uint8_t *BUF) {
  PC::DOSFILE f;
  PC::CHECKIO(PC::OPENRECORDS(f, NAME));
  int records = 0, bytes = 0;
  PC::CHECKIO(PC::BLOCKREAD(f, BUF, 128, records, &bytes));
  PC::CHECKIO(PC::CLOSEFILE(f));
  return bytes;
}

// Writes past the last byte of the screen are dropped.
static void PUT(uint8_t *OUT, int O, uint8_t V) {
  if (O >= 0 && O < SCREENSIZE) OUT[O] = V;
}

// The part of the screen the stream does not reach stays black.
void UNPACKCBF(const uint8_t *IN, int LEN, uint8_t *OUT) {
  std::memset(OUT, 0, SCREENSIZE);
  if (LEN > SCREENSIZE) LEN = SCREENSIZE;
  int I = 0, O = 0;
  while (O < SCREENSIZE - 1 && I < LEN) {
    int c = IN[I], n = c & 63;
    switch (c >> 6) {
    case 0: // a run of n + 1
      if (I + 2 > LEN) return;
      for (int k = 0; k <= n; k++) PUT(OUT, O + k, IN[I + 1]);
      I += 2;
      O += n + 1;
      break;
    case 1: // a, b repeated n + 1 times; the last b is left for the next code to overwrite
      if (I + 3 > LEN) return;
      for (int k = 0; k <= n; k++) {
        PUT(OUT, O + 2 * k, IN[I + 1]);
        PUT(OUT, O + 2 * k + 1, IN[I + 2]);
      }
      I += 3;
      O += 2 * n + 1;
      break;
    case 2: { // a long run: the count is n * 256 + the next byte, plus one
      if (I + 3 > LEN) return;
      int count = n * 256 + IN[I + 1];
      for (int k = 0; k <= count; k++) PUT(OUT, O + k, IN[I + 2]);
      I += 3;
      O += count + 1;
      break;
    }
    default: // n literal bytes
      for (int k = 0; k < n && I + 1 + k < LEN; k++) PUT(OUT, O + k, IN[I + 1 + k]);
      I += 1 + n;
      O += n;
      break;
    }
  }
}

void LOADCBF(std::string_view NAME) {
  int bytes = READFILE128(NAME, PICSTORE);
  UNPACKCBF(PICSTORE, bytes, SCREENBUFF);
  std::memcpy(PC::CGAMEM, SCREENBUFF, SCREENSIZE);
}

void UNPACKPICS(const uint8_t *IN, int LEN, uint8_t *OUT) {
  PAKRECORDS::DECODELINES(IN, LEN, OUT, PICROWS);
}

void LOADPICS() {
  int bytes = READFILE128("MKI.Pak", SCREENBUFF);
  UNPACKPICS(SCREENBUFF, bytes, PICSTORE);
}

} // namespace MK
