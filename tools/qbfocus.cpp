// qbfocus OUT.pak IN1.png ... IN15.png: the focus puzzle's fifteen one-bit pictures of 152 x 112,
// light pixels set, as its packed picture file.
#include "tools/layout.h"
#include "tools/pakencode.h"
#include "tools/palette.h"
#include "tools/pngread.h"
#include "tools/toolfile.h"

namespace {
constexpr size_t FOCUSLIMIT = 16384; // the program reads no more of the file
}

int main(int argc, char **argv) {
  const char *me = "qbfocus";
  if (argc != 2 + LAYOUT::FOCUSPICS)
    TOOLFILE::FAIL(me, "usage: qbfocus OUT.pak IN1.png ... IN15.png (fifteen pictures)");
  std::string err;
  std::vector<std::vector<uint8_t>> pics;
  for (int p = 0; p < LAYOUT::FOCUSPICS; p++) {
    PNGREAD::IMAGE img;
    if (!PNGREAD::READPNGSIZED(argv[2 + p], LAYOUT::FOCUSW, LAYOUT::FOCUSH, img, err))
      TOOLFILE::FAIL(me, err);
    pics.push_back(PALETTE::THRESHOLD(img.RGB));
  }
  std::vector<uint8_t> care;
  std::vector<uint8_t> store = LAYOUT::TOFOCUSSTORE(pics, care);
  std::vector<uint8_t> pak = PAKENCODE::ENCODELINES(store.data(), LAYOUT::FOCUSLINES, care.data());
  if (pak.size() > FOCUSLIMIT)
    TOOLFILE::FAIL(me, "the fifteen pictures pack to " + std::to_string(pak.size()) +
                           " bytes, more than the " + std::to_string(FOCUSLIMIT) +
                           " the program reads; simplify the pictures (larger plain areas)");
  if (!TOOLFILE::WRITEBYTES(argv[1], pak, err)) TOOLFILE::FAIL(me, err);
  return 0;
}
