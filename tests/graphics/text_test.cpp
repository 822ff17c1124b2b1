// Opaque text in whole cells, and centring, in both modes.
#include "grxtest.h"

#include <string>

using namespace MINIGRX;
using TESTSCREEN::PIXEL;
using TESTSCREEN::SCREEN;

namespace {

class TEXT : public GRXTEST::BOTHMODES {
protected:
  void SetUp() override {
    BOTHMODES::SetUp();
    // The glyphs go straight into FONT, so no font file or INITGRX is needed.
    std::vector<uint8_t> F = TESTSCREEN::TESTFONT();
    std::copy(F.begin(), F.end(), FONT);
  }
  // True when the cells of T stand at (X0, Y) in the current colours, and the pixels just left and
  // right of them still show the picture BEFORE.
  ::testing::AssertionResult DRAWNAT(int X0, int Y, const std::string &T,
                                     const std::vector<uint8_t> &BEFORE) {
    // Bit 7 of a glyph row is the leftmost pixel. FC and BC hold display colours as SETCOLOR
    // stored them, so DRAWNAT must be called before the colours change.
    for (size_t I = 0; I < T.size(); I++)
      for (int R = 0; R < 8; R++)
        for (int J = 0; J < 8; J++) {
          int X = X0 + 8 * int(I) + J;
          // char may be signed, so the code is compared as uint8_t; 128 and above have no glyph
          // and are expected as blank rows.
          uint8_t ROW = uint8_t(T[I]) < 128 ? TESTSCREEN::GLYPHROW(T[I], R) : 0;
          int WANT = (ROW >> (7 - J) & 1) ? GRXCONFIG.FC : GRXCONFIG.BC;
          if (PIXEL(X, Y + R) != WANT)
            return ::testing::AssertionFailure()
                   << "'" << T[I] << "' pixel " << X << "," << Y + R << " is " << PIXEL(X, Y + R);
        }
    // For "PROGRAMS" at 128 these are columns 127 and 192. A neighbour off the screen is skipped,
    // as on the left when X0 = 0.
    for (int R = 0; R < 8; R++)
      for (int X : {X0 - 1, X0 + 8 * int(T.size())})
        if (X >= 0 && X < 320 && PIXEL(X, Y + R) != BEFORE[size_t((Y + R) * 320 + X)])
          return ::testing::AssertionFailure() << "pixel " << X << "," << Y + R << " changed";
    return ::testing::AssertionSuccess();
  }
};
GRX_BOTH_MODES(TEXT);

TEST_P(TEXT, PrintReplacesWholeCells) {
  TESTSCREEN::PATTERN();
  std::vector<uint8_t> BEFORE = SCREEN();
  SETCOLOR(14, 1);
  PRINT(16, 30, "Wq~");
  EXPECT_TRUE(DRAWNAT(16, 30, "Wq~", BEFORE));
  // A blank is a solid block of BC over the picture.
  SETCOLOR(15, 4);
  PRINT(40, 100, " ");
  EXPECT_TRUE(DRAWNAT(40, 100, " ", BEFORE));
  EXPECT_EQ(PIXEL(43, 103), GRXTEST::SHOWN(4));
}

TEST_P(TEXT, PrintTakesXDownToItsCell) {
  TESTSCREEN::PATTERN();
  std::vector<uint8_t> BEFORE = SCREEN();
  SETCOLOR(15, 0);
  PRINT(13, 0, "A");
  EXPECT_TRUE(DRAWNAT(EGA ? 8 : 12, 0, "A", BEFORE));
  // x = 7 goes to 0 on EGA and to 4 on CGA. A cell is 8 rows high, so from 191 it ends at 198.
  PRINT(7, 191, "z");
  EXPECT_TRUE(DRAWNAT(EGA ? 0 : 4, 191, "z", BEFORE)) << "odd rows and the last cell row";
}

TEST_P(TEXT, EmptyStringDrawsNothing) {
  TESTSCREEN::PATTERN();
  std::vector<uint8_t> BEFORE = SCREEN();
  PRINT(100, 100, "");
  CENTER(0, "");
  EXPECT_EQ(SCREEN(), BEFORE);
}

TEST_P(TEXT, CenterRounding) {
  TESTSCREEN::PATTERN();
  std::vector<uint8_t> BEFORE = SCREEN();
  SETCOLOR(0, 7);
  // Eight characters are 64 pixels wide, and (320 - 64) / 2 = 128 starts a byte in both modes.
  CENTER(0, "PROGRAMS");
  EXPECT_TRUE(DRAWNAT(128, 0, "PROGRAMS", BEFORE)) << "x 128 to 191 in both modes";
  // Odd length: x = 148, which EGA takes down to 144 and CGA draws as it is.
  CENTER(50, "Yes");
  EXPECT_TRUE(DRAWNAT(EGA ? 144 : 148, 50, "Yes", BEFORE));
}

TEST_P(TEXT, CgaColoursComeFromTheTableAtSetcolor) {
  SETCOLOR(15, 8);
  PRINT(0, 0, "M");
  std::vector<uint8_t> S = SCREEN();
  EXPECT_TRUE(DRAWNAT(0, 0, "M", S));
  for (int R = 0; R < 8; R++)
    for (int J = 0; J < 8; J++) {
      int C = S[size_t(R * 320 + J)];
      EXPECT_TRUE(EGA ? (C == 15 || C == 8) : (C == 3 || C == 0));
    }
}

TEST_P(TEXT, CodesWithoutGlyphsDrawBlankCells) {
  TESTSCREEN::PATTERN();
  std::vector<uint8_t> BEFORE = SCREEN();
  SETCOLOR(15, 1);
  PRINT(0, 0, "\x80\xFF");
  EXPECT_TRUE(DRAWNAT(0, 0, "\x80\xFF", BEFORE));
}

TEST_P(TEXT, TextPastTheEdgeIsCut) {
  TESTSCREEN::PATTERN();
  std::vector<uint8_t> BEFORE = SCREEN();
  SETCOLOR(15, 1);
  // Only the first four rows of A are on the screen, at columns 312 to 319; B and C lie past the
  // edge. Of xyz, x starts at -16 and y at -8, so z alone shows, at 0.
  PRINT(312, 196, "ABC");
  PRINT(-16, 0, "xyz");
  std::vector<uint8_t> S = SCREEN();
  EXPECT_TRUE(DRAWNAT(0, 0, "z", BEFORE));
  // In EGA memory text running past row 196 would land at the left of row 197, and text left of
  // row 2 at the right of row 1.
  for (int X = 0; X < 312; X++) ASSERT_EQ(S[size_t(197 * 320 + X)], BEFORE[size_t(197 * 320 + X)]);
  for (int X = 8; X < 320; X++) ASSERT_EQ(S[size_t(1 * 320 + X)], BEFORE[size_t(1 * 320 + X)]);
  for (int R = 0; R < 4; R++)
    for (int J = 0; J < 8; J++)
      ASSERT_EQ(S[size_t((196 + R) * 320 + 312 + J)],
                (TESTSCREEN::GLYPHROW('A', R) >> (7 - J) & 1) ? GRXCONFIG.FC : GRXCONFIG.BC);
}

} // namespace
