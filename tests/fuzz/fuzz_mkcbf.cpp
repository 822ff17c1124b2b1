// The focus puzzle's CBF screens over any file: the loader reads at most 128 records, the decoder
// writes only the 16384 bytes of the screen and reads only the bytes it was given.
#include "fuzzing.h"

#include "focus/mk.h"
#include "runtime/graph.h"
#include "runtime/video.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  SCRATCHDRIVE("mkcbf", {});
  PC::INITGRAPH();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size > 40000) size = 40000;
  // The stream straight from the input, without slack after it.
  std::unique_ptr<uint8_t[]> in(new uint8_t[size ? size : 1]);
  for (size_t i = 0; i < size; i++) in[i] = data[i];
  MK::UNPACKCBF(in.get(), int(size), MK::SCREENBUFF);
  // And as the file the program reads.
  WRITEINPUT("MKTITLE.CBF", data, size);
  MK::LOADCBF("MKTITLE.CBF");
  return 0;
}

std::vector<std::vector<uint8_t>> FUZZSEEDS() {
  // Each code once: a run, a pair run, a long run, literals; then a stream that fills the screen.
  std::vector<uint8_t> codes = {0x05, 0xAA, 0x43, 0x12, 0x34, 0x81, 0x10, 0x55, 0xC3, 1, 2, 3};
  std::vector<uint8_t> full;
  for (int i = 0; i < 64; i++) full.insert(full.end(), {0xBF, 0xFF, uint8_t(i * 37)});
  return {codes, full, DISKFILE("MKTITLE.CBF"), DISKFILE("MKFRAME.CBF")};
}
