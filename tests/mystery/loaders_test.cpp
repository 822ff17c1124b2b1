// The mystery's readers: the info file and its CGA table, the zones and clues with their limits,
// and the text loader with its table, its cache and the disk check.
#include "vstest.h"

#include "graphics/minigrx.h"

namespace {

using namespace VSTEST;
using namespace ZPLIRKO;

// Adds nothing to VSFIXTURE; it only gives these tests their own suite name.
class VsLoaders : public VSFIXTURE {};

TEST_F(VsLoaders, InfoGivesFourLinesAndTheCgaTable) {
  WRITETEXT("VSInfo.TXT", {"Title one", "Title two", "Item line one", "Item line two",
                           "3,2,1,0,3,2,1,0,7,5,1,2,3,0,1,2"});
  LOADINFO("VSInfo.TXT");
  EXPECT_EQ(INFO[0], "Title one");
  EXPECT_EQ(INFO[1], "Title two");
  EXPECT_EQ(INFO[2], "Item line one");
  EXPECT_EQ(INFO[3], "Item line two");
  // The fifth line's 7 and 5 come out as 3 and 1, which is what is left of them modulo 4; entries
  // already from 0 to 3 stay as written.
  const int want[16] = {3, 2, 1, 0, 3, 2, 1, 0, 3, 1, 1, 2, 3, 0, 1, 2};
  for (int i = 0; i < 16; i++) EXPECT_EQ(MINIGRX::CGATRANSFER[i], want[i]) << i;
}

TEST_F(VsLoaders, InfoWithAShortTableOrStrayCharactersGivesBlackForThem) {
  WRITETEXT("VSInfo.TXT",
            {"A title line that runs on past the forty-character cut", "", "", "", "1,2 ,3,x"});
  LOADINFO("VSInfo.TXT");
  EXPECT_EQ(INFO[0], std::string("A title line that runs on past the forty-character cut", 40));
  // The space in "2 " and the letter x each spoil their entry, giving 0. The twelve entries the
  // line lacks are 0 too, as the initialiser fills the rest of this array with zeros.
  const int want[16] = {1, 0, 3};
  for (int i = 0; i < 16; i++) EXPECT_EQ(MINIGRX::CGATRANSFER[i], want[i]) << i;
}

TEST_F(VsLoaders, ZonesAndCluesAreReadAsWritten) {
  LOADZONES("VSZones.TXT");
  LOADCLUES("VSClues.TXT");
  // NUMZONES is the last index, not a count: with 3, zones 0 to 3 are filled.
  ASSERT_EQ(NUMZONES, 3);
  EXPECT_EQ(ZONES[0].X1, 10);
  EXPECT_EQ(ZONES[0].Y1, 20);
  EXPECT_EQ(ZONES[0].X2, 50);
  EXPECT_EQ(ZONES[0].Y2, 60);
  EXPECT_EQ(ZONES[0].CLUE, 0);
  // The loader keeps a clue number past the last clue, here 7 when NUMCLUES is 2; ZONECLUE turns
  // it into -1 later.
  EXPECT_EQ(ZONES[3].CLUE, 7);
  ASSERT_EQ(NUMCLUES, 2);
  EXPECT_EQ(CLUES[1][0], "Clue one, line one.");
  EXPECT_EQ(CLUES[1][1], "");
  EXPECT_EQ(CLUES[2][2], "Clue two, line three.");
}

TEST_F(VsLoaders, ZonesAndCluesPastTheSixteenthAreNotRead) {
  std::vector<std::string> zones, clues;
  for (int i = 0; i < 20; i++) {
    zones.push_back(std::to_string(i) + ",0," + std::to_string(i) + ",0," + std::to_string(i));
    for (int l = 0; l < 3; l++) clues.push_back("clue " + std::to_string(i));
  }
  WRITETEXT("VSZones.TXT", zones);
  WRITETEXT("VSClues.TXT", clues);
  // Emptied first, so that the 15 found below must come from this load.
  ZONES[15] = {};
  LOADZONES("VSZones.TXT");
  LOADCLUES("VSClues.TXT");
  EXPECT_EQ(NUMZONES, MAXZONES - 1);
  EXPECT_EQ(ZONES[15].X1, 15);
  EXPECT_EQ(NUMCLUES, MAXCLUES - 1);
  EXPECT_EQ(CLUES[15][2], "clue 15");
}

TEST_F(VsLoaders, TextKeepsTwoHundredLinesOrTheLimitAskedFor) {
  std::vector<std::string> lines;
  for (int i = 0; i < 250; i++) lines.push_back("line " + std::to_string(i));
  WRITETEXT("Long.TXT", lines);
  TLINES[199] = "";
  LOADTEXT("Long.TXT");
  EXPECT_EQ(NUMLINES, 199);
  EXPECT_EQ(TLINES[199], "line 199");
  // A new name, because a text asked for again under the current name is not read from the disk.
  WRITETEXT("Long2.TXT", lines);
  TLINES[100] = "kept";
  LOADTEXT("Long2.TXT", 100);
  EXPECT_EQ(NUMLINES, 99);
  // The slot still holds its old text, so the empty LINEAT(100) below comes from the bound
  // NUMLINES sets, not from the slot.
  EXPECT_EQ(TLINES[100], "kept");
  // Outside the lines read a line is empty.
  EXPECT_EQ(LINEAT(100), "");
  EXPECT_EQ(LINEAT(-1), "");
  EXPECT_EQ(LINEAT(99), "line 99");
}

TEST_F(VsLoaders, TextAskedForAgainInOtherLettersIsNotReadAgain) {
  WRITETEXT("Cache.TXT", {"first"});
  LOADTEXT("Cache.TXT");
  WRITETEXT("Cache.TXT", {"second"});
  LOADTEXT("CACHE.txt");
  EXPECT_EQ(TLINES[0], "first");
  // One text is remembered at a time: loading this empty one displaces Cache.TXT, so the next
  // request for it reads the disk.
  WRITETEXT("Other.TXT", {});
  LOADTEXT("Other.TXT");
  LOADTEXT("Cache.TXT");
  EXPECT_EQ(TLINES[0], "second");
}

TEST_F(VsLoaders, LoadersWaitWithTheDiskMessageUntilTheDiskIsBack) {
  FEED(FEEDHOST::DISK("eject") + SNAP() + FEEDHOST::DISK("insert") + KEYS(HK_ENTER));
  EXPECT_TRUE(RUNS([] { LOADZONES("VSZones.TXT"); }));
  EXPECT_EQ(NUMZONES, 3);
  ASSERT_EQ(SNAPS().size(), 1u);
  // The message box stands in the middle of the screen.
  int drawn = 0;
  // The area is 272 by 67 pixels, 18224 in all; over 1000 that are not black show that a box is
  // there without fixing its wording.
  for (int y = 67; y <= 133; y++)
    for (int x = 24; x <= 295; x++) drawn += PIXEL(SNAPS()[0], x, y) != 0;
  EXPECT_GT(drawn, 1000);
}

} // namespace
