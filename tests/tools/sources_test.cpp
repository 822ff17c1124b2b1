// The text-art sources of icons and of the font, and the font of the disk itself.
#include "tools/fontsource.h"
#include "tools/iconsource.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using BYTES = std::vector<uint8_t>;

BYTES ICONS(const std::string &TEXT) {
  BYTES out;
  std::string err;
  EXPECT_TRUE(ICONSOURCE::PARSEICONS(TEXT, out, err)) << err;
  return out;
}

std::string ICONERROR(const std::string &TEXT) {
  BYTES out;
  std::string err;
  EXPECT_FALSE(ICONSOURCE::PARSEICONS(TEXT, out, err));
  return err;
}

TEST(IconSource, MasksAndSizeHeader) {
  // The two-byte icon that paints 4 black, 8 white, 4 black pixels.
  EXPECT_EQ(ICONS("# comment\nXXXXOOOOOOOOXXXX\n"), (BYTES{2, 1, 0xF0, 0x0F, 0x0F, 0xF0}));
  // Rows are padded to whole bytes and to the longest row; '.' sets no bit; blank lines and CR LF
  // endings are skipped.
  EXPECT_EQ(ICONS("X........O\r\n\r\n.X\r\n"),
            (BYTES{2, 2, 0x80, 0x00, 0x40, 0x00, 0x00, 0x40, 0x00, 0x00}));
}

TEST(IconSource, FramesOfASeriesFollowEachOther) {
  BYTES got = ICONS("# man facing right\nXO\nOX\n=\n# facing left, wider\n.........X\n");
  EXPECT_EQ(got, (BYTES{1, 2, 0x80, 0x40, 0x40, 0x80, 2, 1, 0x00, 0x40, 0x00, 0x00}));
}

TEST(IconSource, AStrideGivesEveryFrameTheSameSize) {
  // Frame k at byte 8 * k whatever its own size: the bytes after a frame's masks are zeros.
  BYTES out;
  std::string err;
  ASSERT_TRUE(ICONSOURCE::PARSEICONS("XO\n=\nO\nX\n", out, err, 8)) << err;
  EXPECT_EQ(out, (BYTES{1, 1, 0x80, 0x40, 0, 0, 0, 0, 1, 2, 0x00, 0x80, 0x80, 0x00, 0, 0}));
  // 2 + 2 * 2 * 2 = 10 bytes do not fit a stride of 9; the message names the frame's first line.
  EXPECT_FALSE(ICONSOURCE::PARSEICONS("X\n=\n# wide\n.........X\nX\n", out, err, 9));
  EXPECT_NE(err.find("line 4"), std::string::npos) << err;
  EXPECT_NE(err.find("10 bytes, more than the 9"), std::string::npos) << err;
}

TEST(IconSource, MistakesNameTheirLine) {
  EXPECT_NE(ICONERROR("XX\nXx\n").find("line 2, column 2"), std::string::npos);
  EXPECT_NE(ICONERROR("XX\n=\n=\nXX\n").find("line 2"), std::string::npos); // an empty frame
  EXPECT_NE(ICONERROR("# only a comment\n").find("without rows"), std::string::npos);
  EXPECT_NE(ICONERROR(std::string(2041, '.') + "\n").find("2040"), std::string::npos);
}

// A font source with every code, glyph c being the byte c in every row, except for EXTRA.
std::string FONTTEXT(const std::string &EXTRA = "", int SKIP = -1) {
  std::ostringstream s;
  s << "# test font\n";
  for (int c = 0; c < 128; c++) {
    if (c == SKIP) continue;
    s << "char " << c << " something\n";
    for (int r = 0; r < 8; r++) {
      for (int x = 0; x < 8; x++) s << ((c << x) & 0x80 ? '#' : '.');
      s << "\n";
    }
    s << "\n";
  }
  return s.str() + EXTRA;
}

