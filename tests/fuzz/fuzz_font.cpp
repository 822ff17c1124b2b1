// The font load over any file: a short file is refused with an IO result, a long one read only for
// its first 1024 bytes; text in any loaded font stays in display memory.
#include "fuzzing.h"

#include "graphics/minigrx.h"
#include "graphics/minigrx_modes.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

using namespace MINIGRX;

static std::string drive;

static void removedrive() {
  std::error_code ec;
  std::filesystem::remove_all(drive, ec);
}

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  char name[] = "/tmp/minigrx-fuzz-XXXXXX";
  if (!mkdtemp(name) || chdir(name) != 0) std::abort();
  drive = name;
  std::atexit(removedrive);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size == 0) {
    std::remove("Default.Fnt");
  } else {
    FILE *f = std::fopen("Default.Fnt", "wb");
    if (!f) std::abort();
    std::fwrite(data, 1, size > 4096 ? 4096 : size, f);
    std::fclose(f);
  }
  int io = LOADFONT(FONT);
  if ((io == 0) != (size >= 1024)) __builtin_trap();
  if (io != 0) return 0;
  std::string all;
  for (int c = 1; c < 256; c++) all += char(c);
  for (int mode : {EGAMODE, CGAMODE}) {
    SETMODE(mode);
    SETCOLOR(data[0], data[size - 1]);
    PRINT(0, 0, all);
    PRINT(data[1] - 128, data[2] - 60, all);
    CENTER(192, all.substr(0, 40));
  }
  return 0;
}

std::vector<std::vector<uint8_t>> FUZZSEEDS() {
  std::vector<uint8_t> font(1024);
  for (size_t i = 0; i < font.size(); i++) font[i] = uint8_t(i * 13 + 7);
  return {font};
}
