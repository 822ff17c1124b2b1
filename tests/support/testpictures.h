// Pictures for the tests, the fuzz drivers, the benchmark and the demo: the four planes of a
// 16-colour picture, and a packer of its own for the suite's packed format (the decoder's tests
// do not lean on the build's encoder).
#pragma once

#include "runtime/video.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace TESTPICTURES {

// A 16-colour picture as four planes of 8000 bytes, planes one after the other.
struct PLANES {
  uint8_t BYTES[4 * PC::EGAPLANEBYTES] = {};
  void SET(int x, int y, int c) {
    int o = y * PC::EGAROWBYTES + x / 8;
    uint8_t bit = uint8_t(0x80 >> (x % 8));
    for (int k = 0; k < 4; k++) {
      if (c >> k & 1)
        BYTES[PC::EGAPLANEBYTES * k + o] |= bit;
      else
        BYTES[PC::EGAPLANEBYTES * k + o] &= uint8_t(~bit);
    }
  }
};

// Packs the 800 plane lines (and line 800 as a copy of line 0): an identical earlier line as a
// 2-byte copy, otherwise the earlier line with the fewest differing bytes and its changes.
inline std::vector<uint8_t> PACK(const uint8_t *picture) {
  std::vector<uint8_t> out(picture, picture + 40);
  auto line = [&](int n) { return n < 800 ? picture + 40 * n : picture; };
  for (int n = 1; n <= 800; n++) {
    const uint8_t *l = line(n);
    int best = 0, bestdiff = 41;
    for (int r = 0; r < n && bestdiff > 0; r++) {
      const uint8_t *o = line(r);
      int diff = 0;
      for (int b = 0; b < 40 && diff < bestdiff; b++) diff += l[b] != o[b];
      if (diff < bestdiff) best = r, bestdiff = diff;
    }
    if (bestdiff == 0) {
      out.push_back(uint8_t(best));
      out.push_back(uint8_t(best >> 8 | 0x80));
      continue;
    }
    out.push_back(uint8_t(best));
    out.push_back(uint8_t(best >> 8));
    const uint8_t *o = line(best);
    uint8_t mask[5] = {};
    for (int b = 0; b < 40; b++)
      if (l[b] != o[b]) mask[b / 8] |= uint8_t(0x80 >> (b % 8));
    out.insert(out.end(), mask, mask + 5);
    for (int b = 0; b < 40; b++)
      if (l[b] != o[b]) out.push_back(l[b]);
  }
  return out;
}

} // namespace TESTPICTURES
