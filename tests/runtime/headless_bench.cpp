// What the headless harness costs in wall time: virtual time on the timeline while a program only
// polls, or waits 5 ms between its polls as the text entry's cursor does, and one snapshot.
#include "runtime/bioskeys.h"
#include "runtime/headless/timeline.h"
#include "runtime/host.h"
#include "runtime/timer.h"
#include "runtime/video.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

using namespace PC::HEADLESS;

namespace {

void NOSOUND(int) {}
void NOFINISH() {}
PC::HOST::BACKEND TIMELINE = {POLL, WAIT, NOSOUND, MILLIS, NOFINISH};
void NOSNAP(const std::string &) {}
void NOEND() {
  std::abort();
}

// The program waits for a key that comes after a wait of MS.
void WAITFORKEY(benchmark::State &state, bool selftimed) {
  PC::HOST::ACTIVE = &TIMELINE;
  int ms = int(state.range(0));
  double virtualus = 0;
  for (auto _ : state) {
    CMD wait, key;
    wait.KIND = C_WAIT;
    wait.A = ms;
    key.KIND = C_KEY;
    key.A = 'q';
    uint64_t start = NOWUS();
    BEGIN({wait, key}, FRONTEND{NOSNAP, NOEND});
    while (!PC::KEYPRESSED())
      if (selftimed) PC::DELAY(5);
    PC::READKEY();
    virtualus += double(NOWUS() - start);
  }
  state.counters["virtual_s_per_s"] =
      benchmark::Counter(virtualus / 1e6, benchmark::Counter::kIsRate);
}

void BM_PollingProgram(benchmark::State &state) {
  WAITFORKEY(state, false);
}
void BM_SelfTimedProgram(benchmark::State &state) {
  WAITFORKEY(state, true);
}

void BM_Snapshot(benchmark::State &state) {
  PC::SETVIDEOMODE(PC::VMODE_EGA);
  uint32_t seed = 1;
  // A screen of detail and flat areas, like a scene with its text.
  for (int k = 0; k < 4; k++)
    for (int i = 0; i < 8000; i++) {
      seed = seed * 1103515245u + 12345u;
      PC::EGAPLANES[k][i] = i < 4000 ? uint8_t(seed >> 16) : uint8_t(i / 40 % 3 ? 0xFF : 0);
    }
  std::string dir = std::filesystem::temp_directory_path() / "qb-snapshot-bench";
  std::filesystem::create_directories(dir);
  for (auto _ : state)
    if (!PC::HOST::WRITESNAPSHOT(dir, "bench")) state.SkipWithError("cannot write");
  std::filesystem::remove_all(dir);
}

} // namespace

BENCHMARK(BM_PollingProgram)->Arg(60 * 1000)->Arg(20 * 60 * 1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SelfTimedProgram)->Arg(60 * 1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Snapshot)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
