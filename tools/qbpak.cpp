// qbpak IN.png OUT.pak: a 320 x 200 picture in the 16 palette colours as a packed picture file.
#include "tools/layout.h"
#include "tools/pakencode.h"
#include "tools/palette.h"
#include "tools/pngread.h"
#include "tools/toolfile.h"

int main(int argc, char **argv) {
  const char *me = "qbpak";
  if (argc != 3) TOOLFILE::FAIL(me, "usage: qbpak IN.png OUT.pak");
  std::string err;
  PNGREAD::IMAGE img;
  if (!PNGREAD::READPNGSIZED(argv[1], LAYOUT::SCREENW, LAYOUT::SCREENH, img, err))
    TOOLFILE::FAIL(me, err);
  // Sixteen entries give numbers 0..15, one bit for each of the four planes that TOPLANES fills.
  std::vector<uint8_t> colours = PALETTE::MAPIMAGE(img.RGB, PALETTE::EGACOLORS, 16);
  std::vector<uint8_t> pak = PAKENCODE::ENCODEPICTURE(LAYOUT::TOPLANES(colours));
  // Packing can enlarge a detailed picture: a line with all 40 bytes changed costs 2 + 5 + 40 = 47
  // bytes, so 799 such lines alone take 37553. Nothing is written in that case.
  if (pak.size() > PAKENCODE::PAKLIMIT)
    TOOLFILE::FAIL(me, std::string(argv[1]) + ": packs to " + std::to_string(pak.size()) +
                           " bytes, more than the " + std::to_string(PAKENCODE::PAKLIMIT) +
                           " the programs load; use larger areas of one colour");
  if (!TOOLFILE::WRITEBYTES(argv[2], pak, err)) TOOLFILE::FAIL(me, err);
  return 0;
}
