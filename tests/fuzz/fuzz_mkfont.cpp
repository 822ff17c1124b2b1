// The focus puzzle's font loader over any file of a font's length or more: only its first 1024
// bytes are read, the glyphs of characters 32 to 127 kept, and text in any font is drawn within
// the CGA display memory, at the edges and past them. A shorter file is the run time's read error,
// which ends the program, so the input is repeated to a font's length first.
#include "fuzzing.h"

#include "focus/cgagrx.h"
#include "runtime/graph.h"

#include <cstring>
#include <string>

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  SCRATCHDRIVE("mk-font", {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size == 0) return 0;
  if (size > 4096) size = 4096;
  std::vector<uint8_t> font(size < 1024 ? 1024 + size % 7 : size);
  for (size_t i = 0; i < font.size(); i++) font[i] = data[i % size];
  WRITEINPUT("Default.Fnt", font.data(), font.size());
  CGAGRX::LOADFONT();
  if (std::memcmp(CGAGRX::FONTBITS, font.data() + 256, CGAGRX::FONTBYTES) != 0) __builtin_trap();
  std::string all;
  for (int c = 1; c < 256; c++) all += char(c);
  int x = font[1] - 128, y = font[2] - 60;
  PC::SETGCOLOR(font[0] & 3);
  CGAGRX::TEXTAT(0, 0, all);
  CGAGRX::TEXTAT(x, y, all);
  CGAGRX::TEXTAT(316, 196, all);
  CGAGRX::CENTERTEXT(192, all.substr(0, 40));
  CGAGRX::CENTERTEXT(y, all);
  return 0;
}

std::vector<std::vector<uint8_t>> FUZZSEEDS() {
  return {DISKFILE("Default.Fnt")};
}
