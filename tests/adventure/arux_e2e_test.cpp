// The adventure played headless from the disk: a game won in each of the four versions by a
// route through the store (robots switched off and catching the man, a jump, climbs), the trap,
// the quit question, playing again, both display modes, and a write-protected disk.
#include "harness.h"
#include "testscreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TESTSCREEN::SHOWS;

// Text of N cells at (x, y) in colour FG on any background.
std::string READTEXT(const std::vector<uint8_t> &snap, int x, int y, int n, int fg) {
  return snap.empty() ? "(no snapshot)" : TESTSCREEN::TEXTAT(snap, x, y, n, fg);
}

struct GAME {
  HARNESS::RUN RUN;
  std::vector<uint8_t> SNAP(const std::string &name) const { return RUN.SNAP(name); }
  // The row of N cells at (0, y) in colour FG of a snapshot.
  std::string ROW(const std::string &snap, int y, int n, int fg) const {
    std::vector<uint8_t> s = SNAP(snap);
    return s.empty() ? "(no snapshot " + snap + ")" : READTEXT(s, 0, y, n, fg);
  }
};

GAME PLAY(const std::string &name, const std::string &script,
          const std::vector<std::string> &extra = {}) {
  return {HARNESS::RUNIN(HARNESS::FRESHDISK(name), "arux", script, extra)};
}

// A script line that types TEXT.
std::string TYPE(const std::string &text) {
  return "type " + text + "\n";
}

// The title, no look at the store, the name TOM, and the gift bought last time (none for a new
// pupil), then the four pages of the story.
std::string OPENING(const std::string &gift) {
  std::string s = R"(
    key ENTER
    type N
    key ENTER
    type TOM
    key ENTER
    type Y
    key ENTER
  )";
  if (gift.empty())
    s += R"(
      type N
      key ENTER
    )";
  else
    s += R"(
      type Y
      key ENTER
    )" + TYPE(gift) +
         "key ENTER\n";
  return s + R"(
    key ENTER
    key ENTER
    key ENTER
    key ENTER
  )";
}

// Keys typed in a room, each line one key; then time for the man to reach the next room.
std::string KEYS(const std::string &keys, int ms = 0) {
  std::string s;
  for (char k : keys) s += std::string("key ") + k + "\n";
  if (ms) s += "wait " + std::to_string(ms) + "\n";
  return s;
}
const std::string ENTER = "key ENTER\n";
// A key no screen takes: the snapshot after it shows the screen once the wait before it is over.
const std::string LOOK = "key X\n";

// From the start to the stationery on floor 5: down to the radios (their second section), right
// through the music to the books, and down their way in the middle.
const std::string TOSTATIONERY =
    KEYS("W", 6000) + ENTER + KEYS("RW", 6000) + KEYS("W", 6000) + KEYS("W", 6000);
// From the stationery (arriving facing left) through the art supplies into the camping room.
const std::string TOCAMPING = KEYS("W", 6000) + KEYS("W", 6000);
// Across the camping room's way down with a jump from x 192, into the sports robot's room, where
// a step gets the man caught and put in at the back door (room 7,4, x 280).
const std::string CAUGHTBYTHESPORTSROBOT = KEYS("W", 1720) + KEYS("J", 3000) + "key W\n" +
                                           "snap caught\n" + ENTER + "snap backdoor\n" + ENTER;
// Up from the back door to the perfumes (their second section), and with a jump to the left
// clear of the way down, up again to the housewares.
const std::string TOHOUSEWARES = KEYS("CW", 8000) + ENTER + KEYS("LJCW", 6000);
// The same from the housewares up to the shoes (their second section).
const std::string TOSHOES = KEYS("LJCW", 6000) + ENTER;

// The store computer used with the version's password, the present for Dad, and the pages to
// the question whether to play again.
std::string COMPUTER(const std::string &password) {
  std::string script = R"(
    key U
    type COMPUTER
    key ENTER
    key ENTER
  )" + TYPE(password);
  return script + R"(
    key ENTER
    type Y
    key ENTER
    snap department
    key ENTER
    type DAD
    key ENTER
    snap gifts
    key ENTER
    snap ending
    key ENTER
    key ENTER
    key ENTER
    snap again
  )";
}
const std::string STOP = R"(
  type N
  key ENTER
)";

