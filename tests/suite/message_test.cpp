// The system messages: the box, its lines and picture, the keys each takes, and the screen and the
// colour table put back afterwards, in both display modes.
#include "input/keyboard.h"
#include "suitetest.h"

#include "graphics/minigrx.h"
#include "harness.h"
#include "suite/qbunit.h"

#include <gtest/gtest.h>

using namespace SUITETEST;

namespace {

// The message table's colours on a CGA display while a box is up.
const int MESSAGECGA[16] = {0, 3, 2, 2, 2, 2, 2, 2, 0, 3, 2, 2, 2, 2, 2, 3};

// BOXED centres WORDS on x 160, so blanks at the end count: "Press ESC to exit to DOS. " has 26
// characters like the line above it, and both start at 160 - 104 = 56. COLOUR is the EGA number;
// BOXED translates it for CGA.
struct LINE {
  std::string WORDS;
  int COLOUR, Y;
};
// FILE is the bare name; BOXED adds the disk folder and ".Icn".
struct ICONAT {
  std::string FILE; // empty: no picture
  int X = 0, Y = 0;
};
// N, DRIVETYPE and MESSTEXT go into the child through SHOW; the other fields are what the test
// expects back.
struct MESSAGECASE {
  const char *NAME;
  int N;
  int DRIVETYPE;
  std::string MESSTEXT;
  std::vector<LINE> LINES;
  ICONAT PICTURE;
  bool ESC;       // ESC closes it
  int LASTCOLOUR; // of the seventh line, which sets the colours left behind
};

// For boxes that take ENTER only. Where an ESC line follows, the cases spell the text with a blank
// at the end instead, 25 characters, so that both lines start at x 60.
const LINE ENTERLINE = {"Press ENTER to continue.", 1, 119};

// Some numbers appear more than once because the inputs change the box: for message 1 drive type 0
// gives LgeDisk and 1 gives SmlDisk, while message 2 shows SmlWP for both 0 and 2. A MESSTEXT in
// message 3 adds a line at y 97 and pushes the two key lines down by 5, from 107 and 117 to 112
// and 122. A number without a message still brings up an empty box that ESC closes.
std::vector<MESSAGECASE> CASES() {
  std::vector<MESSAGECASE> c = {
      {.NAME = "Guide",
       .N = 0,
       .DRIVETYPE = 2,
       .MESSTEXT = "",
       .LINES = {{"Press ENTER for the Guide.", 1, 102}, {"Press ESC to exit to DOS. ", 1, 117}},
       .PICTURE = {"Question", 154, 74},
       .ESC = true,
       .LASTCOLOUR = 0},
      {.NAME = "InsertLarge",
       .N = 1,
       .DRIVETYPE = 0,
       .MESSTEXT = "",
       .LINES = {{"Please insert the Quillabee disk", 0, 94},
                 {"into the drive.                 ", 0, 104},
                 ENTERLINE},
       .PICTURE = {"LgeDisk", 152, 74},
       .ESC = false,
       .LASTCOLOUR = 0},
      {.NAME = "InsertSmall",
       .N = 1,
       .DRIVETYPE = 1,
       .MESSTEXT = "",
       .LINES = {{"Please insert the Quillabee disk", 0, 94},
                 {"into the drive.                 ", 0, 104},
                 ENTERLINE},
       .PICTURE = {"SmlDisk", 152, 74},
       .ESC = false,
       .LASTCOLOUR = 0},
      {.NAME = "ProtectedLarge",
       .N = 2,
       .DRIVETYPE = 0,
       .MESSTEXT = "",
       .LINES = {{"Please remove the write  ", 0, 94},
                 {"protection from the disk.", 0, 104},
                 ENTERLINE},
       .PICTURE = {"SmlWP", 150, 74},
       .ESC = false,
       .LASTCOLOUR = 0},
      {.NAME = "ProtectedHard",
       .N = 2,
       .DRIVETYPE = 2,
       .MESSTEXT = "",
       .LINES = {{"Please remove the write  ", 0, 94},
                 {"protection from the disk.", 0, 104},
                 ENTERLINE},
       .PICTURE = {"SmlWP", 150, 74},
       .ESC = false,
       .LASTCOLOUR = 0},
      {.NAME = "ProgramDisk",
       .N = 3,
       .DRIVETYPE = 2,
       .MESSTEXT = "",
       .LINES = {{"Please insert the disk that", 0, 72},
                 {"contains the program:      ", 0, 82},
                 {"Press ENTER to continue. ", 1, 107},
                 {"Press ESC to exit to DOS.", 1, 117}},
       .PICTURE = {},
       .ESC = true,
       .LASTCOLOUR = 1},
      {.NAME = "ProgramDiskNamed",
       .N = 3,
       .DRIVETYPE = 2,
       .MESSTEXT = "KIV",
       .LINES = {{"Please insert the disk that", 0, 72},
                 {"contains the program:      ", 0, 82},
                 {"KIV", 15, 97},
                 {"Press ENTER to continue. ", 1, 112},
                 {"Press ESC to exit to DOS.", 1, 122}},
       .PICTURE = {},
       .ESC = true,
       .LASTCOLOUR = 1},
      {.NAME = "GuideDisk",
       .N = 4,
       .DRIVETYPE = 0,
       .MESSTEXT = "",
       .LINES = {{"Please put the Guide disk in", 0, 94},
                 {"the drive.                  ", 0, 104},
                 ENTERLINE},
       .PICTURE = {"LgeDisk", 152, 74},
       .ESC = false,
       .LASTCOLOUR = 0},
      {.NAME = "DiskTwo",
       .N = 5,
       .DRIVETYPE = 1,
       .MESSTEXT = "",
       .LINES = {{"Please put disk two into the", 0, 94},
                 {"disk drive.                 ", 0, 104},
                 ENTERLINE},
       .PICTURE = {"SmlDisk", 152, 74},
       .ESC = false,
       .LASTCOLOUR = 0},
      {.NAME = "NotReady",
       .N = 6,
       .DRIVETYPE = 2,
       .MESSTEXT = "",
       .LINES = {{"The disk drive is not ready.", 0, 94},
                 {"Please check the drive.     ", 0, 104},
                 ENTERLINE},
       .PICTURE = {"Check", 155, 74},
       .ESC = false,
       .LASTCOLOUR = 0},
      {.NAME = "Unknown",
       .N = 7,
       .DRIVETYPE = 2,
       .MESSTEXT = "",
       .LINES = {},
       .PICTURE = {},
       .ESC = true,
       .LASTCOLOUR = 0},
  };
#ifdef QB_MODQBU
  // The values stand in the order of MESSAGECASE's fields, so a field added or moved there must be
  // followed here.
  c.push_back({"Printer",
               10,
               2,
               "",
               {{"Please Make sure your printer is", 0, 72},
                {"connected, turned on, and       ", 0, 82},
                {"on line.                        ", 0, 92},
                {"Press ENTER to continue. ", 1, 112},
                {"Press ESC to exit.", 1, 122}},
               {},
               true,
               1});
#else
  // The printer message belongs to the states database's variant only.
  c.push_back({"PrinterElsewhere", 10, 2, "", {}, {}, true, 0});
#endif
  return c;
}

// The screen with the box of case M over the pattern.
std::vector<uint8_t> BOXED(bool ega, const MESSAGECASE &m) {
  PICTURE p = PATTERNPICTURE(ega ? EGA : CGA);
  // On CGA each colour passes through the message table: 7 becomes 2, while 1, 9 and 15 all become
  // 3, so there the two frames look alike.
  auto C = [ega](int c) { return ega ? c : MESSAGECGA[c]; };
  // The order matters, as each shape covers part of the one before. The inner bar leaves a border
  // four pixels wide, x 24 to 27 on the left; the frames take 25 and 26, and 24 and 27 keep colour
  // 0.
  p.BAR(24, 67, 295, 133, C(0));
  p.BAR(28, 71, 291, 129, C(7));
  p.RECTANGLE(26, 69, 293, 131, C(9));
  p.RECTANGLE(25, 68, 294, 132, C(1));
  // A character is 8 pixels wide, so half a line is 4 times its length: "KIV" starts at 160 - 12 =
  // 148.
  for (const LINE &l : m.LINES)
    p.PRINT(160 - 4 * int(l.WORDS.size()), l.Y, l.WORDS, C(l.COLOUR), C(7));
  if (!m.PICTURE.FILE.empty())
    p.ICON(m.PICTURE.X, m.PICTURE.Y,
           READBYTES(std::string(QB_DISK_DIR) + "/" + m.PICTURE.FILE + ".Icn"));
  return p.PIX;
}

// A colour table of a program's own, to see it put back and not used by the box.
void OWNTABLE() {
  // Gives 1, 0, 3, 2 over and over. Entries 0 and 1 differ from MESSAGECGA (0 and 3), so a box
  // drawn through this table would show in the comparison.
  for (int c = 0; c < 16; c++) MINIGRX::SETTFRCOLOR(c, (c * 3 + 1) & 3);
}

// The defaults remain, with SCREEN empty, when the child did not deliver a whole report.
struct RESULT {
  int KEY = -1;
  std::vector<uint8_t> SCREEN;
  std::vector<uint8_t> TABLE;
  int FC = -1, BC = -1;
};

// Runs message N over the pattern with SCRIPT; the child reports the key, the screen, the colour
// table and the colours afterwards.
RESULT SHOW(const MESSAGECASE &m, bool cga, const std::string &script, CHILD &child) {
  int N = m.N, drivetype = m.DRIVETYPE;
  std::string messtext = m.MESSTEXT;
  child = RUN(
      script,
      [=] {
        // Set after the unit's start-up has run, so these values are the ones MESSAGE sees. They
        // change only the child's memory and cannot reach the next case.
        QBUNIT::DRIVETYPE = int16_t(drivetype);
        QBUNIT::MESSTEXT = messtext;
        // The table has to be in place before MESSAGE, which should find it and put it back.
        if (MINIGRX::CGA) OWNTABLE();
        PATTERN();
        char key = QBUNIT::MESSAGE(N);
        std::vector<uint8_t> s = SCREEN();
        // The report is binary: the key at 0, the screen from 1 to 64000, the table from 64001 to
        // 64016, FC at 64017 and BC at 64018. SHOW takes it apart by these offsets, so both ends
        // must change together.
        std::string out(1, key);
        out.append(s.begin(), s.end());
        out.append(reinterpret_cast<char *>(MINIGRX::CGATRANSFER), 16);
        out += char(MINIGRX::GRXCONFIG.FC);
        out += char(MINIGRX::GRXCONFIG.BC);
        return out;
      },
      cga ? std::vector<std::string>{"--display=cga"} : std::vector<std::string>{});
  RESULT r;
  // A child that died early leaves a short or empty report; checking the full 64019 bytes first
  // keeps the offsets below within the string.
  if (child.OUT.size() != 1 + 64000 + 16 + 2) return r;
  r.KEY = uint8_t(child.OUT[0]);
  r.SCREEN.assign(child.OUT.begin() + 1, child.OUT.begin() + 64001);
  r.TABLE.assign(child.OUT.begin() + 64001, child.OUT.begin() + 64017);
  r.FC = child.OUT[64017];
  r.BC = child.OUT[64018];
  return r;
}

// The parameter is true for CGA, false for EGA.
class Messages : public ::testing::TestWithParam<bool> {};

} // namespace

