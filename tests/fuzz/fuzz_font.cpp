// The font load over any file: a short file is refused with an IO result, a long one read only for
// its first 1024 bytes; text in any loaded font stays in display memory.
#include "fuzzing.h"

#include "graphics/minigrx.h"
#include "graphics/minigrx_modes.h"

#include <cstdlib>
#include <string>

using namespace MINIGRX;

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  SCRATCHDRIVE("minigrx", {});
  return 0;
}

// The input as the font file, then the input repeated to a font's length, so that the engine
// reaches the drawing with any glyphs without first having to grow an input to 1024 bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size > 4096) size = 4096;
  if (size == 0)
    std::remove("Default.Fnt");
  else
    WRITEINPUT("Default.Fnt", data, size);
  int io = LOADFONT(FONT);
  if ((io == 0) != (size >= 1024)) __builtin_trap();
  if (size == 0) return 0;
  std::vector<uint8_t> tiled(1024 + size % 7);
  for (size_t i = 0; i < tiled.size(); i++) tiled[i] = data[i % size];
  WRITEINPUT("Default.Fnt", tiled.data(), tiled.size());
  if (LOADFONT(FONT) != 0) __builtin_trap();
  std::string all;
  for (int c = 1; c < 256; c++) all += char(c);
  int x = tiled[1] - 128, y = tiled[2] - 60;
  for (int mode : {EGAMODE, CGAMODE}) {
    SETMODE(mode);
    SETCOLOR(tiled[0], tiled[3]);
    PRINT(0, 0, all);
    PRINT(x, y, all);
    CENTER(192, all.substr(0, 40));
  }
  return 0;
}

std::vector<std::vector<uint8_t>> FUZZSEEDS() {
  std::vector<uint8_t> font(1024);
  for (size_t i = 0; i < font.size(); i++) font[i] = uint8_t(i * 13 + 7);
  return {font};
}