void WON(const GAME &g, const std::string &department, const std::string &gift,
         const std::string &ending, bool cga = false) {
  int fg = cga ? 1 : 10, white = cga ? 3 : 15; // light green shows cyan in four colours
  EXPECT_EQ(g.RUN.EXITCODE, 0) << g.RUN.STDERR;
  int n = int(department.size());
  EXPECT_EQ(READTEXT(g.SNAP("department"), (160 - 4 * n) & (cga ? ~3 : ~7), 45, n, white),
            department);
  EXPECT_EQ(g.ROW("gifts", 18, int(gift.size()), fg), gift);
  EXPECT_EQ(g.ROW("ending", 0, int(ending.size()), fg), ending);
  EXPECT_EQ(g.ROW("again", 0, 29, fg), "WOULD YOU LIKE TO PLAY AGAIN?");
}

// Version 3, the book: three rooms from the start, with a quit question turned down on the way.
std::string BOOKGAME() {
  std::string script = OPENING("POTATO MASHER") + KEYS("W", 6000) + ENTER + KEYS("RW", 6000) +
                       KEYS("W", 6000) + LOOK;
  script += R"(
    snap books
    key ESC
    snap quit
    type N
    key ENTER
  )";
  return script + LOOK + "snap back\n" + COMPUTER("GIGGLE HOUSE") + STOP;
}

TEST(AdventureGame, TheBookVersionIsWonInTheBookDepartment) {
  GAME g = PLAY("arux-book", BOOKGAME());
  WON(g, "BOOK DEPARTMENT", "Book of 500 silly jokes", "YOU CHOOSE THE BOOK OF 500 SILLY");
  EXPECT_EQ(g.ROW("books", 100, 21, 15), "BOOKS. Storybooks, co");
  EXPECT_EQ(g.ROW("quit", 0, 30, 15), "Are you sure you want to quit?");
  EXPECT_EQ(g.SNAP("back"), g.SNAP("books"));
}

TEST(AdventureGame, TheBookVersionPlaysTheSameOnACgaDisplay) {
  GAME g = PLAY("arux-book-cga", BOOKGAME(), {"--display=cga"});
  WON(g, "BOOK DEPARTMENT", "Book of 500 silly jokes", "YOU CHOOSE THE BOOK OF 500 SILLY", true);
  for (uint8_t c : g.SNAP("books")) ASSERT_LE(c, 3);
  EXPECT_EQ(g.ROW("books", 100, 21, 3), "BOOKS. Storybooks, co");
}

// Version 2, the potato masher: caught by the sports robot, then up from the back door.
TEST(AdventureGame, TheMasherVersionIsWonFromTheBackDoor) {
  GAME g = PLAY("arux-masher", OPENING("STRAP") + TOSTATIONERY + TOCAMPING +
                                   CAUGHTBYTHESPORTSROBOT + TOHOUSEWARES + LOOK +
                                   "snap housewares\n" + COMPUTER("BEAN NOSE") + STOP);
  WON(g, "HOUSEWARES DEPARTMENT", "Wooden potato masher", "YOU CHOOSE THE WOODEN POTATO MASHER.");
  EXPECT_EQ(g.ROW("caught", 92, 34, 15), "The robot grabs you by the collar!");
  EXPECT_EQ(g.ROW("backdoor", 0, 38, 9), "You are standing outside the back door");
  EXPECT_EQ(g.ROW("housewares", 100, 36, 15), "HOUSEWARES. Pots, pans, toasters and");
}

