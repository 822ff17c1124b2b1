// What a word search over all 150 entries costs: the disk check and the read of each of the six
// entry files, and the pairs of lines searched. The whole search runs through WORDSEARCH with its
// keys fed on the virtual clock, from a copy of the disk; the second measure is the six files'
// disk checks and reads alone, the third one disk check.
#include "feed.h"
#include "harness.h"
#include "runtime/host.h"
#include "states/kivad.h"
#include "suite/qbunit.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

namespace {

void START() {
  static bool started = false;
  if (started) return;
  started = true;
  std::string dir = HARNESS::FRESHDISK("wordsearch-bench");
  if (chdir(dir.c_str()) != 0) std::abort();
  FEEDHOST::FEED({});
  PC::HOST::OPT.EGA = true;
  QBUNIT::START();
  KIV::INITIALIZE();
}

FEEDHOST::EVENTS SEARCHKEYS() {
  return FEEDHOST::TYPE("MARDI GRAS") + FEEDHOST::KEYS(PC::HOST::HK_ENTER) +
         FEEDHOST::KEYS(PC::HOST::HK_ENTER);
}

void BM_WordSearchAllEntries(benchmark::State &state) {
  START();
  KIV::CLEARLIST();
  for (auto _ : state) {
    KIV::CURTEXT = "";
    FEEDHOST::FEED(SEARCHKEYS());
    if (!FEEDHOST::RUNS(KIV::WORDSEARCH)) state.SkipWithError("the search starved");
  }
  if (KIV::NUME() != 2) state.SkipWithError("MARDI GRAS is in two entries");
}
BENCHMARK(BM_WordSearchAllEntries)->Unit(benchmark::kMillisecond);

void BM_LoadSixEntryFiles(benchmark::State &state) {
  START();
  for (auto _ : state)
    for (int n = 1; n <= 150; n += 25) {
      KIV::CURTEXT = "";
      KIV::LOADTEXT(KIV::ENTRYFILE(n));
    }
}
BENCHMARK(BM_LoadSixEntryFiles)->Unit(benchmark::kMillisecond);

void BM_DiskCheck(benchmark::State &state) {
  START();
  for (auto _ : state) benchmark::DoNotOptimize(QBUNIT::CHECKDISK("KIVPast1.TXT"));
}
BENCHMARK(BM_DiskCheck)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
