// From picture to bytes: reading PNGs, the palette mapping and the layouts the programs read.
#include "tools/layout.h"
#include "tools/pakencode.h"
#include "tools/palette.h"
#include "tools/pictureview.h"
#include "tools/pngread.h"

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <unistd.h>

namespace {

TEST(Palette, EveryColourMapsToItselfAndNearColoursToTheNearest) {
  for (int i = 0; i < 16; i++) {
    const PALETTE::RGBCOLOR &c = PALETTE::EGACOLORS[i];
    EXPECT_EQ(PALETTE::NEAREST(PALETTE::EGACOLORS, 16, c.R, c.G, c.B), i);
  }
  for (int i = 0; i < 4; i++) {
    const PALETTE::RGBCOLOR &c = PALETTE::CGACOLORS[i];
    EXPECT_EQ(PALETTE::NEAREST(PALETTE::CGACOLORS, 4, c.R, c.G, c.B), i);
  }
  struct {
    uint8_t R, G, B;
    int EGA, CGA;
  } cases[] = {
      {.R = 0xA0,
       .G = 0x50,
       .B = 0x08,
       .EGA = 6,
       .CGA = 0}, // a slightly-off brown; dark, so black on CGA
      {.R = 0x30,
       .G = 0x30,
       .B = 0xC0,
       .EGA = 1,
       .CGA = 0}, // between blue and light blue, nearer blue
      {.R = 0x60, .G = 0xF0, .B = 0xF8, .EGA = 11, .CGA = 1}, // light cyan
      {.R = 0xF0, .G = 0x60, .B = 0xF0, .EGA = 13, .CGA = 2}, // light magenta
      {.R = 0xF8, .G = 0xF8, .B = 0xF0, .EGA = 15, .CGA = 3}, // near white
      {.R = 0x10, .G = 0x10, .B = 0x10, .EGA = 0, .CGA = 0},
  };
  for (auto &c : cases) {
    EXPECT_EQ(PALETTE::NEAREST(PALETTE::EGACOLORS, 16, c.R, c.G, c.B), c.EGA);
    EXPECT_EQ(PALETTE::NEAREST(PALETTE::CGACOLORS, 4, c.R, c.G, c.B), c.CGA);
  }
}

TEST(Palette, LightMeansLuminanceOf128OrMore) {
  std::vector<uint8_t> rgb = {128, 128, 128, 127, 127, 127, 0, 255, 0, 255, 0, 0, 0, 0, 255};
  // Green alone is light (150), red (76) and blue (29) alone are dark.
  EXPECT_EQ(PALETTE::THRESHOLD(rgb), (std::vector<uint8_t>{1, 0, 1, 0, 0}));
}

TEST(Layout, PixelsLandInTheirPlanesAndRows) {
  std::vector<uint8_t> c(320 * 200, 0);
  c[0] = 1;                // (0, 0) blue: plane 0 only
  c[9 * 320 + 13] = 10;    // (13, 9) light green: planes 1 and 3
  c[199 * 320 + 319] = 15; // bottom right corner, every plane
  std::vector<uint8_t> p = LAYOUT::TOPLANES(c);
  ASSERT_EQ(p.size(), 32000u);
  EXPECT_EQ(p[0], 0x80);
  EXPECT_EQ(p[8000 + 9 * 40 + 1], 0x04);
  EXPECT_EQ(p[24000 + 9 * 40 + 1], 0x04);
  EXPECT_EQ(p[9 * 40 + 1] | p[16000 + 9 * 40 + 1], 0);
  for (int k = 0; k < 4; k++) EXPECT_EQ(p[k * 8000 + 7999], 0x01);
  int set = 0;
  for (uint8_t b : p) set += __builtin_popcount(b);
  EXPECT_EQ(set, 1 + 2 + 4);

  std::vector<uint8_t> q(320 * 200, 0);
  q[0] = 1;               // even row 0 in the first half, leftmost pixel in bits 7-6
  q[1 * 320 + 5] = 2;     // odd row 1 from byte 8192, x 5 in bits 5-4 of byte 1
  q[199 * 320 + 319] = 3; // the last row's last pixel: byte 8192 + 99 * 80 + 79
  std::vector<uint8_t> g = LAYOUT::TOCGAIMAGE(q);
  ASSERT_EQ(g.size(), 16384u);
  EXPECT_EQ(g[0], 0x40);
  EXPECT_EQ(g[8192 + 1], 0x20);
  EXPECT_EQ(g[8192 + 99 * 80 + 79], 0x03);
}

TEST(Layout, FocusPicturesStandAtTheirPlacesInTheStore) {
  std::vector<std::vector<uint8_t>> pics(15, std::vector<uint8_t>(152 * 112, 0));
  for (int p = 0; p < 15; p++) pics[p][p * 152 + 151 - p] = 1; // row p, x 151 - p
  std::vector<uint8_t> care;
  std::vector<uint8_t> store = LAYOUT::TOFOCUSSTORE(pics, care);
  ASSERT_EQ(store.size(), 808u * 40);
  ASSERT_EQ(care.size(), store.size());
  int set = 0;
  for (uint8_t b : store) set += __builtin_popcount(b);
  EXPECT_EQ(set, 15);
  for (int p = 0; p < 15; p++) {
    int x = 151 - p;
    EXPECT_EQ(store[p * 2150 + p * 19 + x / 8], 0x80 >> (x % 8)) << "picture " << p;
    EXPECT_EQ(care[p * 2150], 1);
    EXPECT_EQ(care[p * 2150 + 2127], 1);
    EXPECT_EQ(care[p * 2150 + 2128], 0) << "the 22 bytes after a picture are not drawn";
    EXPECT_EQ(care[p * 2150 + 2149], 0);
  }
  EXPECT_EQ(care[808 * 40 - 1], 0);
}

TEST(PictureView, DecodesThePictureAndCountsTheEdgesCgaLoses) {
  // Three stripes across the top rows: blue | light blue | black, the rest black.
  std::vector<uint8_t> c(320 * 200, 0);
  for (int y = 0; y < 10; y++)
    for (int x = 0; x < 200; x++) c[y * 320 + x] = x < 100 ? 1 : 9;
  int used = 0;
  std::vector<uint8_t> pak = PAKENCODE::ENCODEPICTURE(LAYOUT::TOPLANES(c));
  ASSERT_EQ(PICTUREVIEW::DECODEPICTURE(pak, &used), c);
  EXPECT_EQ(used, int(pak.size()));
  // Edges: 10 rows of blue|light blue and light blue|black, 200 pixels over black below.
  uint8_t table[16] = {0, 1, 1, 1, 2, 2, 2, 3, 0, 1, 1, 1, 2, 2, 2, 3};
  PICTUREVIEW::EDGECOUNT e = PICTUREVIEW::CGAEDGES(c, table);
  EXPECT_EQ(e.EDGES, 10 + 10 + 200);
  EXPECT_EQ(e.LOST, 10); // blue and light blue are both cyan
  table[1] = 2;
  EXPECT_EQ(PICTUREVIEW::CGAEDGES(c, table).LOST, 0);
  EXPECT_EQ(PICTUREVIEW::CGAEDGES(c, table, 5).EDGES, 10); // the rows a display converts
}

// A PNG written through libpng in the given layout.
void WRITE(const std::string &PATH, png_uint_32 FORMAT, int W, int H,
           const std::vector<uint8_t> &PX) {
  png_image pi{};
  pi.version = PNG_IMAGE_VERSION;
  pi.width = png_uint_32(W);
  pi.height = png_uint_32(H);
  pi.format = FORMAT;
  ASSERT_TRUE(png_image_write_to_file(&pi, PATH.c_str(), 0, PX.data(), 0, nullptr)) << pi.message;
}

TEST(PngRead, AlphaIsLaidOverBlackAndGreyIsExpanded) {
  std::string dir =
      std::filesystem::temp_directory_path() / ("qbtools_pngread_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  WRITE(dir + "/rgba.png", PNG_FORMAT_RGBA, 3, 1,
        {255, 255, 255, 255, 255, 85, 255, 0, 10, 200, 30, 128});
  WRITE(dir + "/grey.png", PNG_FORMAT_GRAY, 2, 1, {0x55, 0xAA});
  PNGREAD::IMAGE img;
  std::string err;
  ASSERT_TRUE(PNGREAD::READPNG(dir + "/rgba.png", img, err)) << err;
  EXPECT_EQ(img.W, 3);
  EXPECT_EQ(img.RGB, (std::vector<uint8_t>{255, 255, 255, 0, 0, 0, 5, 100, 15}));
  ASSERT_TRUE(PNGREAD::READPNG(dir + "/grey.png", img, err)) << err;
  EXPECT_EQ(img.RGB, (std::vector<uint8_t>{0x55, 0x55, 0x55, 0xAA, 0xAA, 0xAA}));
  EXPECT_FALSE(PNGREAD::READPNGSIZED(dir + "/grey.png", 320, 200, img, err));
  EXPECT_NE(err.find("2 x 1 pixels, it must be 320 x 200"), std::string::npos) << err;
  EXPECT_FALSE(PNGREAD::READPNG(dir + "/none.png", img, err));
  EXPECT_NE(err.find("none.png"), std::string::npos);
  std::filesystem::remove_all(dir);
}

} // namespace
