// UNPACK and the CGA conversion over any bytes: never a read past the input or a write past the
// 32040-byte output.
#include "fuzzing.h"

#include "graphics/minigrx.h"
#include "tests/support/testpictures.h"

#include <cstring>
#include <memory>

using namespace MINIGRX;

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  int len = size > 65536 ? 65536 : int(size);
  std::unique_ptr<uint8_t[]> out(new uint8_t[UNPACKSIZE]);
  UNPACK(data, out.get(), len);
  UNPACK(data, BUFF, len);
  if (std::memcmp(out.get(), BUFF, UNPACKSIZE) != 0) __builtin_trap();
  SETMODE(CGAMODE);
  CONVH = len & 1;
  SHOWPAGE(255);
  CONVH = false;
  return 0;
}

std::vector<std::vector<uint8_t>> FUZZSEEDS() {
  std::vector<std::vector<uint8_t>> seeds;
  TESTPICTURES::PLANES p;
  for (int y = 0; y < 200; y++)
    for (int x = 0; x < 320; x++) p.SET(x, y, ((x / 8) ^ (y / 5)) & 15);
  seeds.push_back(TESTPICTURES::PACK(p.BYTES));
  for (int y = 0; y < 200; y++)
    for (int x = 0; x < 320; x++) p.SET(x, y, (x * x + y * 3) % 16);
  seeds.push_back(TESTPICTURES::PACK(p.BYTES));
  return seeds;
}
