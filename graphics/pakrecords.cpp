#include "pakrecords.h"

#include <cstring>

namespace PAKRECORDS {

int DECODELINES(const uint8_t *in, int len, uint8_t *out, int lines) {
  if (lines <= 0) return 0;
  std::memset(out, 0, size_t(lines) * LINEBYTES);
  if (len < 0) len = 0;
  int ip = len < LINEBYTES ? len : LINEBYTES;
  if (ip > 0) std::memcpy(out, in, size_t(ip));
  for (int n = 1; n < lines; n++) {
    if (ip + 2 > len) break;
    unsigned ref = unsigned(in[ip]) | unsigned(in[ip + 1]) << 8;
    ip += 2;
    uint8_t line[LINEBYTES] = {};
    unsigned from = ref & 0x7FFF;
    if (from < unsigned(n)) std::memcpy(line, out + size_t(from) * LINEBYTES, LINEBYTES);
    if (!(ref & 0x8000)) {
      uint8_t mask[5] = {};
      for (int i = 0; i < 5 && ip < len; i++) mask[i] = in[ip++];
      for (int b = 0; b < LINEBYTES; b++) {
        if (!(mask[b >> 3] & (0x80 >> (b & 7)))) continue;
        if (ip >= len) break;
        line[b] = in[ip++];
      }
    }
    std::memcpy(out + size_t(n) * LINEBYTES, line, LINEBYTES);
  }
  return ip;
}

} // namespace PAKRECORDS
