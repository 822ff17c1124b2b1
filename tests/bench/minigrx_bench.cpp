// What showing a picture costs on the CGA display: UNPACK into BUFF and SHOWPAGE(255), against a
// plain copy of the 16384 bytes the conversion writes.
#include "graphics/minigrx.h"
#include "tests/support/testpictures.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

using namespace MINIGRX;

// Two full pictures: 0 has detail in every byte, so that nearly every record changes every byte
// (the worst case); 1 is drawn like the suite's scenes, flat areas, outlines and a band of detail.
static std::vector<uint8_t> FULLPICTURE(int kind) {
  TESTPICTURES::PLANES p;
  for (int y = 0; y < 200; y++)
    for (int x = 0; x < 320; x++) {
      int c = (x / 6 + y / 4 + (x * y) / 97) & 15;
      if (kind == 1) {
        c = y < 80 ? 9 : y < 140 ? 2 : 6;
        if ((x - 160) * (x - 160) + (y - 60) * (y - 60) < 900) c = 14;
        if (x > 40 && x < 120 && y > 90 && y < 170) c = (x == 41 || x == 119 || y == 91) ? 0 : 12;
        if (y >= 176 && y < 186) c = (x / 3 + y) & 15;
      }
      p.SET(x, y, c);
    }
  return TESTPICTURES::PACK(p.BYTES);
}

static void BM_UnpackShowpageCga(benchmark::State &state) {
  const std::vector<uint8_t> packed = FULLPICTURE(int(state.range(0)));
  RESETCGATRANSFER();
  SETMODE(CGAMODE);
  for (auto _ : state) {
    UNPACK(packed.data(), BUFF, int(packed.size()));
    SHOWPAGE(255);
    benchmark::ClobberMemory();
  }
  state.counters["packed_bytes"] = double(packed.size());
}
BENCHMARK(BM_UnpackShowpageCga)->Arg(0)->Arg(1);

static void BM_ShowpageCgaOnly(benchmark::State &state) {
  const std::vector<uint8_t> packed = FULLPICTURE(0);
  RESETCGATRANSFER();
  SETMODE(CGAMODE);
  UNPACK(packed.data(), BUFF, int(packed.size()));
  for (auto _ : state) {
    SHOWPAGE(255);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ShowpageCgaOnly);

static void BM_Memcpy16384(benchmark::State &state) {
  static uint8_t from[16384], to[16384];
  for (int i = 0; i < 16384; i++) from[i] = uint8_t(i * 7);
  for (auto _ : state) {
    std::memcpy(to, from, sizeof to);
    benchmark::DoNotOptimize(to);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Memcpy16384);

BENCHMARK_MAIN();
