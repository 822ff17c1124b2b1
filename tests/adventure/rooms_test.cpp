// The walking man along the exit grid, the jump and the trap, a robot's room, and what a room
// shows of its texts in each version and state.
#include "aruxtest.h"

#include "graphics/minigrx.h"

#include <fstream>

namespace {

using namespace ARUXTEST;
using namespace ARUX;

// Adds nothing to ARUXFIXTURE; the tables below call its SetUp again for each row, because gtest
// runs it just once per test.
class AdventureRooms : public ARUXFIXTURE {};

// Where the man stands: the room (GY, GX) and his x on the floor.
struct SPOT {
  // GY is the row and GX the column, in the order the grids are indexed, EXITGRID[GY][GX]. X may
  // be negative: the fall through the trap ends at -104.
  int GY, GX, X;
};

// One walk: PLACE puts the man at FROM facing MD, 0 for right and 1 for left, then KEYS are fed
// one by one and he must end at TO.
struct MOVE {
  const char *NAME;
  SPOT FROM;
  int MD;
  const char *KEYS; // J jump, C climb, W walk, L and R turn
  bool LEAVES;      // MOVEMAN returns (else he is still in the room when the keys run out)
  SPOT TO;
};

// The x values hang together. A jump covers 104 pixels (84 to 188, or 196 to 92 facing left)
// unless something stops it: from 260 it would reach 364, so the door or wall ends it. Through a
// right door he appears at 16 and through a left one at 280. A way down puts him at 24 and a climb
// at 196, wherever he started in the room.
const MOVE MOVES[] = {
    {.NAME = "a way down from the start",
     .FROM = {1, 2, 24},
     .MD = 0,
     .KEYS = "W",
     .LEAVES = true,
     .TO = {2, 2, 24}},
    {.NAME = "a right door",
     .FROM = {2, 3, 24},
     .MD = 0,
     .KEYS = "W",
     .LEAVES = true,
     .TO = {2, 4, 16}},
    {.NAME = "a left door",
     .FROM = {2, 3, 200},
     .MD = 1,
     .KEYS = "W",
     .LEAVES = true,
     .TO = {2, 2, 280}},
    {.NAME = "no left door holds him",
     .FROM = {1, 1, 40},
     .MD = 1,
     .KEYS = "W",
     .LEAVES = false,
     .TO = {1, 1, 16}},
    {.NAME = "no right door holds him",
     .FROM = {1, 3, 200},
     .MD = 0,
     .KEYS = "W",
     .LEAVES = false,
     .TO = {1, 3, 280}},
    {.NAME = "a way down walking left",
     .FROM = {2, 4, 280},
     .MD = 1,
     .KEYS = "W",
     .LEAVES = true,
     .TO = {3, 4, 24}},
    {.NAME = "a climb",
     .FROM = {2, 2, 24},
     .MD = 0,
     .KEYS = "CW",
     .LEAVES = true,
     .TO = {1, 2, 196}},
    {.NAME = "a climb from the foot of the stairs",
     .FROM = {2, 2, 64},
     .MD = 0,
     .KEYS = "C",
     .LEAVES = true,
     .TO = {1, 2, 196}},
    {.NAME = "C without a way up",
     .FROM = {2, 3, 24},
     .MD = 0,
     .KEYS = "CW",
     .LEAVES = true,
     .TO = {2, 4, 16}},
    {.NAME = "the trap",
     .FROM = {4, 2, 24},
     .MD = 0,
     .KEYS = "W",
     .LEAVES = true,
     .TO = {4, 2, -104}},
    {.NAME = "a jump over the trap",
     .FROM = {4, 2, 84},
     .MD = 0,
     .KEYS = "J",
     .LEAVES = false,
     .TO = {4, 2, 188}},
    {.NAME = "a jump over a way down",
     .FROM = {5, 4, 196},
     .MD = 1,
     .KEYS = "J",
     .LEAVES = false,
     .TO = {5, 4, 92}},
    {.NAME = "a jump that lands in a way down",
     .FROM = {3, 2, 40},
     .MD = 0,
     .KEYS = "J",
     .LEAVES = true,
     .TO = {4, 2, 24}},
    {.NAME = "a jump stopped by a door",
     .FROM = {2, 3, 260},
     .MD = 0,
     .KEYS = "J",
     .LEAVES = true,
     .TO = {2, 4, 16}},
    {.NAME = "a jump stopped by a wall",
     .FROM = {1, 3, 260},
     .MD = 0,
     .KEYS = "J",
     .LEAVES = false,
     .TO = {1, 3, 280}},
    {.NAME = "turning back",
     .FROM = {2, 3, 100},
     .MD = 0,
     .KEYS = "LW",
     .LEAVES = true,
     .TO = {2, 2, 280}},
};

// Checks both how the loop ends and where he stands then, since a walk can end in the right room
// for the wrong reason, or return without moving him.
TEST_F(AdventureRooms, TheManGoesAlongTheExitGrid) {
  for (auto &m : MOVES) {
    SetUp();
    PLACE(m.FROM.GY, m.FROM.GX, m.FROM.X, m.MD);
    EVENTS e;
    // Joined in the order of the string, so "CW" asks for the climb first and then walks him to
    // the stairs.
    for (const char *k = m.KEYS; *k; k++) e = e + KEYS(*k);
    // Time to walk across the room; a key he ignores then ends the wait.
    FEED(e + FEEDHOST::WAIT(8000) + KEYS('X'));
    // RUNS gives true when MOVEMAN returned by itself and false when the keys ran out with him
    // still in the room. The row's name is printed because all rows share these lines.
    EXPECT_EQ(RUNS(MOVEMAN), m.LEAVES) << m.NAME;
    EXPECT_EQ(GY, m.TO.GY) << m.NAME;
    EXPECT_EQ(GX, m.TO.GX) << m.NAME;
    EXPECT_EQ(MX, m.TO.X) << m.NAME;
    // The same height is expected in every row: a jump, a fall or the stairs must have put MY back
    // to 50 by the end.
    EXPECT_EQ(MY, 50) << m.NAME;
  }
}

// Each half starts him facing the opposite way from the one expected at the end, so a direction
// left untouched would fail.
TEST_F(AdventureRooms, GoingDownTurnsHimLeftAndClimbingRight) {
  PLACE(1, 2, 24, 0);
  FEED(KEYS('W') + FEEDHOST::WAIT(8000) + KEYS('X'));
  MOVEMAN();
  EXPECT_EQ(MD, 1);
  PLACE(2, 2, 24, 1);
  // C alone climbs from x 64, but here he stands at 24 facing left, so R has to turn him before W
  // can walk him to the stairs.
  FEED(KEYS('C') + KEYS('R') + KEYS('W') + FEEDHOST::WAIT(8000) + KEYS('X'));
  MOVEMAN();
  EXPECT_EQ(MD, 0);
}

// Room 3,1 has a robot from the start of a game. There a command must hand control back to the
// caller at once, with the man still at x 200. The keys are held as int because the list mixes
// letters with HK_ codes.
TEST_F(AdventureRooms, InARobotsRoomEveryMoveEndsTheLoop) {
  const int moves[] = {'W', 'Z', 'S', 'J', 'C', 'T', 'L', 'R', HK_LEFT, HK_RIGHT};
  for (int k : moves) {
    PLACE(3, 1, 200, 1);
    FEED(KEYS(k));
    EXPECT_TRUE(RUNS(MOVEMAN)) << k;
    EXPECT_EQ(MX, 200);
    EXPECT_EQ(GX, 1);
  }
  // Help, the inventory and the quit question leave him standing there.
  PLACE(3, 1, 200, 1);
  // Each Enter closes what the key before it opened, and N with Enter turns the quit question
  // down. A screen that took one key too few or too many would shift all the keys after it.
  FEED(KEYS('?') + KEYS(HK_ENTER) + KEYS('I') + KEYS(HK_ENTER) + KEYS(HK_ESC) + KEYS('N') +
       KEYS(HK_ENTER));
  EXPECT_FALSE(RUNS(MOVEMAN));
  // Together with the false from RUNS this shows that the keys were all used up and the loop was
  // still waiting for more.
  EXPECT_EQ(FEEDHOST::EVENTSLEFT(), 0);
}

// The section list of a room, read back from the rows it is shown on.
std::vector<std::string> SECTION(const std::string &file, const std::string &header) {
  // Opened as binary, so a carriage return at the end of a line arrives unchanged on any platform
  // and is taken off below.
  std::ifstream in(file, std::ios::binary);
  std::vector<std::string> lines;
  std::string line;
  bool inside = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] == '*') {
      // The next line with a star closes the section, whatever its number. Headers are compared
      // whole, so "*20" does not also collect the lines of "*20.1".
      if (inside) break;
      inside = line == header;
      continue;
    }
    // Templates are filled in as they are on the screen, but nothing is wrapped here: a line that
    // outgrew its row once filled in would not match the rows shown.
    if (inside) lines.push_back(ARUX::FIX(line).str());
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  // A header that is not in the file gives an empty list, not an error.
  return lines;
}

