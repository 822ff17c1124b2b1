// PUTICON over a hostile icon buffer at any position: only the buffer's bytes are read and only
// display memory is written.
#include "fuzzing.h"

#include "graphics/minigrx.h"

#include <memory>

using namespace MINIGRX;

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  return 0;
}

// The first four bytes place the icon (also off the screen); the rest is the icon buffer.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 4) return 0;
  int x = int(data[0] | data[1] << 8) % 1000 - 400, y = int(data[2] | data[3] << 8) % 700 - 300;
  int len = size - 4 > 65536 ? 65536 : int(size - 4);
  std::unique_ptr<uint8_t[]> icon(new uint8_t[size_t(len ? len : 1)]);
  for (int i = 0; i < len; i++) icon[size_t(i)] = data[4 + i];
  for (int mode : {EGAMODE, CGAMODE}) {
    SETMODE(mode);
    PUTICON(x, y, icon.get(), len);
  }
  return 0;
}

std::vector<std::vector<uint8_t>> FUZZSEEDS() {
  // The Hand's size: 3 bytes by 13 rows, at (150, 90); and a strip at the right edge.
  std::vector<uint8_t> hand = {550 & 255, 550 >> 8, 390 & 255, 390 >> 8, 3, 13};
  for (int i = 0; i < 2 * 39; i++) hand.push_back(uint8_t(i * 37));
  std::vector<uint8_t> edge = {0xBF, 0x02, 0xF3, 0x01, 2, 1, 0xF0, 0x0F, 0x0F, 0xF0};
  return {hand, edge};
}
