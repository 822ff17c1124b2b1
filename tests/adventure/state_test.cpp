// The store's grids, the start of a game, the room's file names and the icon loader.
#include "aruxtest.h"

#include "graphics/minigrx.h"

#include <fstream>
#include <set>

namespace {

using namespace ARUXTEST;
using namespace ARUX;

class AdventureState : public ARUXFIXTURE {};

// Every door leads to a room with the door back, every way down and up to a room, and every room
// has its own picture and text.
TEST(AdventureStore, TheExitGridLeadsOnlyToRooms) {
  // Sets drop duplicates, so reaching 25 entries in each proves that no two rooms share a picture
  // or a text.
  std::set<int> pictures, texts;
  int rooms = 0;
  for (int y = 0; y < 9; y++)
    for (int x = 0; x < 7; x++) {
      // Picture 0 marks a square without a room, which must have no exits. Rooms lie in rows 1 to
      // 7 and columns 1 to 5, so the empty border keeps the neighbour lookups below inside the
      // grid.
      int p = GRAPHGRID[y][x], e = EXITGRID[y][x];
      if (!p) {
        EXPECT_EQ(e, 0) << y << "," << x;
        continue;
      }
      rooms++;
      pictures.insert(p);
      texts.insert(ROOMCONVERT[p]);
      // An equality, so it fails both for a door without its counterpart and for a neighbour's
      // door that leads into a wall here.
      EXPECT_EQ(bool(e & LEFTDOOR), GRAPHGRID[y][x - 1] && (EXITGRID[y][x - 1] & RIGHTDOOR))
          << y << "," << x;
      EXPECT_EQ(bool(e & RIGHTDOOR), GRAPHGRID[y][x + 1] && (EXITGRID[y][x + 1] & LEFTDOOR))
          << y << "," << x;
      // Weaker than for doors: there must be a room below, but no way back up is asked for.
      EXPECT_TRUE(!(e & WAYDOWN) || GRAPHGRID[y + 1][x]) << y << "," << x;
      EXPECT_TRUE(!(e & WAYUP) || GRAPHGRID[y - 1][x]) << y << "," << x;
    }
  EXPECT_EQ(rooms, 25);
  EXPECT_EQ(pictures.size(), 25u);
  EXPECT_EQ(texts.size(), 25u);
  // The rooms are numbered in reading order, top floor first.
  int n = 0;
  for (int y = 1; y <= 7; y++)
    for (int x = 1; x <= 5; x++)
      if (GRAPHGRID[y][x]) {
        // For example, 1,2 is the second room and shows picture 13, so ROOMCONVERT[13] must be 2.
        EXPECT_EQ(ROOMCONVERT[GRAPHGRID[y][x]], ++n) << y << "," << x;
      }
}

// The picture number comes from the grid, the text file from the reading order: 4,5 is room 16 and
// still in the first file, 5,3 is room 17 and in the second.
TEST_F(AdventureState, ARoomsFilesAreNamedByItsPictureAndText) {
  struct CASE {
    int GY, GX;
    const char *PICTURE, *TEXT;
  } cases[] = {{.GY = 1, .GX = 2, .PICTURE = "RUX13.PAK", .TEXT = "RUXROOM1.TXT"},
               {.GY = 4, .GX = 5, .PICTURE = "RUX01.PAK", .TEXT = "RUXROOM1.TXT"},
               {.GY = 5, .GX = 3, .PICTURE = "RUX15.PAK", .TEXT = "RUXROOM2.TXT"},
               {.GY = 7, .GX = 4, .PICTURE = "RUX09.PAK", .TEXT = "RUXROOM2.TXT"}};
  for (auto &c : cases) {
    PLACE(c.GY, c.GX, 24);
    EXPECT_EQ(GGLT().str(), c.PICTURE);
    EXPECT_EQ(GGTT().str(), c.TEXT);
  }
}

// Everything is first moved away from its starting value, so a field that INITIALIZE forgets shows
// up.
TEST_F(AdventureState, ANewGamePutsEverythingBack) {
  PLACE(7, 4, 280, 1);
  VER = 3;
  DONE = true;
  // Every item taken and every robot switched off.
  for (int y = 0; y < 9; y++)
    for (int x = 0; x < 7; x++) TAKEGRID[y][x] = ROBOGRID[y][x] = 0;
  for (int i = 1; i <= 6; i++) HAVETHING[i] = true;
  CURTEXT = "RUXEND.TXT";
  MINIGRX::SETTFRCOLOR(8, 0);
  INITIALIZE();
  EXPECT_FALSE(DONE);
  EXPECT_EQ(VER, 0);
  EXPECT_EQ(GY, 1);
  EXPECT_EQ(GX, 2);
  EXPECT_EQ(MX, 24);
  EXPECT_EQ(MY, 50);
  EXPECT_EQ(MD, 0);
  for (int y = 0; y < 9; y++)
    for (int x = 0; x < 7; x++) {
      EXPECT_EQ(TAKEGRID[y][x], STARTTAKEGRID[y][x]) << "row " << y << ", room " << x;
      EXPECT_EQ(ROBOGRID[y][x], STARTROBOGRID[y][x]) << "row " << y << ", room " << x;
    }
  // Two fixed entries as well, because the comparison above would also pass if the start grids
  // themselves were blank.
  EXPECT_EQ(TAKEGRID[2][1], 1);
  EXPECT_EQ(ROBOGRID[3][1], 1);
  for (int i = 1; i <= 6; i++) EXPECT_FALSE(HAVETHING[i]) << "item " << i;
  EXPECT_TRUE(CURTEXT.empty());
  EXPECT_TRUE(NAME.empty());
  EXPECT_EQ(MINIGRX::CGATRANSFER[8], 2);
  EXPECT_EQ(MINIGRX::CGATRANSFER[1], 2);
  EXPECT_EQ(MINIGRX::CGATRANSFER[9], 1);
}

TEST_F(AdventureState, AnIconFileLongerThanItsBufferFillsTheBufferOnly) {
  {
    // The inner block closes the stream, so all 3000 bytes are in the file before LOADICON reads
    // it.
    std::ofstream f("Long.Icn", std::ios::binary);
    f << std::string(3000, '\xAB');
  }
  // Byte arrays have no padding between them, so anything written past the 59 bytes of ICON lands
  // in GUARD, which starts as zeros.
  struct {
    uint8_t ICON[59];
    uint8_t GUARD[64];
  } area = {};
  LOADICON("Long", area.ICON, sizeof area.ICON);
  for (uint8_t b : area.ICON) EXPECT_EQ(b, 0xAB);
  for (uint8_t b : area.GUARD) ASSERT_EQ(b, 0);
}

TEST_F(AdventureState, AMissingIconFileEndsTheProgram) {
  // EXPECT_EXIT runs the call in a child process, so the exit with code 2 does not end the test
  // run.
  EXPECT_EXIT(LOADICON("Nowhere", THING1BUFF), ::testing::ExitedWithCode(2), "");
}

} // namespace