// One state of a room and the sections it must show. Two sections mean that Enter is needed
// between them.
struct ROOMTEXT {
  const char *NAME;
  int GY, GX, VERSION;
  bool ROBOTOFF, ITEMTAKEN;
  std::vector<std::string> SECTIONS; // as shown, in order, in the file of the room
};

// A plain section number is the room's place in reading order: 4,5 is the 16th room and shows
// "*16", 2,1 is the 4th and shows "*4", with "*4.1" added while its item lies there. Version,
// robot and computer can replace that text, so 4,5 appears four times with a different result each
// time.
const ROOMTEXT ROOMTEXTS[] = {{.NAME = "the guarded computer of version 1",
                               .GY = 4,
                               .GX = 5,
                               .VERSION = 1,
                               .ROBOTOFF = false,
                               .ITEMTAKEN = false,
                               .SECTIONS = {"*500", "*501"}},
                              {.NAME = "the computer of version 1",
                               .GY = 4,
                               .GX = 5,
                               .VERSION = 1,
                               .ROBOTOFF = true,
                               .ITEMTAKEN = false,
                               .SECTIONS = {"*99.2"}},
                              {.NAME = "a robot's room",
                               .GY = 4,
                               .GX = 5,
                               .VERSION = 0,
                               .ROBOTOFF = false,
                               .ITEMTAKEN = false,
                               .SECTIONS = {"*16"}},
                              {.NAME = "a robot switched off",
                               .GY = 4,
                               .GX = 5,
                               .VERSION = 0,
                               .ROBOTOFF = true,
                               .ITEMTAKEN = false,
                               .SECTIONS = {"*90.2"}},
                              {.NAME = "the flowers in version 1",
                               .GY = 6,
                               .GX = 2,
                               .VERSION = 1,
                               .ROBOTOFF = false,
                               .ITEMTAKEN = false,
                               .SECTIONS = {"*20", "*20.1"}},
                              {.NAME = "the flowers in version 2",
                               .GY = 6,
                               .GX = 2,
                               .VERSION = 2,
                               .ROBOTOFF = false,
                               .ITEMTAKEN = false,
                               .SECTIONS = {"*20"}},
                              {.NAME = "the computer of version 0",
                               .GY = 6,
                               .GX = 2,
                               .VERSION = 0,
                               .ROBOTOFF = false,
                               .ITEMTAKEN = false,
                               .SECTIONS = {"*99.1"}},
                              {.NAME = "the back door in version 3",
                               .GY = 7,
                               .GX = 4,
                               .VERSION = 3,
                               .ROBOTOFF = false,
                               .ITEMTAKEN = false,
                               .SECTIONS = {"*25.1"}},
                              {.NAME = "the back door in version 2",
                               .GY = 7,
                               .GX = 4,
                               .VERSION = 2,
                               .ROBOTOFF = false,
                               .ITEMTAKEN = false,
                               .SECTIONS = {"*25"}},
                              {.NAME = "a room with its item",
                               .GY = 2,
                               .GX = 1,
                               .VERSION = 0,
                               .ROBOTOFF = false,
                               .ITEMTAKEN = false,
                               .SECTIONS = {"*4", "*4.1"}},
                              {.NAME = "a room whose item was taken",
                               .GY = 2,
                               .GX = 1,
                               .VERSION = 0,
                               .ROBOTOFF = false,
                               .ITEMTAKEN = true,
                               .SECTIONS = {"*4"}}};

