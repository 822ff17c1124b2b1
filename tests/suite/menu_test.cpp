// MENU as the Guide, the adventure and the mystery have it.
#include "menutest.h"

#include "harness.h"
#include "input/keyboard.h"

#include <gtest/gtest.h>

using namespace MENUTEST;
using SUITETEST::DIFFERENCE;

namespace {

const MENUCALL MOUSEQUESTION = CALL({"Use the Mouse?", "Yes", "No "});

class MenuModes : public ::testing::TestWithParam<bool> {};

} // namespace

// The mouse question of the Guide and the mystery, to the pixel: the box from x 96 to 223 and y 64
// to 113, the title at y 72, the items at 90 and 100, the highlight first on "Yes" (rows 89-98).
TEST_P(MenuModes, TheMouseQuestionToThePixel) {
  MENUCALL m = MOUSEQUESTION;
  m.CGA = GetParam();
  MENURESULT r = RUNMENU(m, "snap menu\nkey DOWN\nsnap down\nkey ENTER\n");
  ASSERT_EQ(r.CODE, 0);
  EXPECT_EQ(r.KEY, KEYBOARD::KENTER);
  EXPECT_EQ(r.S, 2);
  int white = m.CGA ? 3 : 15;

  auto menu = HARNESS::READPGM(r.DIR + "/menu.pgm");
  ASSERT_FALSE(menu.empty());
  EXPECT_EQ(DIFFERENCE(menu, MENUPICTURE(m, 8, 0)), "");
  // The Part's numbers, read off the snapshot itself.
  auto outside = [&](int x, int y) {
    return TESTSCREEN::PIXEL(menu, x, y) == SUITETEST::PATTERNCOLOUR(x, y, m.CGA ? 4 : 16);
  };
  EXPECT_EQ(TESTSCREEN::PIXEL(menu, 96, 64), white);
  EXPECT_EQ(TESTSCREEN::PIXEL(menu, 223, 113), white);
  EXPECT_TRUE(outside(95, 64) && outside(224, 113) && outside(96, 63) && outside(223, 114));
  EXPECT_EQ(TESTSCREEN::TEXTAT(menu, 104, 72, 14, 0), "Use the Mouse?");
  int itemx = m.CGA ? 148 : 144;
  EXPECT_EQ(TESTSCREEN::TEXTAT(menu, itemx, 90, 3, white), "Yes"); // inverted by the highlight
  EXPECT_EQ(TESTSCREEN::TEXTAT(menu, itemx, 100, 3, 0), "No ");
  EXPECT_EQ(TESTSCREEN::PIXEL(menu, 100, 88), white);
  EXPECT_EQ(TESTSCREEN::PIXEL(menu, 100, 89), 0);
  EXPECT_EQ(TESTSCREEN::PIXEL(menu, 100, 98), 0);
  EXPECT_EQ(TESTSCREEN::PIXEL(menu, 100, 99), white);

  // Down moves the highlight: the old band is taken away, the new one drawn.
  EXPECT_EQ(DIFFERENCE(HARNESS::READPGM(r.DIR + "/down.pgm"), MENUPICTURE(m, 8, 1)), "");
  // The menu stays on the screen with its last highlight; the colours are left black on white.
  EXPECT_EQ(DIFFERENCE(r.SCREEN, MENUPICTURE(m, 8, 1)), "");
  EXPECT_EQ(r.FC, 0);
  EXPECT_EQ(r.BC, white);
}

INSTANTIATE_TEST_SUITE_P(Modes, MenuModes, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &i) {
                           return i.param ? "CGA" : "EGA";
                         });

