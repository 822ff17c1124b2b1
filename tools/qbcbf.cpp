// qbcbf IN.png OUT.cbf: a 320 x 200 screen in the four colours of CGA palette 1 as a CBF file.
#include "tools/cbfencode.h"
#include "tools/layout.h"
#include "tools/palette.h"
#include "tools/pngread.h"
#include "tools/toolfile.h"

// Runs the conversion straight through; FAIL does not return, so each step can rely on the one
// before.
int main(int argc, char **argv) {
  const char *me = "qbcbf";
  if (argc != 3) TOOLFILE::FAIL(me, "usage: qbcbf IN.png OUT.cbf");
  std::string err;
  PNGREAD::IMAGE img;
  if (!PNGREAD::READPNGSIZED(argv[1], LAYOUT::SCREENW, LAYOUT::SCREENH, img, err))
    TOOLFILE::FAIL(me, err);
  // Four table entries limit the result to 0..3, which fits the two bits TOCGAIMAGE gives a pixel.
  std::vector<uint8_t> colours = PALETTE::MAPIMAGE(img.RGB, PALETTE::CGACOLORS, 4);
  std::vector<uint8_t> cbf = CBFENCODE::ENCODECBF(LAYOUT::TOCGAIMAGE(colours));
  // Checked before writing, so an oversized result leaves an existing output file untouched.
  if (cbf.size() > CBFENCODE::CBFLIMIT)
    TOOLFILE::FAIL(me, std::string(argv[1]) + ": packs to " + std::to_string(cbf.size()) +
                           " bytes, more than the " + std::to_string(CBFENCODE::CBFLIMIT) +
                           " the program reads");
  if (!TOOLFILE::WRITEBYTES(argv[2], cbf, err)) TOOLFILE::FAIL(me, err);
  return 0;
}