TEST_F(AdventureRooms, ARoomShowsTheTextsOfItsState) {
  for (auto &r : ROOMTEXTS) {
    SetUp();
    VER = int16_t(r.VERSION);
    PLACE(r.GY, r.GX, 24);
    // Zero in the grid stands for a robot switched off, and likewise in TAKEGRID for an item
    // already taken.
    if (r.ROBOTOFF) ROBOGRID[r.GY][r.GX] = 0;
    if (r.ITEMTAKEN) TAKEGRID[r.GY][r.GX] = 0;
    EVENTS e;
    // Starts at 1 because the last section needs no Enter: n sections take n - 1 snapshots and
    // keys, and a room with one section is fed nothing.
    for (size_t i = 1; i < r.SECTIONS.size(); i++) e = e + SNAP() + KEYS(HK_ENTER);
    FEED(e);
    SHOWROOM();
    std::vector<IMAGE> shown = SNAPS();
    // The last section is still on the screen when SHOWROOM returns, so it is added by hand to the
    // ones snapped before each Enter.
    shown.push_back(TESTSCREEN::SCREEN());
    // Must stop the test on a mismatch, since the loop below uses the index of a picture to read
    // SECTIONS.
    ASSERT_EQ(shown.size(), r.SECTIONS.size()) << r.NAME;
    std::string file = GGTT().str();
    // The stairwell of a way down reaches below the floor, so the text starts 8 pixels lower there
    // and has 11 rows instead of 12.
    int sy = (EXITGRID[r.GY][r.GX] & WAYDOWN) ? 100 : 92;
    for (size_t i = 0; i < shown.size(); i++)
      EXPECT_EQ(ROWS(shown[i], sy, 8, 15, sy == 100 ? 11 : 12), SECTION(file, r.SECTIONS[i]))
          << r.NAME << " " << r.SECTIONS[i];
    // Looked for on the last picture, as the prompt comes after all the sections.
    EXPECT_TRUE(SHOWS(shown.back(), "Type a command. Use ? for Help.", 9)) << r.NAME;
  }
}