TEST(Menu, KeysAndTheEndsOfTheList) {
  const std::string esc(1, KEYBOARD::KESC), f1(1, KEYBOARD::KF1);
  struct {
    const char *SCRIPT;
    std::string ECODE;
    int KEY, S;
    int HIGHLIGHT; // item index still inverted when MENU returns
  } cases[] = {
      {.SCRIPT = "key UP\nkey ENTER\n",
       .ECODE = "",
       .KEY = KEYBOARD::KENTER,
       .S = 1,
       .HIGHLIGHT = 0}, // no wrap at the top
      {.SCRIPT = "key DOWN x5\nkey ENTER\n",
       .ECODE = "",
       .KEY = KEYBOARD::KENTER,
       .S = 3,
       .HIGHLIGHT = 2}, // nor at the bottom
      {.SCRIPT = "key RIGHT\nkey RIGHT\nkey LEFT\nkey ENTER\n",
       .ECODE = "",
       .KEY = KEYBOARD::KENTER,
       .S = 2,
       .HIGHLIGHT = 1},
      {.SCRIPT = "key ESC\n", .ECODE = esc, .KEY = KEYBOARD::KESC, .S = -1, .HIGHLIGHT = 0},
      {.SCRIPT = "key DOWN\nkey ESC\n",
       .ECODE = esc,
       .KEY = KEYBOARD::KESC,
       .S = -1,
       .HIGHLIGHT = 1},
      {.SCRIPT = "key ESC\nkey DOWN\nkey ENTER\n",
       .ECODE = "",
       .KEY = KEYBOARD::KENTER,
       .S = 2,
       .HIGHLIGHT = 1}, // not an exit key here: ignored
      {.SCRIPT = "key a\nkey PGDN\nkey HOME\nkey ENTER\n",
       .ECODE = "",
       .KEY = KEYBOARD::KENTER,
       .S = 1,
       .HIGHLIGHT = 0},
      {.SCRIPT = "key DOWN\nkey F1\n",
       .ECODE = f1,
       .KEY = uint8_t(KEYBOARD::KF1),
       .S = -1,
       .HIGHLIGHT = 1}, // an extended key as an exit
      {.SCRIPT = "key KP2\nkey KP2\nkey ENTER\n",
       .ECODE = "",
       .KEY = KEYBOARD::KENTER,
       .S = 3,
       .HIGHLIGHT = 2}, // the keypad, whatever Num Lock was
      {.SCRIPT = "typeahead DOWN\nkey ENTER\n",
       .ECODE = "",
       .KEY = KEYBOARD::KENTER,
       .S = 1,
       .HIGHLIGHT = 0}, // keys typed before the menu are lost
  };
  for (auto &c : cases) {
    MENUCALL m = CALL({"Cities", "Boston", "Denver", "Juneau"});
    m.ECODE = c.ECODE;
    MENURESULT r = RUNMENU(m, c.SCRIPT);
    ASSERT_EQ(r.CODE, 0) << c.SCRIPT;
    EXPECT_EQ(r.KEY, c.KEY) << c.SCRIPT;
    EXPECT_EQ(r.S, c.S) << c.SCRIPT;
    EXPECT_EQ(DIFFERENCE(r.SCREEN, MENUPICTURE(m, 8, c.HIGHLIGHT)), "") << c.SCRIPT;
  }
}

// The box is as wide as the longest of title and items, each line centred on CX.
TEST(Menu, TheWidestLineSetsTheBox) {
  MENUCALL m = CALL({"Go", "Look around", "Quit"}, 100, 20);
  MENURESULT r = RUNMENU(m, "key ENTER\n");
  ASSERT_EQ(r.CODE, 0);
  EXPECT_EQ(r.S, 1);
  EXPECT_EQ(DIFFERENCE(r.SCREEN, MENUPICTURE(m, 8, 0)), "");
}

// No program offers a menu without items; such a menu shows its title, highlights nothing and
// gives S = 0 on ENTER.
TEST(Menu, WithoutItems) {
  MENUCALL m = CALL({"Nothing here"});
  MENURESULT r = RUNMENU(m, "key DOWN\nkey UP\nkey ENTER\n");
  ASSERT_EQ(r.CODE, 0);
  EXPECT_EQ(r.KEY, KEYBOARD::KENTER);
  EXPECT_EQ(r.S, 0);
  EXPECT_EQ(DIFFERENCE(r.SCREEN, MENUPICTURE(m, 8, -1)), "");
}
