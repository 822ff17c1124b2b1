// INPUTXY, the one-line text entry, in the build's form.
#include "suitetest.h"

#include "graphics/minigrx.h"
#include "harness.h"
#include "input/keyboard.h"
#include "suite/qbunit.h"

#include <gtest/gtest.h>

using namespace SUITETEST;

namespace {

#ifdef QB_MODQBU
// VARIANT chooses the expected text where the two forms of INPUTXY differ: here DOWN, when listed
// in EXSTR, ends the entry and "AB" comes back.
constexpr bool VARIANT = true;
#else
// In this form a listed DOWN is passed over, so the entry goes on and takes the C as well.
constexpr bool VARIANT = false;
#endif

// One-character strings, so that an EXSTR naming several exit keys is made by joining them, and
// ESC can also stand as an expected result.
const std::string ESC(1, KEYBOARD::KESC), DOWN(1, KEYBOARD::KDOWN), PGDN(1, KEYBOARD::KPGDN);

struct ENTRY {
  // The -1 values remain when the child's output could not be split, so they cannot pass for real
  // colours or a good exit code.
  int CODE = -1;
  std::string TEXT;
  int FC = -1, BC = -1;
  // The child's folder, where the tests find its snapshots as NAME.pgm.
  std::string DIR;
};

// INPUTXY(40, 100, ML, 15, 1, 14, EXSTR) over a black screen.
ENTRY TYPE(const std::string &script, int ml, const std::string &exstr,
           const std::vector<std::string> &extra = {}) {
  CHILD c = RUN(
      script,
      [=] {
        // Of the three colours, 15 is for the typed text, 1 for the field and 14 for the cursor.
        // GRXCONFIG is read after the call, to see which colours it leaves set.
        PC::STR255 t = QBUNIT::INPUTXY(40, 100, ml, 15, 1, 14, exstr);
        return std::to_string(MINIGRX::GRXCONFIG.FC) + " " + std::to_string(MINIGRX::GRXCONFIG.BC) +
               " " + t.str();
      },
      extra);
  ENTRY e;
  e.CODE = c.CODE;
  e.DIR = c.DIR;
  // The text comes last because it may hold blanks itself. "1 0 NEW YORK" has its first two blanks
  // at 1 and 3, which gives FC 1, BC 0 and the text "NEW YORK".
  size_t a = c.OUT.find(' '), b = a == std::string::npos ? a : c.OUT.find(' ', a + 1);
  // Without two blanks there are no numbers for stoi, which would throw; the caller still gets
  // CODE and DIR. An empty entry does have both blanks and passes on as an empty TEXT.
  if (b == std::string::npos) return e;
  e.FC = std::stoi(c.OUT.substr(0, a));
  e.BC = std::stoi(c.OUT.substr(a + 1, b - a - 1));
  e.TEXT = c.OUT.substr(b + 1);
  return e;
}

} // namespace

