// The tool programs as the build runs them: PNG and text sources in, data files out, read back
// through the decoders; and a loud failure, with no output file, when the result cannot work.
#include "cbfdecode.h"
#include "graphics/pakrecords.h"
#include "harness.h"
#include "runtime/video.h"
#include "testscreen.h"
#include "tools/palette.h"
#include "tools/pngwrite.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using BYTES = std::vector<uint8_t>;

// Each test writes its sources into a temporary folder of its own, runs a tool through the shell
// with RUN, then checks the exit code, the message kept in ERRTEXT and the output file. Packed
// pictures are decoded and compared with the formula that drew the source, so no expected files
// are stored. A refused input must end with exit code 1.
class ToolPrograms : public testing::Test {
protected:
  fs::path DIR;
  void SetUp() override {
    // One folder per test and process: ctest runs tests of several builds side by side.
    DIR = fs::temp_directory_path() /
          ("qbtools_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) +
           "_" + std::to_string(getpid()));
    // A folder left by an interrupted run with the same process number would supply old files, and
    // the checks that no output exists would fail.
    fs::remove_all(DIR);
    fs::create_directories(DIR);
  }
  void TearDown() override { fs::remove_all(DIR); }

  std::string AT(const std::string &NAME) { return (DIR / NAME).string(); }

  // Runs the command line; its exit code, with stderr kept in ERRTEXT.
  int RUN(const std::string &CMD) {
    // Each run overwrites stderr.txt, so ERRTEXT describes the latest command only.
    int st = std::system((CMD + " 2>" + AT("stderr.txt")).c_str());
    ERRTEXT = HARNESS::READFILE(AT("stderr.txt"));
    // The system call returns a wait status, from which the exit code has to be extracted. The -1
    // for an abnormal end matches neither the 0 nor the 1 the tests expect.
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  }
  std::string ERRTEXT;

  BYTES READ(const std::string &NAME) { return HARNESS::READBYTES(AT(NAME)); }
  void WRITETEXT(const std::string &NAME, const std::string &TEXT) {
    std::ofstream(AT(NAME), std::ios::binary) << TEXT;
  }
  // A PNG of W x H whose pixel (x, y) has the colour PIXEL(x, y).
  template <class F> void PNG(const std::string &NAME, int W, int H, F PIXEL) {
    BYTES rgb;
    // PIXEL is called once per pixel, row by row from the top, so a generator with a fixed seed
    // draws the same picture in each run.
    for (int y = 0; y < H; y++)
      for (int x = 0; x < W; x++) {
        PALETTE::RGBCOLOR c = PIXEL(x, y);
        rgb.insert(rgb.end(), {c.R, c.G, c.B});
      }
    std::string err;
    ASSERT_TRUE(PNGWRITE::WRITEPNG(AT(NAME), W, H, rgb, err)) << err;
  }
};

// Off the palette by a little, as anti-aliased or hand-mixed colours are.
PALETTE::RGBCOLOR OFF(PALETTE::RGBCOLOR C, int D) {
  // The sum is clamped before it is narrowed: 0 - 12 stays 0 and 255 + 9 stays 255, where a bare
  // cast would wrap to 244 and 8.
  auto f = [D](int v) { return uint8_t(v + D < 0 ? 0 : v + D > 255 ? 255 : v + D); };
  return {f(C.R), f(C.G), f(C.B)};
}

TEST_F(ToolPrograms, QbpakMapsToThePaletteAndPacks) {
  // Blocks of 20 x 50 pixels, 16 across and 4 down, show all 16 colours. Each row of blocks moves
  // on by one: pixel (319, 199) has (15 + 3) % 16 = 2.
  auto colour = [](int x, int y) { return (x / 20 + y / 50) % 16; };
  PNG("pic.png", 320, 200, [&](int x, int y) {
    return OFF(PALETTE::EGACOLORS[colour(x, y)], (x + y) % 3 == 0 ? -12 : 9);
  });
  ASSERT_EQ(RUN(std::string(QBPAK) + " " + AT("pic.png") + " " + AT("pic.pak")), 0) << ERRTEXT;
  BYTES pak = READ("pic.pak");
  ASSERT_LE(pak.size(), 32000u);
  // The four planes fill 800 lines of 40 bytes and the stream carries one line more, hence 801
  // lines.
  BYTES out(32040);
  EXPECT_EQ(size_t(PAKRECORDS::DECODELINES(pak.data(), int(pak.size()), out.data(), 801)),
            pak.size());
  for (int y = 0; y < 200; y++)
    for (int x = 0; x < 320; x++) {
      ASSERT_EQ(TESTSCREEN::EGAPIXEL(out.data(), x, y), colour(x, y)) << "pixel " << x << ", " << y;
    }
}