// Each message: the box with its lines and picture over what was there, the keys it takes, and
// afterwards the screen exactly as before, the colour table back, the colours of its last line.
TEST_P(Messages, BoxLinesPictureKeysAndRestore) {
  bool cga = GetParam();
  std::vector<int> owntable(16);
  // The same formula as in OWNTABLE, worked out again because that one ran in the child; change
  // both together.
  for (int c = 0; c < 16; c++) owntable[size_t(c)] = (c * 3 + 1) & 3;
  for (const MESSAGECASE &m : CASES()) {
    SCOPED_TRACE(m.NAME);
    CHILD child;
    // SPACE, DOWN and y close no box, and the second snapshot shows that they changed nothing. ESC
    // comes before ENTER on purpose: a message that takes ESC returns 27 at once, the others must
    // pass over it and return 13 on ENTER.
    RESULT r = SHOW(
        m, cga, "snap box\nkey SPACE\nkey DOWN\nkey y\nsnap ignored\nkey ESC\nkey ENTER\n", child);
    ASSERT_EQ(child.CODE, 0);
    // Without a whole report the table below would be empty and indexing it would run past its
    // end, so the test stops here.
    ASSERT_EQ(r.SCREEN.size(), 64000u);
    std::vector<uint8_t> boxed = BOXED(!cga, m);
    EXPECT_EQ(DIFFERENCE(HARNESS::READPGM(child.DIR + "/box.pgm"), boxed), "");
    EXPECT_EQ(DIFFERENCE(HARNESS::READPGM(child.DIR + "/ignored.pgm"), boxed), "");
    EXPECT_EQ(r.KEY, m.ESC ? 27 : 13);
    EXPECT_EQ(DIFFERENCE(r.SCREEN, PATTERNPICTURE(cga ? CGA : EGA).PIX), "");
    if (cga) {
      for (int c = 0; c < 16; c++) EXPECT_EQ(r.TABLE[size_t(c)], owntable[size_t(c)]) << c;
      // The colours left behind are the translated ones although the table itself is back: a last
      // line in colour 1 leaves 3, one in colour 0 leaves 0, and the background is 2.
      EXPECT_EQ(r.FC, MESSAGECGA[m.LASTCOLOUR]);
      EXPECT_EQ(r.BC, MESSAGECGA[7]);
    } else {
      EXPECT_EQ(r.FC, m.LASTCOLOUR);
      EXPECT_EQ(r.BC, 7);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, Messages, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &i) {
                           return i.param ? "CGA" : "EGA";
                         });

// Keys are read straight from the keyboard: one typed before the box appeared answers it.
TEST(MessageKeys, TypedAheadKeysCount) {
  // ESC typed ahead closes message 0, but messages 1 and 6 drop it, even twice, and wait for the
  // ENTER that comes later. MENU differs: its test expects keys typed ahead to be lost.
  struct {
    int N;
    const char *SCRIPT;
    int KEY;
  } cases[] = {
      {.N = 1, .SCRIPT = "typeahead ENTER\n", .KEY = KEYBOARD::KENTER},
      {.N = 1, .SCRIPT = "typeahead ESC\nkey ENTER\n", .KEY = KEYBOARD::KENTER},
      {.N = 0, .SCRIPT = "typeahead ESC\n", .KEY = KEYBOARD::KESC},
      {.N = 6, .SCRIPT = "typeahead ESC\ntypeahead ESC\nkey ENTER\n", .KEY = KEYBOARD::KENTER}};
  for (auto &c : cases) {
    int N = c.N;
    CHILD r = RUN(c.SCRIPT, [N] { return std::to_string(int(uint8_t(QBUNIT::MESSAGE(N)))); });
    EXPECT_EQ(r.CODE, 0) << c.SCRIPT;
    EXPECT_EQ(r.OUT, std::to_string(c.KEY)) << c.SCRIPT;
  }
}
