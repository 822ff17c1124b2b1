// qbpakview [--cga T0,T1,...,T15] IN.pak OUT.png: a packed picture as the screen shows it, in the
// 16 EGA colours or, with --cga, in the four CGA colours its translation table gives each colour.
// With
// --cga it also says how many colour edges the table loses (neighbouring pixels of different EGA
// colours shown in one CGA colour), counted over the rows the display converts (--rows N, 200 by
// default; the adventure converts 100 rows of its rooms).
#include "tools/palette.h"
#include "tools/pictureview.h"
#include "tools/pngwrite.h"
#include "tools/toolfile.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

int main(int argc, char **argv) {
  const char *me = "qbpakview";
  const char *usage = "usage: qbpakview [--cga T0,...,T15] [--rows N] IN.pak OUT.png";
  uint8_t table[16];
  bool cga = false;
  int rows = 200;
  int a = 1;
  for (; a + 1 < argc && argv[a][0] == '-'; a += 2) {
    if (std::strcmp(argv[a], "--cga") == 0) {
      std::istringstream in(argv[a + 1]);
      std::string item;
      int n = 0;
      while (std::getline(in, item, ',')) {
        if (n == 16 || item.size() != 1 || item[0] < '0' || item[0] > '3')
          TOOLFILE::FAIL(me, "--cga takes 16 CGA colours 0..3, separated by commas");
        table[n++] = uint8_t(item[0] - '0');
      }
      if (n != 16) TOOLFILE::FAIL(me, "--cga takes 16 CGA colours 0..3, separated by commas");
      cga = true;
    } else if (std::strcmp(argv[a], "--rows") == 0) {
      rows = std::atoi(argv[a + 1]);
      if (rows < 1 || rows > 200) TOOLFILE::FAIL(me, "--rows takes 1 to 200");
    } else {
      TOOLFILE::FAIL(me, usage);
    }
  }
  if (argc - a != 2) TOOLFILE::FAIL(me, usage);
  std::string err;
  std::vector<uint8_t> pak;
  if (!TOOLFILE::READBYTES(argv[a], pak, err)) TOOLFILE::FAIL(me, err);
  std::vector<uint8_t> colours = PICTUREVIEW::DECODEPICTURE(pak);
  std::vector<uint8_t> rgb;
  for (size_t i = 0; i < colours.size(); i++) {
    bool shown = !cga || int(i / 320) < rows; // rows the display does not convert stay black
    PALETTE::RGBCOLOR c = !shown ? PALETTE::EGACOLORS[0]
                          : cga  ? PALETTE::CGACOLORS[table[colours[i]]]
                                 : PALETTE::EGACOLORS[colours[i]];
    rgb.insert(rgb.end(), {c.R, c.G, c.B});
  }
  if (!PNGWRITE::WRITEPNG(argv[a + 1], 320, 200, rgb, err)) TOOLFILE::FAIL(me, err);
  if (cga) {
    PICTUREVIEW::EDGECOUNT e = PICTUREVIEW::CGAEDGES(colours, table, rows);
    std::printf("%s: %d colour edges, %d lost on CGA (%.1f%%)\n", argv[a], e.EDGES, e.LOST,
                100 * e.SHARE());
  }
  return 0;
}
