// The colour table and the conversion of 16-colour pictures for the 4-colour display.
#include "grxtest.h"

#include <cstring>

using namespace MINIGRX;
using TESTPICTURES::PLANES;
using TESTSCREEN::PIXEL;
using TESTSCREEN::SCREEN;

namespace {

// Every pixel of the picture a colour from its position, all 16 colours in every row.
PLANES &COLOURFUL() {
  // One static picture is filled again on each call, so callers share it, but the values depend
  // only on X and Y and come out the same. At (16, 3) the sum is 16 + 1 + 1 = 18, which & 15 makes
  // 2.
  static PLANES P;
  for (int Y = 0; Y < 200; Y++)
    for (int X = 0; X < 320; X++) P.SET(X, Y, (X + Y / 3 + X / 16) & 15);
  return P;
}

class CONVERSION : public ::testing::Test {
protected:
  void SetUp() override {
    CONVH = false;
    RESETCGATRANSFER();
    SETMODE(CGAMODE);
  }
  // CONVH is a global, so it is cleared again for tests that run after this fixture and do not set
  // it.
  void TearDown() override { CONVH = false; }
  static void INTOBUFF(const PLANES &P) { std::memcpy(BUFF, P.BYTES, 32000); }
};

TEST(CGATRANSFER, DefaultTableAndSettfrcolor) {
  RESETCGATRANSFER();
  for (int C = 0; C < 16; C++) EXPECT_EQ(CGATRANSFER[C], CC[C]) << C;
  const int WANT[16] = {0, 1, 1, 1, 2, 2, 2, 3, 0, 1, 1, 1, 2, 2, 2, 3};
  for (int C = 0; C < 16; C++) EXPECT_EQ(CC[C], WANT[C]);
  // Only the low two bits of the new value count: 7 gives 3, 4 gives 0 and -2 gives 2.
  SETTFRCOLOR(8, 7);
  EXPECT_EQ(CGATRANSFER[8], 3);
  SETTFRCOLOR(8, 4);
  EXPECT_EQ(CGATRANSFER[8], 0);
  SETTFRCOLOR(15, -2);
  EXPECT_EQ(CGATRANSFER[15], 2);
  RESETCGATRANSFER();
  EXPECT_EQ(CGATRANSFER[8], 0);
  EXPECT_EQ(CGATRANSFER[15], 3);
}

TEST_F(CONVERSION, GreyAndWhiteBecomeAllWhite) {
  PLANES P;
  // Squares of 4 x 4 pixels alternate between 15 and 7. The default table makes both 3, so each
  // byte of four pixels must read FFh, which the 55h fill cannot give by chance.
  for (int Y = 0; Y < 200; Y++)
    for (int X = 0; X < 320; X++) P.SET(X, Y, (X ^ Y) & 4 ? 15 : 7);
  INTOBUFF(P);
  std::memset(PC::CGAMEM, 0x55, CSIZE);
  SHOWPAGE(255);
  for (int Y = 0; Y < 200; Y++)
    for (int B = 0; B < 80; B++) ASSERT_EQ(PC::CGAMEM[PC::CGAROW(Y) + B], 0xFF);
  // A half holds 100 rows of 80 bytes, so byte 8000 is the first one after its visible rows.
  EXPECT_EQ(PC::CGAMEM[8000], 0x55) << "the unseen bytes are not written";
  EXPECT_EQ(PC::CGAMEM[16383], 0x55);
}

TEST_F(CONVERSION, EveryPixelGoesThroughTheTable) {
  const uint8_t TABLE[16] = {3, 2, 1, 0, 0, 1, 2, 3, 1, 1, 3, 0, 2, 3, 0, 2};
  for (int C = 0; C < 16; C++) SETTFRCOLOR(C, TABLE[C]);
  PLANES &P = COLOURFUL();
  INTOBUFF(P);
  SHOWPAGE(255);
  for (int Y = 0; Y < 200; Y++)
    for (int X = 0; X < 320; X++)
      ASSERT_EQ(PIXEL(X, Y), TABLE[(X + Y / 3 + X / 16) & 15]) << X << "," << Y;
}

TEST_F(CONVERSION, ConvhConvertsTheTopHalfOnly) {
  TESTSCREEN::PATTERN();
  std::vector<uint8_t> BEFORE = SCREEN();
  INTOBUFF(COLOURFUL());
  CONVH = true;
  SHOWPAGE(255);
  std::vector<uint8_t> HALF = SCREEN();
  EXPECT_TRUE(std::equal(HALF.begin() + 100 * 320, HALF.end(), BEFORE.begin() + 100 * 320));
  CONVH = false;
  SHOWPAGE(255);
  std::vector<uint8_t> WHOLE = SCREEN();
  EXPECT_TRUE(std::equal(WHOLE.begin(), WHOLE.begin() + 100 * 320, HALF.begin()));
  EXPECT_FALSE(std::equal(WHOLE.begin() + 100 * 320, WHOLE.end(), BEFORE.begin() + 100 * 320));
  // CONVERTH by itself does not look at CONVH.
  TESTSCREEN::PATTERN();
  CONVERTH();
  EXPECT_EQ(SCREEN(), HALF);
}

TEST_F(CONVERSION, TheTableIsReadWhenThePictureIsShown) {
  INTOBUFF(COLOURFUL());
  SHOWPAGE(255);
  std::vector<uint8_t> SHOWN = SCREEN();
  // Each entry is turned round, so colour 2 goes from 1 to 2. The screen holds converted pixels
  // and must stay as it was until SHOWPAGE converts BUFF again.
  for (int C = 0; C < 16; C++) SETTFRCOLOR(C, 3 - CC[C]);
  EXPECT_EQ(SCREEN(), SHOWN);
  SHOWPAGE(255);
  std::vector<uint8_t> AGAIN = SCREEN();
  for (size_t I = 0; I < AGAIN.size(); I++) ASSERT_EQ(AGAIN[I], 3 - SHOWN[I]);
}

TEST(SHOWPAGE, EgaShowsThePictureAsItIs) {
  SETMODE(EGAMODE);
  PLANES &P = COLOURFUL();
  std::memcpy(BUFF, P.BYTES, 32000);
  SHOWPAGE(255);
  for (int Y = 0; Y < 200; Y++)
    for (int X = 0; X < 320; X++) ASSERT_EQ(PIXEL(X, Y), (X + Y / 3 + X / 16) & 15);
}

} // namespace