// Version 1, the strap: the model car taken on floor 5 switches off the robot before the
// computer of the accessories; then the pupil plays again.
TEST(AdventureGame, TheStrapVersionNeedsTheCarForTheAccessoriesRobot) {
  std::string script = OPENING("PLANT") + TOSTATIONERY + KEYS("RW", 6000) + ENTER;
  script += R"(
    key T
    type CAR
    key ENTER
    snap taken
    key ENTER
  )";
  script += KEYS("LW", 6000) + TOCAMPING + CAUGHTBYTHESPORTSROBOT + TOHOUSEWARES + TOSHOES +
            KEYS("RW", 6000) + LOOK + "snap guarded\n" + ENTER;
  script += R"(
    key U
    type CAR
    key ENTER
    snap off
  )";
  script += COMPUTER("LIP RING");
  script += R"(
    type Y
    key ENTER
    snap title
  )";
  GAME g = PLAY("arux-strap", script);
  std::vector<uint8_t> taken = g.SNAP("taken");
  ASSERT_FALSE(taken.empty());
  EXPECT_EQ(READTEXT(taken, 40, 83, 19, 0), "You pick up the car");
  EXPECT_EQ(g.ROW("guarded", 92, 35, 15), "ACCESSORIES. Belts, hats, handbags,");
  EXPECT_EQ(g.ROW("off", 92, 35, 15), "You put the model car down and give");
  EXPECT_EQ(g.ROW("gifts", 18, 27, 10), "Safety strap for sunglasses");
  // Y starts a new game at the title; the script then runs out.
  EXPECT_EQ(g.RUN.EXITCODE, 124);
  std::vector<uint8_t> title = g.SNAP("title");
  ASSERT_FALSE(title.empty());
  EXPECT_EQ(READTEXT(title, (160 - 4 * 22) & ~7, 168, 22, 15), "Written by Tomas Reyes");
}

// Version 0, the plant: the shoe from floor 4 switches off the garden robot in front of the
// flowers.
TEST(AdventureGame, ThePlantVersionNeedsTheShoeForTheGardenRobot) {
  std::string script =
      OPENING("") + TOSTATIONERY + TOCAMPING + CAUGHTBYTHESPORTSROBOT + TOHOUSEWARES + TOSHOES;
  script += R"(
    key T
    type SHOE
    key ENTER
    key ENTER
  )";
  script += KEYS("LW", 6000) + KEYS("RW", 6000) + ENTER + KEYS("W", 6000) + LOOK;
  script += R"(
    snap garden
    key U
    type SHOE
    key ENTER
    snap off
  )";
  script += KEYS("W", 6000) + LOOK + "snap flowers\n" + COMPUTER("ANT SOUP") + STOP;
  GAME g = PLAY("arux-plant", script);
  WON(g, "FLOWER DEPARTMENT", "Venus fly-trap plant", "YOU CHOOSE THE VENUS FLY-TRAP PLANT.");
  EXPECT_EQ(g.ROW("garden", 92, 37, 15), "GARDEN. Shovels, rakes, seeds, garden");
  EXPECT_EQ(g.ROW("off", 92, 35, 15), "You hold up the old shoe. The robot");
  EXPECT_EQ(g.ROW("flowers", 92, 34, 15), "FLOWERS AND PLANTS. Roses, tulips,");
}

// Walking into the magic department's trap puts the man among the clocks of the top floor.
TEST(AdventureGame, TheTrapDropsTheManBackToTheTopFloor) {
  GAME g = PLAY("arux-trap",
                OPENING("") + TOSTATIONERY + TOCAMPING + KEYS("W", 6000) + KEYS("RW", 6000) + R"(
    key X
    snap trap
    key ENTER
    snap clocks
    key ESC
    type Y
    key ENTER
  )");
  EXPECT_EQ(g.RUN.EXITCODE, 0) << g.RUN.STDERR;
  EXPECT_EQ(g.ROW("trap", 92, 36, 15), "The floor opens under your feet! You");
  EXPECT_EQ(g.ROW("clocks", 92, 38, 15), "CLOCKS AND WATCHES. Hundreds of clocks");
}

// A room's picture is read only from a disk fit to read: a write-protected one gets the system
// message until the pupil mends it.
TEST(AdventureGame, ARoomWaitsForAWriteProtectedDiskToBeMended) {
  GAME g = PLAY("arux-protected", OPENING("") + "disk protect\n" + KEYS("W", 6000) + LOOK + R"(
    snap protected
    disk unprotect
    key ENTER
  )" + LOOK + "snap mended\n");
  EXPECT_EQ(g.RUN.EXITCODE, 124) << g.RUN.STDERR;
  EXPECT_TRUE(SHOWS(g.SNAP("protected"), "Please remove the write", 0));
  EXPECT_EQ(g.ROW("mended", 92, 34, 15), "RADIO AND TV. Televisions of every");
}

} // namespace
