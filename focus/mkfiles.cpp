// The focus puzzle's data files: the packed screens (.CBF), unpacked into the display memory, and
// the picture file "MKI.Pak" with the fifteen pictures, unpacked into PICSTORE.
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

namespace {

// Only the first 128 records of a data file are read; a shorter file gives what it holds.
int READFILE128(std::string_view NAME, uint8_t *BUF) {
  PC::DOSFILE F;
  PC::CHECKIO(PC::OPENRECORDS(F, NAME));
  int RECORDS = 0, BYTES = 0;
  PC::CHECKIO(PC::BLOCKREAD(F, BUF, 128, RECORDS, &BYTES));
  PC::CHECKIO(PC::CLOSEFILE(F));
  return BYTES;
}

// Writes past the last byte of the screen are dropped.
void PUT(uint8_t *OUT, int O, uint8_t V) {
  if (O >= 0 && O < SCREENSIZE) OUT[O] = V;
}

} // namespace

// The part of the screen the stream does not reach stays black.
void UNPACKCBF(const uint8_t *IN, int LEN, uint8_t *OUT) {
  std::memset(OUT, 0, SCREENSIZE);
  if (LEN > SCREENSIZE) LEN = SCREENSIZE;
  int I = 0, O = 0;
  while (O < SCREENSIZE - 1 && I < LEN) {
    int C = IN[I], N = C & 63;
    switch (C >> 6) {
    case 0: // a run of n + 1
      if (I + 2 > LEN) return;
      for (int K = 0; K <= N; K++) PUT(OUT, O + K, IN[I + 1]);
      I += 2;
      O += N + 1;
      break;
    case 1: // a, b repeated n + 1 times; the last b is left for the next code to overwrite
      if (I + 3 > LEN) return;
      for (int K = 0; K <= N; K++) {
        PUT(OUT, O + 2 * K, IN[I + 1]);
        PUT(OUT, O + 2 * K + 1, IN[I + 2]);
      }
      I += 3;
      O += 2 * N + 1;
      break;
    case 2: { // a long run: the count is n * 256 + the next byte, plus one
      if (I + 3 > LEN) return;
      int COUNT = N * 256 + IN[I + 1];
      for (int K = 0; K <= COUNT; K++) PUT(OUT, O + K, IN[I + 2]);
      I += 3;
      O += COUNT + 1;
      break;
    }
    default: // n literal bytes
      for (int K = 0; K < N && I + 1 + K < LEN; K++) PUT(OUT, O + K, IN[I + 1 + K]);
      I += 1 + N;
      O += N;
      break;
    }
  }
}

void LOADCBF(std::string_view NAME) {
  int BYTES = READFILE128(NAME, PICSTORE);
  UNPACKCBF(PICSTORE, BYTES, SCREENBUFF);
  std::memcpy(PC::CGAMEM, SCREENBUFF, SCREENSIZE);
}

void UNPACKPICS(const uint8_t *IN, int LEN, uint8_t *OUT) {
  PAKRECORDS::DECODELINES(IN, LEN, OUT, PICROWS);
}

void LOADPICS() {
  int BYTES = READFILE128("MKI.Pak", SCREENBUFF);
  UNPACKPICS(SCREENBUFF, BYTES, PICSTORE);
}

} // namespace MK