// An ordinary exit key replaces the text: ESC after "AB" returns ESC alone. A listed extended key
// keeps the text where it ends the entry. "listed page down" expects "HI" in both forms, since
// either PGDN or the ENTER after it ends the entry.
TEST(InputXY, KeysLengthAndLetterCase) {
  struct {
    const char *NAME;
    const char *SCRIPT;
    int ML;
    std::string EXSTR;
    std::string TEXT;
  } cases[] = {
      {.NAME = "one letter", .SCRIPT = "type y\nkey ENTER\n", .ML = 1, .EXSTR = "", .TEXT = "Y"},
      {.NAME = "full", .SCRIPT = "type YN\nkey ENTER\n", .ML = 1, .EXSTR = "", .TEXT = "Y"},
      {.NAME = "length limit",
       .SCRIPT = "type ABCDE\nkey ENTER\n",
       .ML = 3,
       .EXSTR = "",
       .TEXT = "ABC"},
      {.NAME = "upper case",
       .SCRIPT = "type new york\nkey ENTER\n",
       .ML = 12,
       .EXSTR = "",
       .TEXT = "NEW YORK"},
      {.NAME = "punctuation",
       .SCRIPT = "type A.B,C!?-'\"\nkey ENTER\n",
       .ML = 12,
       .EXSTR = "",
       .TEXT = "ABC"},
      {.NAME = "digits and blanks",
       .SCRIPT = "type 1 2\nkey ENTER\n",
       .ML = 12,
       .EXSTR = "",
       .TEXT = "1 2"},
      {.NAME = "empty", .SCRIPT = "key ENTER\n", .ML = 5, .EXSTR = "", .TEXT = ""},
      {.NAME = "backspace on empty",
       .SCRIPT = "key BACKSPACE\ntype A\nkey ENTER\n",
       .ML = 5,
       .EXSTR = "",
       .TEXT = "A"},
      {.NAME = "backspace",
       .SCRIPT = "type ABC\nkey BACKSPACE\ntype D\nkey ENTER\n",
       .ML = 5,
       .EXSTR = "",
       .TEXT = "ABD"},
      {.NAME = "delete",
       .SCRIPT = "type AB\nkey DEL\nkey DEL\nkey DEL\ntype C\nkey ENTER\n",
       .ML = 5,
       .EXSTR = "",
       .TEXT = "C"},
      {.NAME = "room after backspace",
       .SCRIPT = "type ABC\nkey BACKSPACE\ntype XY\nkey ENTER\n",
       .ML = 3,
       .EXSTR = "",
       .TEXT = "ABX"},
      {.NAME = "typed ahead",
       .SCRIPT = "typeahead a\nkey ENTER\n",
       .ML = 5,
       .EXSTR = "",
       .TEXT = "A"},
      {.NAME = "exit key", .SCRIPT = "type AB\nkey ESC\n", .ML = 5, .EXSTR = ESC, .TEXT = ESC},
      {.NAME = "exit key only when listed",
       .SCRIPT = "type AB\nkey ESC\nkey ENTER\n",
       .ML = 5,
       .EXSTR = "",
       .TEXT = "AB"},
      {.NAME = "extended key not listed",
       .SCRIPT = "type A\nkey DOWN\nkey LEFT\ntype B\nkey ENTER\n",
       .ML = 5,
       .EXSTR = ESC,
       .TEXT = "AB"},
      {.NAME = "ordinary exit beside extended ones",
       .SCRIPT = "type AB\nkey ESC\n",
       .ML = 5,
       .EXSTR = ESC + DOWN + PGDN,
       .TEXT = ESC},
      // The states database's form also ends on a listed extended key and keeps the text.
      {.NAME = "listed extended key",
       .SCRIPT = "type AB\nkey DOWN\ntype C\nkey ENTER\n",
       .ML = 5,
       .EXSTR = ESC + DOWN,
       .TEXT = VARIANT ? "AB" : "ABC"},
      {.NAME = "listed page down",
       .SCRIPT = "type HI\nkey PGDN\nkey ENTER\n",
       .ML = 5,
       .EXSTR = PGDN,
       .TEXT = "HI"},
  };
  for (auto &c : cases) {
    ENTRY e = TYPE(c.SCRIPT, c.ML, c.EXSTR);
    EXPECT_EQ(e.CODE, 0) << c.NAME;
    EXPECT_EQ(e.TEXT, c.TEXT) << c.NAME;
  }
}

