// The picture part: the zone under the glass's corner, the glass's steps and bounds by keys and by
// mouse, the clue shown or "No clues here!", and the keys that leave.
#include "vstest.h"

#include "graphics/minigrx.h"
#include "runtime/host.h"

namespace {

using namespace VSTEST;
using namespace ZPLIRKO;

// DOPICTURE reports the part to go to in NEXT, so the fixture sets it to PICTURE, and tests that
// run DOPICTURE again set it back first.
class VsPicture : public VSFIXTURE {
protected:
  void SetUp() override {
    VSFIXTURE::SetUp();
    STARTCASE();
    NEXT = PICTURE;
  }
};

// Puts the glass's corner at a point directly, without the steps and bounds that DOMOVE applies.
void PLACE(int x, int y) {
  HX = int16_t(x);
  HY = int16_t(y);
}

// Zone 0 runs from (10, 20) to (50, 60) with its edges included: all four corners hit, and one
// pixel outside gives -1. From (109, 109) to (110, 110) the clue changes from 1 to 2, as the later
// zone takes the overlap. The value -1 also covers a zone whose clue number is past the last clue.
TEST_F(VsPicture, TheCornerOfTheGlassPicksTheZoneAndTheLaterZoneWins) {
  struct CASE {
    int x, y, clue;
  } cases[] = {
      {10, 20, 0},
      {50, 60, 0},
      {10, 60, 0},
      {50, 20, 0},
      {30, 40, 0},
      {9, 20, -1},
      {51, 60, -1},
      {10, 19, -1},
      {50, 61, -1},
      {0, 0, -1},
      {100, 100, 1},
      {109, 109, 1},
      {110, 110, 2},
      {120, 120, 2},
      {130, 130, 2},
      // Zone 3 names clue 7 of three.
      {210, 50, -1},
  };
  for (auto &c : cases) {
    PLACE(c.x, c.y);
    EXPECT_EQ(ZONECLUE(), c.clue) << c.x << "," << c.y;
  }
}

// The corner keys Home, Page Up, End and Page Down change both coordinates at once. The bounds 284
// and 144 are multiples of 4, so from 0 the steps land on them exactly; 100 times Right would
// otherwise reach 400.
TEST_F(VsPicture, KeysMoveTheGlassByFourWithinItsBounds) {
  struct CASE {
    const char *what;
    int x, y;
    EVENTS keys;
    int hx, hy;
  } cases[] = {
      {.what = "Home", .x = 100, .y = 100, .keys = KEYS(HK_HOME), .hx = 96, .hy = 96},
      {.what = "Up", .x = 100, .y = 100, .keys = KEYS(HK_UP), .hx = 100, .hy = 96},
      {.what = "Page Up", .x = 100, .y = 100, .keys = KEYS(HK_PGUP), .hx = 104, .hy = 96},
      {.what = "Left", .x = 100, .y = 100, .keys = KEYS(HK_LEFT), .hx = 96, .hy = 100},
      {.what = "Right", .x = 100, .y = 100, .keys = KEYS(HK_RIGHT), .hx = 104, .hy = 100},
      {.what = "End", .x = 100, .y = 100, .keys = KEYS(HK_END), .hx = 96, .hy = 104},
      {.what = "Down", .x = 100, .y = 100, .keys = KEYS(HK_DOWN), .hx = 100, .hy = 104},
      {.what = "Page Down", .x = 100, .y = 100, .keys = KEYS(HK_PGDN), .hx = 104, .hy = 104},
      {.what = "100 times Right stops at 284",
       .x = 0,
       .y = 0,
       .keys = KEYS(HK_RIGHT, 100),
       .hx = 284,
       .hy = 0},
      {.what = "100 times Down stops at 144",
       .x = 0,
       .y = 0,
       .keys = KEYS(HK_DOWN, 100),
       .hx = 0,
       .hy = 144},
      {.what = "Home at the corner stays there",
       .x = 0,
       .y = 0,
       .keys = KEYS(HK_HOME),
       .hx = 0,
       .hy = 0},
      {.what = "Page Down at the far corner stays there",
       .x = 284,
       .y = 144,
       .keys = KEYS(HK_PGDN),
       .hx = 284,
       .hy = 144},
      {.what = "P and other keys leave it where it is",
       .x = 100,
       .y = 100,
       .keys = KEYS('p') + KEYS('x') + KEYS(HK_F1),
       .hx = 100,
       .hy = 100},
  };
  for (auto &c : cases) {
    PLACE(c.x, c.y);
    // ENTER is what ends DOMOVE, so each case needs it after its own keys.
    FEED(c.keys + KEYS(HK_ENTER));
    EXPECT_TRUE(RUNS(DOMOVE)) << c.what;
    EXPECT_EQ(HX, c.hx) << c.what;
    EXPECT_EQ(HY, c.hy) << c.what;
    // KEY tells the caller which key ended the move; ENTER here means a look, not leaving.
    EXPECT_EQ(KEY, KENTER) << c.what;
  }
}

TEST_F(VsPicture, AZoneIsFoundByKeysAndItsClueShownUnderThePicture) {
  // Three steps right and five down bring the corner to (12, 20), the first point of the
  // four-pixel grid inside zone 0: (8, 16) is still outside. ENTER then serves in turn to look and
  // to put the clue away, so the four of them make two looks and Q is typed with the glass back on
  // the scene.
  FEED(SNAP() + KEYS(HK_RIGHT, 3) + KEYS(HK_DOWN, 5) + KEYS(HK_ENTER) + SNAP() + KEYS(HK_ENTER) +
       SNAP() + KEYS(HK_ENTER) + SNAP() + KEYS(HK_ENTER) + KEYS('q'));
  EXPECT_TRUE(RUNS(DOPICTURE));
  EXPECT_EQ(NEXT, QUEST);
  ASSERT_EQ(SNAPS().size(), 4u);
  const SCREENSHOT &start = SNAPS()[0], &clue = SNAPS()[1], &after = SNAPS()[2], &same = SNAPS()[3];
  EXPECT_TRUE(ROWIS(start, 0, 165, "Use arrow keys to move the magnifying", 15));
  EXPECT_TRUE(ROWIS(start, 0, 174, "glass, then press ENTER.", 15));
  EXPECT_TRUE(ROWIS(start, 0, 183, "Type Q for Questions, S for Story.", 15));
  EXPECT_TRUE(ROWIS(start, 0, 192, "Press ESC to quit.", 15));
  // The scene is shown and the glass drawn at (0, 0): its lens ring is black and white.
  EXPECT_EQ(PIXEL(start, 200, 100), SCENECOLOUR(200, 100));
  EXPECT_EQ(PIXEL(start, 0, 5), 0);
  EXPECT_EQ(PIXEL(start, 1, 5), 15);
  EXPECT_EQ(HX, 12);
  EXPECT_EQ(HY, 20);
  EXPECT_TRUE(ROWIS(clue, 0, 165, "Clue zero, line one.", 15));
  EXPECT_TRUE(ROWIS(clue, 0, 174, "Clue zero, line two.", 15));
  EXPECT_TRUE(ROWIS(clue, 0, 183, "Clue zero, line three.", 15));
  EXPECT_TRUE(CENTRED(clue, 192, "Press ENTER to continue.", 7));
  // The glass is taken away while the clue is read.
  for (int y = 20; y < 37; y++)
    for (int x = 12; x < 40; x++) ASSERT_EQ(PIXEL(clue, x, y), SCENECOLOUR(x, y)) << x << "," << y;
  EXPECT_TRUE(ROWIS(after, 0, 165, "Use arrow keys to move the magnifying", 15));
  EXPECT_TRUE(ROWIS(after, 0, 192, "Press ESC to quit.", 15));
  // Whole screens are compared, so a second look at the same place must leave no trace of the
  // prompts or the glass drawn in between.
  EXPECT_EQ(same, clue);
}

TEST_F(VsPicture, NoZoneOrAClueNumberOfNoClueShowsNoClues) {
  // The first point lies in no zone; the second is for a zone whose clue number has no clue.
  // ZONECLUE gives -1 for both, so the player sees the same message.
  for (auto at : {std::pair{0, 0}, std::pair{208, 48}}) {
    PLACE(at.first, at.second);
    NEXT = PICTURE;
    FEED(KEYS(HK_ENTER) + SNAP() + KEYS(HK_ENTER) + KEYS(HK_ESC));
    EXPECT_TRUE(RUNS(DOPICTURE));
    EXPECT_EQ(NEXT, INTRO);
    ASSERT_EQ(SNAPS().size(), 1u);
    EXPECT_TRUE(CENTRED(SNAPS()[0], 165, "No clues here!", 15)) << at.first;
    // The message is one line long, so the row below must have been cleared of the prompt that
    // stood there.
    EXPECT_TRUE(ROWIS(SNAPS()[0], 0, 174, "", 15)) << at.first;
  }
}

TEST_F(VsPicture, LeavingKeysByKeyboard) {
  struct CASE {
    int key;
    int16_t next;
  } cases[] = {{'Q', QUEST}, {'q', QUEST}, {'s', STORY}, {'S', STORY}, {HK_ESC, INTRO}};
  for (auto &c : cases) {
    NEXT = PICTURE;
    // P asks for the part already on the screen, so it must be passed over and the key after it
    // decide where to go.
    FEED(KEYS('p') + KEYS(c.key));
    EXPECT_TRUE(RUNS(DOPICTURE)) << c.key;
    EXPECT_EQ(NEXT, c.next) << c.key;
  }
}

TEST_F(VsPicture, TheMouseMovesTheGlassAndTheLeftButtonLooks) {
  // With the driver present the picture part takes the mouse branch, with its own prompts, instead
  // of the arrow keys.
  MOUSEDRIVER(true);
  // The click that puts the clue away is fed as a press and a release with a snapshot after each,
  // as the two halves change the screen differently. The last move goes past the 320 by 200 screen
  // to try the bounds.
  FEED(MOVE(16, 26) + SNAP() + CLICK(2) + SNAP() + CLICK(1) + SNAP() + PRESS(1) + SNAP() +
       RELEASE(1) + SNAP() + MOVE(400, 300) + KEYS('Q'));
  EXPECT_TRUE(RUNS(DOPICTURE));
  EXPECT_EQ(NEXT, QUEST);
  ASSERT_EQ(SNAPS().size(), 5u);
  const SCREENSHOT &moved = SNAPS()[0], &right = SNAPS()[1], &clue = SNAPS()[2], &down = SNAPS()[3],
                   &up = SNAPS()[4];
  EXPECT_TRUE(ROWIS(moved, 0, 165, "Use the mouse to move the magnifying", 15));
  EXPECT_TRUE(ROWIS(moved, 0, 174, "glass, then click the LEFT BUTTON.", 15));
  // The mouse draws the glass one row lower than the keys.
  EXPECT_EQ(PIXEL(moved, 20, 26), SCENECOLOUR(20, 26));
  EXPECT_EQ(PIXEL(moved, 20, 27), 0);
  // The right button is not a look.
  EXPECT_EQ(right, moved);
  EXPECT_TRUE(ROWIS(clue, 0, 165, "Clue zero, line one.", 15));
  EXPECT_TRUE(CENTRED(clue, 192, "Click the LEFT BUTTON to continue.", 7));
  // The press clears the text rows; the release brings the prompts back.
  EXPECT_TRUE(ROWIS(down, 0, 165, "", 15));
  EXPECT_TRUE(ROWIS(up, 0, 165, "Use the mouse to move the magnifying", 15));
  // Far off the picture the glass stops at its bounds.
  EXPECT_EQ(HX, 284);
  EXPECT_EQ(HY, 144);
}

// P, and Page Down and Delete (the scan codes of Q and S), do not leave while the glass follows the
// mouse; S and ESC do, at once.
TEST_F(VsPicture, KeysWhileTheMouseMovesTheGlass) {
  MOUSEDRIVER(true);
  FEED(MOVE(100, 100) + KEYS('P') + KEYS(HK_PGDN) + KEYS(HK_DEL) + KEYS('s'));
  EXPECT_TRUE(RUNS(DOPICTURE));
  EXPECT_EQ(NEXT, STORY);
  // NEXT alone would not catch Delete being taken for S, since both would give STORY. In that case
  // the final s would still be waiting, so the count of events left tells them apart.
  EXPECT_EQ(EVENTSLEFT(), 0);
  NEXT = PICTURE;
  FEED(KEYS(HK_ESC));
  EXPECT_TRUE(RUNS(DOPICTURE));
  EXPECT_EQ(NEXT, INTRO);
}

TEST_F(VsPicture, TheGlassKeepsItsPlaceBetweenVisits) {
  FEED(KEYS(HK_RIGHT, 2) + KEYS(HK_DOWN) + KEYS('Q'));
  EXPECT_TRUE(RUNS(DOPICTURE));
  NEXT = PICTURE;
  // The snapshot comes before any key of the second visit, so it shows where the glass is drawn on
  // entry.
  FEED(SNAP() + KEYS('Q'));
  EXPECT_TRUE(RUNS(DOPICTURE));
  EXPECT_EQ(HX, 8);
  EXPECT_EQ(HY, 4);
  // The ring's black pixel lies five rows below the corner: (0, 5) for a glass at (0, 0), and (8,
  // 9) for this one at (8, 4).
  EXPECT_EQ(PIXEL(SNAPS().at(0), 8, 9), 0);
}

TEST_F(VsPicture, CgaShowsTheSceneThroughTheInfoTableAndFindsTheClue) {
  // The option has to be set before INITGRX, which is asked to detect the display and so must find
  // CGA.
  PC::HOST::OPT.EGA = false;
  MINIGRX::INITGRX(MINIGRX::DETECT);
  STARTCASE();
  CURGRAPHIC = "";
  MOUSEDRIVER(true);
  // The first click looks, the second puts the clue away, and only then does ESC leave the
  // picture.
  FEED(MOVE(16, 26) + CLICK(1) + SNAP() + CLICK(1) + KEYS(HK_ESC));
  EXPECT_TRUE(RUNS(DOPICTURE));
  ASSERT_EQ(SNAPS().size(), 1u);
  const SCREENSHOT &s = SNAPS()[0];
  // The expected colour goes through the loaded table itself, so the check holds for whatever
  // table the info file gives.
  EXPECT_EQ(PIXEL(s, 200, 100), MINIGRX::CGATRANSFER[SCENECOLOUR(200, 100)]);
  EXPECT_TRUE(ROWIS(s, 0, 165, "Clue zero, line one.", MINIGRX::CGATRANSFER[15]));
  PC::HOST::OPT.EGA = true;
}

} // namespace
