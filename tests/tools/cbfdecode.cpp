/*
 * Expands run, pair and literal codes into a fixed-size buffer. A code's top two bits pick its
 * kind and the low six give its count; a code whose bytes are cut off writes nothing, and its own
 * position is returned.
 */
#include "cbfdecode.h"

namespace CBFDECODE {

int DECODE(const std::vector<uint8_t> &STREAM, std::vector<uint8_t> &OUT, int READ) {
  const int N = 16384;
  OUT.resize(N);
  int len = int(STREAM.size()) < READ ? int(STREAM.size()) : READ;
  int i = 0, o = 0;
  auto put = [&](int at, uint8_t v) {
    if (at < N) OUT[at] = v;
  };
  while (o < N - 1 && i < len) {
    int c = STREAM[i], n = c & 63;
    switch (c >> 6) {
    case 0:
      if (i + 1 >= len) return i;
      for (int k = 0; k <= n; k++) put(o + k, STREAM[i + 1]);
      i += 2, o += n + 1;
      break;
    case 1:
      if (i + 2 >= len) return i;
      for (int k = 0; k <= n; k++) put(o + 2 * k, STREAM[i + 1]), put(o + 2 * k + 1, STREAM[i + 2]);
      // For n = 2 six bytes are written but the position moves five, so a following code
      // overwrites the sixth.
      i += 3, o += 2 * n + 1;
      break;
    case 2: {
      if (i + 2 >= len) return i;
      int count = n * 256 + STREAM[i + 1];
      for (int k = 0; k <= count; k++) put(o + k, STREAM[i + 2]);
      i += 3, o += count + 1;
      break;
    }
    default:
      if (i + n >= len) return i;
      for (int k = 0; k < n; k++) put(o + k, STREAM[i + 1 + k]);
      i += 1 + n, o += n;
    }
  }
  return i;
}

} // namespace CBFDECODE
