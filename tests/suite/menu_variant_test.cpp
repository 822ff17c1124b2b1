// MENU as the states database has it: a wider box, a box kept for new items, and the ends of the
// list as exits for paging.
#include "menutest.h"

#include "input/keyboard.h"

#include "harness.h"

#include <gtest/gtest.h>

using namespace MENUTEST;
using SUITETEST::DIFFERENCE;

TEST(MenuVariant, TheBoxIsFourPixelsWiderOnEachSide) {
  for (bool cga : {false, true}) {
    MENUCALL m = CALL({"Use the Mouse?", "Yes", "No "});
    m.CGA = cga;
    MENURESULT r = RUNMENU(m, "snap menu\nkey DOWN\nkey ENTER\n");
    ASSERT_EQ(r.CODE, 0);
    EXPECT_EQ(r.S, 2);
    auto menu = HARNESS::READPGM(r.DIR + "/menu.pgm");
    EXPECT_EQ(DIFFERENCE(menu, MENUPICTURE(m, 12, 0)), "") << (cga ? "CGA" : "EGA");
    ASSERT_FALSE(menu.empty());
    int white = cga ? 3 : 15;
    EXPECT_EQ(TESTSCREEN::PIXEL(menu, 92, 64), white);
    EXPECT_EQ(TESTSCREEN::PIXEL(menu, 227, 113), white);
  }
}

// Without REDRAW the box and the title stay as they are: only the items and the highlight are
// drawn.
TEST(MenuVariant, WithoutRedrawOnlyTheItemsAreDrawn) {
  MENUCALL m = CALL({"Entries", "Alabama", "Alaska"});
  m.REDRAW = false;
  MENURESULT r = RUNMENU(m, "key DOWN\nkey ENTER\n");
  ASSERT_EQ(r.CODE, 0);
  EXPECT_EQ(r.S, 2);
  EXPECT_EQ(DIFFERENCE(r.SCREEN, MENUPICTURE(m, 12, 1)), "");
  EXPECT_EQ(r.FC, 0);
  EXPECT_EQ(r.BC, 15);
}

TEST(MenuVariant, TheEndsOfTheListPageWhenAsked) {
  const std::string esc(1, KEYBOARD::KESC);
  struct {
    const char *SCRIPT;
    bool SE;
    int KEY, S;
    int HIGHLIGHT;
  } cases[] = {
      {.SCRIPT = "key UP\n",
       .SE = true,
       .KEY = uint8_t(KEYBOARD::KPGUP),
       .S = -1,
       .HIGHLIGHT = 0}, // above the first: Page Up
      {.SCRIPT = "key LEFT\n",
       .SE = true,
       .KEY = uint8_t(KEYBOARD::KPGUP),
       .S = -1,
       .HIGHLIGHT = 0},
      {.SCRIPT = "key DOWN\nkey DOWN\nkey DOWN\n",
       .SE = true,
       .KEY = uint8_t(KEYBOARD::KPGDN),
       .S = 3,
       .HIGHLIGHT = 2}, // below the last: Page Down
      {.SCRIPT = "key DOWN\nkey UP\nkey DOWN\nkey RIGHT\nkey RIGHT\n",
       .SE = true,
       .KEY = uint8_t(KEYBOARD::KPGDN),
       .S = 3,
       .HIGHLIGHT = 2},
      {.SCRIPT = "key DOWN\nkey ENTER\n",
       .SE = true,
       .KEY = KEYBOARD::KENTER,
       .S = 2,
       .HIGHLIGHT = 1},
      {.SCRIPT = "key DOWN\nkey ESC\n", .SE = true, .KEY = KEYBOARD::KESC, .S = -1, .HIGHLIGHT = 1},
      {.SCRIPT = "key UP\nkey ENTER\n",
       .SE = false,
       .KEY = KEYBOARD::KENTER,
       .S = 1,
       .HIGHLIGHT = 0}, // without SE the ends hold
      {.SCRIPT = "key DOWN x4\nkey ENTER\n",
       .SE = false,
       .KEY = KEYBOARD::KENTER,
       .S = 3,
       .HIGHLIGHT = 2},
  };
  for (auto &c : cases) {
    MENUCALL m = CALL({"Titles", "Alabama", "Alaska", "Arizona"});
    m.ECODE = esc;
    m.SE = c.SE;
    MENURESULT r = RUNMENU(m, c.SCRIPT);
    ASSERT_EQ(r.CODE, 0) << c.SCRIPT;
    EXPECT_EQ(r.KEY, c.KEY) << c.SCRIPT;
    EXPECT_EQ(r.S, c.S) << c.SCRIPT;
    EXPECT_EQ(DIFFERENCE(r.SCREEN, MENUPICTURE(m, 12, c.HIGHLIGHT)), "") << c.SCRIPT;
  }
}