// The checks come in pairs, a pixel on the icon's edge and its neighbour just outside, so an icon
// drawn one pixel off fails.
TEST_F(AdventureRooms, ARoomDrawsItsComputerThingAndRobotAtTheirPlaces) {
  VER = 1;
  // Version 1 puts the computer in this room beside its robot. The guarded text has two sections,
  // hence the one Enter.
  PLACE(4, 5, 24);
  FEED(KEYS(HK_ENTER));
  SHOWROOM();
  IMAGE s = TESTSCREEN::SCREEN();
  EXPECT_EQ(TESTSCREEN::PIXEL(s, 236, 32), 0); // the computer's frame
  EXPECT_EQ(TESTSCREEN::PIXEL(s, 235, 32), 8);
  // The icon spans x 136 to 183, 48 pixels or 6 bytes: 160 - 4 * 6 = 136. With its lowest row on
  // 80 and its top on 41 it is 40 rows high.
  EXPECT_EQ(TESTSCREEN::PIXEL(s, 136, 41), 0); // the robot, centred, its feet on row 80
  EXPECT_EQ(TESTSCREEN::PIXEL(s, 136, 40), 8);
  EXPECT_EQ(TESTSCREEN::PIXEL(s, 183, 80), 0);
  PLACE(4, 4, 24);
  FEED(KEYS(HK_ENTER));
  SHOWROOM();
  EXPECT_EQ(TESTSCREEN::PIXEL(4, 71), 0); // the shoe
  EXPECT_EQ(TESTSCREEN::PIXEL(4, 70), 8);
}

