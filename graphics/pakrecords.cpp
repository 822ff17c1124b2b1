/*
 * Rebuilds a picture in line order, since each record starts from a line already in the output;
 * clearing the output first lets short input stop early.
 */
#include "pakrecords.h"

#include <cstring>

namespace PAKRECORDS {

int DECODELINES(const uint8_t *IN, int LEN, uint8_t *OUT, int LINES) {
  if (LINES <= 0) return 0;
  std::memset(OUT, 0, size_t(LINES) * LINEBYTES);
  if (LEN < 0) LEN = 0;
  int IP = LEN < LINEBYTES ? LEN : LINEBYTES;
  if (IP > 0) std::memcpy(OUT, IN, size_t(IP));
  for (int N = 1; N < LINES; N++) {
    if (IP + 2 > LEN) break;
    unsigned REF = unsigned(IN[IP]) | unsigned(IN[IP + 1]) << 8;
    IP += 2;
    uint8_t LINE[LINEBYTES] = {};
    unsigned FROM = REF & 0x7FFF;
    if (FROM < unsigned(N)) std::memcpy(LINE, OUT + size_t(FROM) * LINEBYTES, LINEBYTES);
    if (!(REF & 0x8000)) {
      uint8_t MASK[5] = {};
      for (int I = 0; I < 5 && IP < LEN; I++) MASK[I] = IN[IP++];
      for (int B = 0; B < LINEBYTES; B++) {
        if (!(MASK[B >> 3] & (0x80 >> (B & 7)))) continue;
        if (IP >= LEN) break;
        LINE[B] = IN[IP++];
      }
    }
    std::memcpy(OUT + size_t(N) * LINEBYTES, LINE, LINEBYTES);
  }
  return IP;
}

} // namespace PAKRECORDS
