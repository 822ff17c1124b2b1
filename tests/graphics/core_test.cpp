// Mode, colours, whole-screen copies and saved rectangles.
#include "grxtest.h"

#include "runtime/video.h"

#include <cstring>

using namespace MINIGRX;
using TESTSCREEN::PIXEL;
using TESTSCREEN::SCREEN;

namespace {

TEST(SETMODE, ChoosesTheModeAndClearsTheScreen) {
  // 7 and -1 are expected to select CGA just as CGAMODE does. DETECT's expectation is read before
  // the loop sets a mode.
  struct CASE {
    int MODE;
    bool EGA;
  } CASES[] = {
      {EGAMODE, true}, {CGAMODE, false}, {7, false}, {-1, false}, {DETECT, PC::EGAACTIVE()}};
  for (auto C : CASES) {
    // Both memories start full of ones, so 64000 zero pixels (320 x 200) can only come from
    // SETMODE clearing the one it selects.
    std::memset(PC::EGAPLANES, 0xFF, sizeof PC::EGAPLANES);
    std::memset(PC::CGAMEM, 0xFF, sizeof PC::CGAMEM);
    SETMODE(C.MODE);
    SCOPED_TRACE(C.MODE);
    EXPECT_EQ(EGA, C.EGA);
    EXPECT_EQ(CGA, !C.EGA);
    EXPECT_EQ(GRXCONFIG.SCREENSIZE, C.EGA ? 32768 : 16384);
    EXPECT_EQ(GRXCONFIG.MAXCOLORS, C.EGA ? 16 : 4);
    EXPECT_EQ(PC::VIDEOMODE(), C.EGA ? PC::VMODE_EGA : PC::VMODE_CGA);
    std::vector<uint8_t> S = SCREEN();
    EXPECT_EQ(std::count(S.begin(), S.end(), 0), 64000);
  }
}

TEST(SETCOLOR, KeepsFourBitsInEgaMode) {
  SETMODE(EGAMODE);
  SETCOLOR(31, -1);
  EXPECT_EQ(GRXCONFIG.FC, 15);
  EXPECT_EQ(GRXCONFIG.BC, 15);
}

TEST(SETCOLOR, TranslatesOnceInCgaMode) {
  RESETCGATRANSFER();
  SETMODE(CGAMODE);
  SETCOLOR(15, 8);
  EXPECT_EQ(GRXCONFIG.FC, 3);
  EXPECT_EQ(GRXCONFIG.BC, 0);
  SETTFRCOLOR(8, 3);
  EXPECT_EQ(GRXCONFIG.BC, 0) << "stored colours do not follow the table";
  SETCOLOR(15, 8);
  EXPECT_EQ(GRXCONFIG.BC, 3);
  // The number is cut to four bits before the table is used: 20 & 15 = 4, which becomes 2.
  SETCOLOR(4 + 16, 2);
  EXPECT_EQ(GRXCONFIG.FC, 2);
  EXPECT_EQ(GRXCONFIG.BC, 1);
}

class CORE : public GRXTEST::BOTHMODES {};
GRX_BOTH_MODES(CORE);

TEST_P(CORE, ClsFillsEveryByteWithTheBackground) {
  TESTSCREEN::PATTERN();
  SETCOLOR(9, 4);
  CLS();
  std::vector<uint8_t> S = SCREEN();
  EXPECT_EQ(std::count(S.begin(), S.end(), GRXTEST::SHOWN(4)), 64000);
  if (CGA) {
    // The unseen tails of both halves too: 4 repeated four times.
    for (int I : {8000, 8191, 16192, 16383}) EXPECT_EQ(PC::CGAMEM[I], 0xAA) << I;
  }
}

TEST_P(CORE, HidepageThenShowpageRestoresTheScreen) {
  TESTSCREEN::PATTERN();
  std::vector<uint8_t> BEFORE = SCREEN();
  HIDEPAGE(0);
  CLS();
  if (EGA)
    SHOWPAGE(1); // one page only: P is not used
  else
    SHOWPAGE(0);
  EXPECT_EQ(SCREEN(), BEFORE);
}

TEST(HIDEPAGE, EgaPlanesGoToTheirOffsetsInBuff) {
  SETMODE(EGAMODE);
  TESTSCREEN::PATTERN();
  HIDEPAGE(1);
  for (int K = 0; K < 4; K++) EXPECT_EQ(std::memcmp(BUFF + 8000 * K, PC::EGAPLANES[K], 8000), 0);
}

TEST(HIDEPAGE, CgaPageIsPAndOne) {
  SETMODE(CGAMODE);
  TESTSCREEN::PATTERN();
  // The fill shows which bytes HIDEPAGE writes. Page 3 & 1 is page 1, which starts at 16385
  // because a page takes one byte more than the 16384 of display memory.
  std::memset(BUFF, 0x5A, BUFFSIZE);
  HIDEPAGE(3);
  EXPECT_EQ(BUFFPAGE(1), BUFF + 16385);
  EXPECT_EQ(std::memcmp(BUFF + 16385, PC::CGAMEM, CSIZE), 0);
  for (int I = 0; I < 16385; I++) ASSERT_EQ(BUFF[I], 0x5A) << "page 0 byte " << I;
  EXPECT_EQ(BUFF[16385 + 16384], 0x5A) << "the 16385th byte of a page carries nothing";

  std::vector<uint8_t> PAGE1 = SCREEN();
  // Page 0 is made black so that the two SHOWPAGE calls show different pictures and a mixed-up
  // page number is seen.
  std::memset(BUFF, 0, 16385);
  SHOWPAGE(0);
  std::vector<uint8_t> S = SCREEN();
  EXPECT_EQ(std::count(S.begin(), S.end(), 0), 64000);
  SHOWPAGE(1);
  EXPECT_EQ(SCREEN(), PAGE1);
}

TEST_P(CORE, FgetimageOrdersTheCornersAndSizesTheBlock) {
  TESTSCREEN::PATTERN();
  // Two header bytes and at most 4 x 40 x 200 picture bytes make 32002. B holds two blocks here,
  // which do not meet because the larger size, 9114, is below 16000.
  static uint8_t A[32002], B[32002];
  FGETIMAGE(24, 67, 295, 133, A);
  FGETIMAGE(295, 133, 24, 67, B);
  FGETIMAGE(24, 133, 295, 67, B + 16000);
  // The width is (295 - 24) div 8 + 1 = 34 bytes for EGA and 271 div 4 + 1 = 68 for CGA; the
  // height is 133 - 67 + 1 = 67.
  int W = EGA ? 34 : 68, SIZE = EGA ? 9114 : 4558;
  EXPECT_EQ(A[0], W);
  EXPECT_EQ(A[1], 67);
  EXPECT_EQ(2 + (EGA ? 4 : 1) * W * 67, SIZE);
  EXPECT_EQ(std::memcmp(A, B, size_t(SIZE)), 0);
  EXPECT_EQ(std::memcmp(A, B + 16000, size_t(SIZE)), 0);
}

TEST_P(CORE, FgetimageWidthComesFromTheRectangleNotItsByteColumns) {
  TESTSCREEN::PATTERN();
  uint8_t B[64];
  // EGA: XL = 7, XR = 8 spans two byte columns but W = (8 - 7) div 8 + 1 = 1. CGA alike with 3, 4.
  int XL = EGA ? 7 : 3;
  FGETIMAGE(XL + 1, 5, XL, 6, B);
  EXPECT_EQ(B[0], 1);
  EXPECT_EQ(B[1], 2);
  if (EGA) {
    // Plane by plane, rows top to bottom, the byte holding pixels 0-7.
    for (int K = 0; K < 4; K++) {
      EXPECT_EQ(B[2 + 2 * K], PC::EGAPLANES[K][5 * 40]);
      EXPECT_EQ(B[3 + 2 * K], PC::EGAPLANES[K][6 * 40]);
    }
  } else {
    EXPECT_EQ(B[2], PC::CGAMEM[PC::CGABANK + 2 * 80]); // row 5 is odd: second half
    EXPECT_EQ(B[3], PC::CGAMEM[3 * 80]);
  }
  // A difference of 7 pixels gives 7 div 8 + 1 = 1 on EGA and 7 div 4 + 1 = 2 on CGA.
  FGETIMAGE(XL + 8, 0, XL + 1, 0, B);
  EXPECT_EQ(B[0], EGA ? 1 : 2);
}

TEST_P(CORE, FputimageLogic) {
  TESTSCREEN::PATTERN();
  std::vector<uint8_t> BEFORE = SCREEN();
  static uint8_t B[32002];
  FGETIMAGE(24, 67, 295, 133, B);

  FPUTIMAGE(24, 67, B, 0);
  EXPECT_EQ(SCREEN(), BEFORE) << "put back where it was saved";

  // Logic 3 is XOR: the block meets the same pixels it was read from, so everything inside becomes
  // 0.
  FPUTIMAGE(24, 67, B, 3);
  std::vector<uint8_t> S = SCREEN();
  int XL = 24, XR = 295; // 34 bytes of 8 pixels, or 68 of 4
  for (int Y = 0; Y < 200; Y++)
    for (int X = 0; X < 320; X++) {
      bool INSIDE = X >= XL && X <= XR && Y >= 67 && Y <= 133;
      ASSERT_EQ(S[size_t(Y * 320 + X)], INSIDE ? 0 : BEFORE[size_t(Y * 320 + X)]) << X << "," << Y;
    }

  FPUTIMAGE(24, 67, B, 2);
  FPUTIMAGE(24, 67, B, 1);
  EXPECT_EQ(SCREEN(), BEFORE) << "0 OR block, then AND block";
}

TEST_P(CORE, FputimageLandsOnWholeBytes) {
  SETCOLOR(15, 0);
  CLS();
  uint8_t BLOCK[2 + 4 * 2] = {1, 2, 0x81, 0x81, 0x81, 0x81, 0x81, 0x81, 0x81, 0x81};
  // EGA takes 13 down to 8, the start of its 8-pixel byte, and CGA takes 14 down to 12, the start
  // of its 4-pixel byte.
  FPUTIMAGE(EGA ? 13 : 14, 20, BLOCK, 0);
  int X0 = EGA ? 8 : 12; // the low bits of X are ignored
  if (EGA) {
    for (int X = 0; X < 24; X++) EXPECT_EQ(PIXEL(X, 21), X == X0 || X == X0 + 7 ? 15 : 0) << X;
  } else {
    // 81h is pixels 2, 0, 0, 1 of one byte.
    int WANT[4] = {2, 0, 0, 1};
    for (int X = 0; X < 4; X++) EXPECT_EQ(PIXEL(X0 + X, 20), WANT[X]) << X;
    EXPECT_EQ(PIXEL(X0 + 4, 20), 0);
    EXPECT_EQ(PIXEL(X0, 21), 2) << "the second stored byte is the next row";
  }
}

TEST_P(CORE, BlocksOffTheScreenStayInDisplayMemory) {
  TESTSCREEN::PATTERN();
  std::vector<uint8_t> BEFORE = SCREEN();
  static uint8_t B[32002];
  // The clamped block is the whole screen, 2 + 4 x 40 x 200 = 32002 bytes on EGA, which fills B to
  // its last byte.
  FGETIMAGE(-50, -50, 1000, 1000, B);
  EXPECT_EQ(B[0], EGA ? 40 : 80) << "corners are taken to the screen's edge";
  EXPECT_EQ(B[1], 200);
  FPUTIMAGE(0, 0, B, 0);
  EXPECT_EQ(SCREEN(), BEFORE);
  FPUTIMAGE(300, 190, B, 3); // the part off the screen is dropped, not wrapped
  std::vector<uint8_t> S = SCREEN();
  int X0 = EGA ? 296 : 300;
  for (int Y = 0; Y < 200; Y++)
    for (int X = 0; X < 320; X++)
      if (Y < 190 || X < X0) {
        ASSERT_EQ(S[size_t(Y * 320 + X)], BEFORE[size_t(Y * 320 + X)]);
      }
  EXPECT_NE(S, BEFORE);
}

// INITGRX reads the font from the current drive.
class INIT : public GRXTEST::BOTHMODES {
protected:
  // BOTHMODES::SetUp is not called: INITGRX itself has to set the mode and the table.
  void SetUp() override { GRXTEST::SCRATCHDRIVE(); }
};
GRX_BOTH_MODES(INIT);

TEST_P(INIT, LoadsTheFontResetsTheTableAndSetsWhiteOnBlack) {
  std::vector<uint8_t> F = TESTSCREEN::TESTFONT();
  F.resize(1500, 0xEE); // only the first 1024 bytes are read
  GRXTEST::WRITEFILE("DEFAULT.FNT", F);
  // The table and FONT are spoiled first, so that the default entry 1 and the file's bytes can
  // only come from INITGRX.
  SETTFRCOLOR(3, 0);
  std::memset(FONT, 0, FONTSIZE);
  INITGRX(GetParam());
  EXPECT_EQ(std::memcmp(FONT, F.data(), FONTSIZE), 0);
  EXPECT_EQ(CGATRANSFER[3], 1);
  EXPECT_EQ(EGA, GetParam() == EGAMODE);
  EXPECT_EQ(GRXCONFIG.FC, EGA ? 15 : 1); // CGA: SETCOLOR(3, 0) through the default table
  EXPECT_EQ(GRXCONFIG.BC, 0);
}

TEST(INITGRX, DetectFollowsTheDisplay) {
  GRXTEST::SCRATCHDRIVE();
  GRXTEST::WRITEFILE("Default.Fnt", TESTSCREEN::TESTFONT());
  INITGRX(DETECT);
  EXPECT_EQ(EGA, PC::EGAACTIVE());
}

TEST(INITGRXDeathTest, MissingOrShortFontEndsWithTheRunTimeError) {
  GRXTEST::SCRATCHDRIVE();
  // The drive is empty here, so the missing file ends the program with code 2. EXPECT_EXIT runs
  // the call in a child process, which leaves the mode and font of this process alone.
  EXPECT_EXIT(INITGRX(EGAMODE), ::testing::ExitedWithCode(2), "");
  std::vector<uint8_t> F = TESTSCREEN::TESTFONT();
  F.resize(1023);
  GRXTEST::WRITEFILE("Default.Fnt", F);
  EXPECT_EXIT(INITGRX(EGAMODE), ::testing::ExitedWithCode(100), "");
  // An empty file exists, so it counts as a short read with code 100 and not as a missing file.
  GRXTEST::WRITEFILE("Default.Fnt", {});
  EXPECT_EXIT(INITGRX(CGAMODE), ::testing::ExitedWithCode(100), "");
}

} // namespace