// The field in BC, the typed characters in FC on BC, and the colours left as the field's.
TEST(InputXY, TheFieldAndTheTypedText) {
  for (bool cga : {false, true}) {
    std::vector<std::string> extra;
    if (cga) extra.push_back("--display=cga");
    ENTRY e = TYPE(R"(
      snap empty
      type ny
      snap typed
      key ENTER
    )",
                   4, "", extra);
    ASSERT_EQ(e.CODE, 0);
    EXPECT_EQ(e.TEXT, "NY");
    // In CGA mode a colour number reaches the screen through the table CC, so the expected pixels
    // and colours take the same way.
    auto shown = [cga](int c) { return cga ? MINIGRX::CC[c] : c; };
    EXPECT_EQ(e.FC, shown(1));
    EXPECT_EQ(e.BC, 0);
    // The pixel loop starts at x 48 because the cursor pulses in the first cell, 40 to 47, while
    // nothing is typed.
    auto empty = HARNESS::READPGM(e.DIR + "/empty.pgm");
    ASSERT_FALSE(empty.empty());
    // The field covers 8 x ML + 1 pixels: the cell after the last one begins it.
    for (int y = 100; y <= 107; y++)
      for (int x = 48; x <= 72; x++)
        EXPECT_EQ(TESTSCREEN::PIXEL(empty, x, y), shown(1)) << x << "," << y;
    // With ML 4 the field runs from x 40 to 40 + 8 x 4 = 72 and from y 100 to 107. These four
    // points lie just outside its right, left, upper and lower edges.
    EXPECT_EQ(TESTSCREEN::PIXEL(empty, 73, 100), 0);
    EXPECT_EQ(TESTSCREEN::PIXEL(empty, 39, 100), 0);
    EXPECT_EQ(TESTSCREEN::PIXEL(empty, 40, 99), 0);
    EXPECT_EQ(TESTSCREEN::PIXEL(empty, 40, 108), 0);
    auto typed = HARNESS::READPGM(e.DIR + "/typed.pgm");
    ASSERT_FALSE(typed.empty());
    EXPECT_EQ(TESTSCREEN::TEXTAT(typed, 40, 100, 2, shown(15)), "NY");
  }
}

// While no key comes, the cursor in the cell after the text grows through four sizes around the
// cell's middle, 2 x 1, 4 x 3, 6 x 5, 8 x 7, one step about every 75 ms, and starts over.
TEST(InputXY, TheCursorPulses) {
  std::string script = "type A\n";
  // Each wait is a little longer than one cursor step, so neighbouring snapshots are one size
  // apart, and eight of them cover the cycle of four twice.
  for (int i = 0; i < 8; i++)
    script += "wait 76\nmouse " + std::to_string(i) + " 0\nsnap c" + std::to_string(i) + "\n";
  script += "key ENTER\n";
  ENTRY e = TYPE(script, 5, "");
  ASSERT_EQ(e.CODE, 0);
  EXPECT_EQ(e.TEXT, "A");
  std::vector<int> sizes;
  for (int i = 0; i < 8; i++) {
    auto pgm = HARNESS::READPGM(e.DIR + "/c" + std::to_string(i) + ".pgm");
    ASSERT_FALSE(pgm.empty());
    // The cell after the "A": x 48-55. Which size of block in colour 14 is there?
    int found = -1;
    for (int p = 0; p < 4; p++) {
      bool match = true;
      for (int y = 100; y <= 107; y++)
        for (int x = 48; x <= 55; x++) {
          // Size p spans x 51 - p to 52 + p and y 103 - p to 103 + p. For p = 0 that is 2 x 1
          // pixels; for p = 3 it is x 48-55, y 100-106, with row 107 left in the field's colour.
          bool in = x >= 48 + 3 - p && x <= 48 + 4 + p && y >= 100 + 3 - p && y <= 100 + 3 + p;
          // Pixels outside the block must show the field's colour 1, so a small size does not
          // match inside a larger block and at most one p fits.
          if (TESTSCREEN::PIXEL(pgm, x, y) != (in ? 14 : 1)) match = false;
        }
      if (match) found = p;
    }
    EXPECT_GE(found, 0) << "snapshot " << i;
    sizes.push_back(found);
  }
  // Only the step from one snapshot to the next is checked, not the size the first one catches: 2,
  // 3, 0, 1 is as good as 0, 1, 2, 3.
  for (size_t i = 1; i < sizes.size(); i++) EXPECT_EQ(sizes[i], (sizes[i - 1] + 1) % 4) << i;
}