TEST(FontSource, GlyphRowsAreBytesBitSevenLeftmost) {
  BYTES out;
  std::string err;
  ASSERT_TRUE(FONTSOURCE::PARSEFONT(FONTTEXT(), out, err)) << err;
  ASSERT_EQ(out.size(), 1024u);
  for (int i = 0; i < 1024; i++) ASSERT_EQ(out[i], i / 8) << "byte " << i;
}

TEST(FontSource, MistakesAreRefused) {
  struct BAD {
    std::string TEXT, SAYS;
  } cases[] = {
      {FONTTEXT("", 65), "no glyph for code 65"}, {FONTTEXT("char 65 again\n"), "code 65 again"},
      {FONTTEXT("char 200\n"), "0 to 127"},       {"char 0\n........\n", "only 1 rows"},
      {FONTTEXT("........\n"), "ninth row"},      {"char 0\n.......\n", "8 characters"},
      {"char 0\n...x....\n", "8 characters"},     {"........\n", "before the first 'char'"},
  };
  for (const BAD &b : cases) {
    BYTES out;
    std::string err;
    EXPECT_FALSE(FONTSOURCE::PARSEFONT(b.TEXT, out, err)) << b.SAYS;
    EXPECT_NE(err.find(b.SAYS), std::string::npos) << err;
  }
}

class DiskFont : public testing::Test {
protected:
  static BYTES FONT;
  static void SetUpTestSuite() {
    std::ifstream in(std::string(QB_CONTENT_DIR) + "/shared/Default.fnt.txt");
    std::stringstream text;
    text << in.rdbuf();
    std::string err;
    ASSERT_TRUE(FONTSOURCE::PARSEFONT(text.str(), FONT, err)) << err;
  }
  static int PIXELS(int C) {
    int n = 0;
    for (int r = 0; r < 8; r++) n += __builtin_popcount(FONT[C * 8 + r]);
    return n;
  }
};
BYTES DiskFont::FONT;

TEST_F(DiskFont, EveryPrintableCharacterIsDrawnAndKeepsItsNeighboursApart) {
  ASSERT_EQ(FONT.size(), 1024u);
  EXPECT_EQ(PIXELS(' '), 0);
  for (int c = 33; c <= 126; c++) {
    EXPECT_GT(PIXELS(c), 0) << "code " << c;
    if (c == '_') continue; // the underline joins up, as it should
    for (int r = 0; r < 8; r++) EXPECT_EQ(FONT[c * 8 + r] & 1, 0) << "right column of " << c;
  }
  for (int c : {'A', 'Z', 'a', 'x', '0', '9'})
    EXPECT_EQ(FONT[c * 8 + 7], 0) << "bottom row of " << c;
}

TEST_F(DiskFont, ChooserMarksAreAFilledAndAHollowDotOfOneOutline) {
  EXPECT_GT(PIXELS(6), PIXELS(7));
  EXPECT_GT(PIXELS(7), 0);
  for (int r = 0; r < 8; r++) {
    EXPECT_EQ(FONT[7 * 8 + r] & ~FONT[6 * 8 + r], 0) << "the hollow dot lies inside the filled one";
    EXPECT_EQ(FONT[6 * 8 + r] == 0, FONT[7 * 8 + r] == 0) << "row " << r;
  }
}

TEST_F(DiskFont, ArrowsPointRightAndLeft) {
  // Mirrored within the 7 columns a glyph uses, and the right arrow's head to the right.
  int right = 0, left = 0;
  for (int r = 0; r < 8; r++) {
    uint8_t a = FONT[26 * 8 + r], b = FONT[27 * 8 + r], mirrored = 0;
    for (int x = 0; x < 7; x++)
      if (a & (0x80 >> x)) mirrored |= uint8_t(0x80 >> (6 - x));
    EXPECT_EQ(mirrored, b) << "row " << r;
    if (__builtin_popcount(a) <= 3) right += (a & 0x0E) ? 1 : 0, left += (a & 0xE0) ? 1 : 0;
  }
  EXPECT_GT(right, left);
}

} // namespace