TEST_F(ToolPrograms, QbpakRefusesAPictureTooBigToLoad) {
  std::mt19937 rng(3);
  // In noise hardly any bytes match an earlier line, so a record needs 7 bytes plus nearly 40
  // changed ones, and 800 such lines exceed 32000 bytes.
  PNG("noise.png", 320, 200, [&](int, int) { return PALETTE::EGACOLORS[rng() % 16]; });
  EXPECT_EQ(RUN(std::string(QBPAK) + " " + AT("noise.png") + " " + AT("noise.pak")), 1);
  EXPECT_NE(ERRTEXT.find("more than the 32000"), std::string::npos) << ERRTEXT;
  EXPECT_FALSE(fs::exists(AT("noise.pak")));
  PNG("small.png", 160, 100, [](int, int) { return PALETTE::EGACOLORS[1]; });
  EXPECT_EQ(RUN(std::string(QBPAK) + " " + AT("small.png") + " " + AT("small.pak")), 1);
  EXPECT_NE(ERRTEXT.find("must be 320 x 200"), std::string::npos) << ERRTEXT;
}

TEST_F(ToolPrograms, QbcbfMakesTheScreenImage) {
  // Stripes 7 pixels wide do not line up with the 4 pixels of a CGA byte, so colours also change
  // inside bytes.
  auto colour = [](int x, int y) { return ((x / 7) ^ (y / 3)) & 3; };
  PNG("screen.png", 320, 200,
      [&](int x, int y) { return OFF(PALETTE::CGACOLORS[colour(x, y)], x % 2 ? -20 : 0); });
  ASSERT_EQ(RUN(std::string(QBCBF) + " " + AT("screen.png") + " " + AT("screen.cbf")), 0)
      << ERRTEXT;
  BYTES cbf = READ("screen.cbf");
  ASSERT_LE(cbf.size(), 16384u);
  // With 0xA5 as the fill, the zeros expected in the unseen bytes below must come from the
  // decoder.
  BYTES out(PC::CGAMEMBYTES, 0xA5);
  EXPECT_EQ(size_t(CBFDECODE::DECODE(cbf, out)), cbf.size());
  for (int y = 0; y < 200; y++)
    for (int x = 0; x < 320; x++) {
      ASSERT_EQ(TESTSCREEN::CGAPIXEL(out.data(), x, y), colour(x, y)) << "pixel " << x << ", " << y;
    }
  // The bytes after the last row of each bank.
  for (int i = PC::CGAROW(PC::SCREENHEIGHT); i < PC::CGABANK; i++)
    EXPECT_EQ(out[size_t(i)] | out[size_t(PC::CGABANK + i)], 0) << "unseen byte " << i;
  // Random pixels over the whole screen still fit in what the program reads.
  std::mt19937 rng(5);
  PNG("noise.png", 320, 200, [&](int, int) { return PALETTE::CGACOLORS[rng() % 4]; });
  EXPECT_EQ(RUN(std::string(QBCBF) + " " + AT("noise.png") + " " + AT("noise.cbf")), 0) << ERRTEXT;
  EXPECT_LE(READ("noise.cbf").size(), 16384u);
}

TEST_F(ToolPrograms, QbfocusLaysOutFifteenOneBitPictures) {
  // Picture p: a frame, a diagonal from its own corner and grey levels either side of the
  // threshold; then the packed file decoded as the program does, over 808 lines.
  auto light = [](int p, int x, int y) {
    if (x == 0 || y == 0 || x == 151 || y == 111) return true;
    // The shift of 7 per picture keeps all fifteen diagonals different, so a picture in the wrong
    // place is noticed. In picture 1, row 10 is lit at x = 3 and x = 115.
    if ((x + p * 7) % 112 == y) return true;
    return x >= 60 && x < 90 && y >= 40 && y < 70 && ((x / 10 + y / 10 + p) % 2 == 0);
  };
  std::string cmd = std::string(QBFOCUS) + " " + AT("MKI.Pak");
  for (int p = 0; p < 15; p++) {
    std::string name = "pic" + std::to_string(p) + ".png";
    PNG(name, 152, 112, [&](int x, int y) {
      // 128 is the darkest grey that counts as light and 127 the lightest that counts as dark, so
      // a threshold moved by one either way changes pixels.
      uint8_t v = light(p, x, y) ? ((x + y) % 2 ? 128 : 255) : ((x + y) % 2 ? 127 : 0);
      return PALETTE::RGBCOLOR{v, v, v};
    });
    cmd += " " + AT(name);
  }
  ASSERT_EQ(RUN(cmd), 0) << ERRTEXT;
  BYTES pak = READ("MKI.Pak");
  ASSERT_LE(pak.size(), 16384u);
  // The last picture starts at 14 * 2150 = 30100 and its 2128 bytes end at 32228, within the 32320
  // bytes of 808 lines.
  BYTES store(808 * 40);
  EXPECT_EQ(size_t(PAKRECORDS::DECODELINES(pak.data(), int(pak.size()), store.data(), 808)),
            pak.size());
  for (int p = 0; p < 15; p++)
    for (int y = 0; y < 112; y++)
      for (int x = 0; x < 152; x++) {
        // A row takes 152 / 8 = 19 bytes, bit 7 leftmost, and pictures start 2150 bytes apart.
        // Pixel (10, 2) of picture 1 is in byte 2150 + 38 + 1 = 2189, under mask 0x20.
        bool bit = store[p * 2150 + y * 19 + x / 8] & (0x80 >> (x % 8));
        ASSERT_EQ(bit, light(p, x, y)) << "picture " << p << " pixel " << x << ", " << y;
      }
}

