// The focus puzzle's picture file over any data: unpacked into the 808 rows of the picture store
// and the puzzles drawn at the focus levels, all within the store and display memory.
#include "fuzzing.h"

#include "focus/mk.h"
#include "runtime/graph.h"
#include "runtime/video.h"

#include <memory>

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  PC::INITGRAPH();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size > 40000) size = 40000;
  std::unique_ptr<uint8_t[]> in(new uint8_t[size ? size : 1]);
  for (size_t i = 0; i < size; i++) in[i] = data[i];
  MK::UNPACKPICS(in.get(), int(size), MK::PICSTORE);
  // Every picture sharp, which reads all of the store, and one at every level.
  for (int p = 0; p < MK::PUZZLES; p++) MK::DRAWFOCUS(44, 44, 0, p);
  for (int level = 1; level <= 6; level++) MK::DRAWFOCUS(44, 44, level, int(size % MK::PUZZLES));
  return 0;
}

std::vector<std::vector<uint8_t>> FUZZSEEDS() {
  // Lines of the shared line format: a record of 40 bytes as they stand, then damaged ones.
  std::vector<uint8_t> rows;
  for (int r = 0; r < 20; r++)
    for (int i = 0; i < 41; i++) rows.push_back(uint8_t(r * 7 + i * 13));
  return {rows, DISKFILE("MKI.Pak")};
}