// A quit question turned down between two sections puts the screen back as it was; the man is
// then taken away, leaving the picture whole.
TEST_F(AdventureRooms, NoBetweenTwoSectionsLeavesThePictureWhole) {
  // Version 1 gives this room its two sections and keeps the computer away, which stands here in
  // version 0. With no item or robot either, the man is all that is drawn over the picture.
  VER = 1;
  PLACE(6, 2, 100);
  FEED({});
  // Loads the bare picture, without man or text, as the reference for the last comparison.
  LOADGRAPHIC(GGLT(), 0, false);
  IMAGE picture = TESTSCREEN::SCREEN();
  FEED(SNAP() + KEYS(HK_ESC) + KEYS('N') + KEYS(HK_ENTER) + SNAP() + KEYS(HK_ENTER));
  SHOWROOM();
  ASSERT_EQ(SNAPS().size(), 2u);
  EXPECT_EQ(TESTSCREEN::DIFFERENCE(SNAPS()[1], SNAPS()[0]), "");
  IMAGE after = TESTSCREEN::SCREEN();
  // Stops above row 92, where the room's text begins.
  for (int y = 0; y < 91; y++)
    for (int x = 0; x < 320; x++)
      ASSERT_EQ(TESTSCREEN::PIXEL(after, x, y), TESTSCREEN::PIXEL(picture, x, y)) << x << "," << y;
}

TEST_F(AdventureRooms, OnACgaDisplayTheBooksKeepTheirDarkGrey) {
  // Set before INITIALIZE, so that the game starts on the CGA display.
  PC::HOST::OPT.EGA = false;
  INITIALIZE();
  LOADGRAPHIC("RUX04.PAK", 0, false);
  EXPECT_EQ(TESTSCREEN::PIXEL(300, 40), 0);
  // Entry 8 has to stand at 2 again after RUX04.PAK; otherwise the grey would stay black in the
  // next picture, which the last check would show.
  EXPECT_EQ(MINIGRX::CGATRANSFER[8], 2);
  LOADGRAPHIC("RUX13.PAK", 0, false);
  EXPECT_EQ(TESTSCREEN::PIXEL(300, 40), 2);
}

// Walking takes 80 virtual ms a step of 4 pixels, zipping 40, after the loop's first 200 ms.
TEST_F(AdventureRooms, ZippingWalksTwiceAsFast) {
  for (int key : {'W', 'Z'}) {
    PLACE(2, 3, 24, 0);
    FEED(KEYS(key) + FEEDHOST::WAIT(8000) + KEYS('X'));
    uint32_t start = FEEDHOST::NOWMS();
    MOVEMAN();
    // From 24 to 284 in steps of 4 is 65 steps: 200 + 65 * 80 = 5400 ms walking and 200 + 65 * 40
    // = 2800 ms zipping, both within the 8000 ms fed.
    int took = int(FEEDHOST::NOWMS() - start), steps = (284 - 24) / 4;
    // The margin of 10 ms is smaller than one step of either speed, so a single step too many or
    // too few fails.
    EXPECT_NEAR(took, 200 + steps * (key == 'W' ? 80 : 40), 10) << char(key);
  }
}

} // namespace