TEST_F(ToolPrograms, QbfocusRefusesPicturesTooBigToRead) {
  std::mt19937 rng(11);
  std::string cmd = std::string(QBFOCUS) + " " + AT("MKI.Pak");
  for (int p = 0; p < 15; p++) {
    std::string name = "noise" + std::to_string(p) + ".png";
    // Black and white lie far from the threshold, so the noise reaches the packer unchanged.
    PNG(name, 152, 112, [&](int, int) { return PALETTE::EGACOLORS[rng() % 2 ? 15 : 0]; });
    cmd += " " + AT(name);
  }
  EXPECT_EQ(RUN(cmd), 1);
  EXPECT_NE(ERRTEXT.find("more than the 16384"), std::string::npos) << ERRTEXT;
  EXPECT_FALSE(fs::exists(AT("MKI.Pak")));
  // The picture itself has the right size; only the count, one instead of fifteen, is wrong.
  EXPECT_EQ(RUN(std::string(QBFOCUS) + " " + AT("MKI.Pak") + " " + AT("noise0.png")), 1);
  EXPECT_NE(ERRTEXT.find("fifteen"), std::string::npos) << ERRTEXT;
}

TEST_F(ToolPrograms, QbiconAndQbfontWriteTheirFilesOrNameTheMistake) {
  WRITETEXT("hand.txt", "# a hand\n.XX.\nXOOX\n=\nO\n");
  ASSERT_EQ(RUN(std::string(QBICON) + " " + AT("hand.txt") + " " + AT("Hand.Icn")), 0) << ERRTEXT;
  // A frame is its width in bytes, its height, the X mask of all rows, then the O mask. The row
  // XOOX gives 0x90 in the first mask and 0x60 in the second.
  EXPECT_EQ(READ("Hand.Icn"), (BYTES{1, 2, 0x60, 0x90, 0x00, 0x60, 1, 1, 0x00, 0x80}));
  WRITETEXT("bad.txt", "XX\nX?\n");
  EXPECT_EQ(RUN(std::string(QBICON) + " " + AT("bad.txt") + " " + AT("bad.icn")), 1);
  EXPECT_NE(ERRTEXT.find("bad.txt: line 2, column 2"), std::string::npos) << ERRTEXT;
  EXPECT_FALSE(fs::exists(AT("bad.icn")));

  ASSERT_EQ(RUN(std::string(QBICON) + " --stride 12 " + AT("hand.txt") + " " + AT("Man.Icn")), 0)
      << ERRTEXT;
  // The frames take 2 + 2 * 2 = 6 and 2 + 2 = 4 bytes; zeros fill each up to 12, so the second
  // starts at byte 12.
  EXPECT_EQ(READ("Man.Icn"), (BYTES{1, 2, 0x60, 0x90, 0x00, 0x60, 0, 0, 0, 0, 0, 0, //
                                    1, 1, 0x00, 0x80, 0,    0,    0, 0, 0, 0, 0, 0}));
  // A stride of 5 is one byte short of the first frame's 6.
  EXPECT_EQ(RUN(std::string(QBICON) + " --stride 5 " + AT("hand.txt") + " " + AT("tight.icn")), 1);
  EXPECT_NE(ERRTEXT.find("more than the 5"), std::string::npos) << ERRTEXT;
  EXPECT_FALSE(fs::exists(AT("tight.icn")));

  std::string font = std::string(QB_CONTENT_DIR) + "/shared/Default.fnt.txt";
  ASSERT_EQ(RUN(std::string(QBFONT) + " " + font + " " + AT("Default.Fnt")), 0) << ERRTEXT;
  EXPECT_EQ(READ("Default.Fnt").size(), 1024u);
  WRITETEXT("short.txt", "char 0\n........\n");
  EXPECT_EQ(RUN(std::string(QBFONT) + " " + AT("short.txt") + " " + AT("short.fnt")), 1);
  EXPECT_FALSE(fs::exists(AT("short.fnt")));
  // The sheet is drawn from the Default.Fnt written above, so this step must follow the successful
  // QBFONT run.
  EXPECT_EQ(RUN(std::string(QBFONTSHEET) + " " + AT("Default.Fnt") + " " + AT("sheet.png")), 0)
      << ERRTEXT;
  EXPECT_TRUE(fs::exists(AT("sheet.png")));
}

} // namespace
