// The Guide's own screens: the title, the mouse question, the wait for ENTER or ESC, the end of
// the process, the Hand tutorial's exercises and targets, and the computer-stuff pages.
#include "qbgtest.h"

#include "graphics/minigrx.h"
#include "runtime/bioskeys.h"
#include "runtime/dosfile.h"
#include "runtime/video.h"
#include "suite/qbunit.h"

#include <cstring>

namespace {

using namespace QBGTEST;

// Fixture for the screens that the Guide draws itself. It adds the small Hand to the common
// set-up, because the snapshots below are compared cell by cell and so depend on how many pixels
// the Hand covers.
class GuideScreens : public QBGFIXTURE {
protected:
  void SetUp() override {
    // The base set-up comes first: it puts the disk's icons in place, and SMALLHAND then replaces
    // the Hand among them. In the other order the disk's Hand would win.
    QBGFIXTURE::SetUp();
    SMALLHAND();
  }
};

// Runs the wait on several event lists and looks at the key code it leaves in QBG::KEY. Buttons
// are reported as keys, the left as ENTER and the right as ESC, so callers need only one test.
// Keys outside the pair must be swallowed without ending the wait.
TEST_F(GuideScreens, EnterEscWaitsForOneOfItsKeys) {
  // One row per event list. With the mouse steering, the row for the left button first sends ESC
  // from the keyboard and still expects KENTER, so the keyboard does not end the wait there. In
  // the last row the right button goes down first and decides, although the left joins it before
  // the release.
  struct CASE {
    const char *what;
    bool mouse;
    EVENTS events;
    char key;
  } cases[] = {
      {.what = "ESC",
       .mouse = false,
       .events = KEYS('x') + KEYS(HK_F1) + KEYS(HK_DOWN) + KEYS(' ') + KEYS(HK_ESC),
       .key = QBG::KESC},
      {.what = "ENTER", .mouse = false, .events = KEYS('?') + KEYS(HK_ENTER), .key = QBG::KENTER},
      {.what = "the left button",
       .mouse = true,
       .events = KEYS(HK_ESC) + CLICK(1),
       .key = QBG::KENTER},
      {.what = "the right button", .mouse = true, .events = CLICK(2), .key = QBG::KESC},
      {.what = "both buttons", .mouse = true, .events = CLICK(3), .key = QBG::KENTER},
      {.what = "the right button, then the left while it is held",
       .mouse = true,
       .events = PRESS(2) + PRESS(1) + RELEASE(3),
       .key = QBG::KESC},
  };
  for (auto &c : cases) {
    MOUSEDRIVER(c.mouse);
    FEED(c.events);
    // RUNS gives true when the call came back by itself and false when the events ran out while it
    // was still waiting for input.
    EXPECT_TRUE(RUNS([] { QBG::ENTERESC(); })) << c.what;
    EXPECT_EQ(QBG::KEY, c.key) << c.what;
    // The release must have been consumed too. A button still down here could be taken by the next
    // screen as its own answer.
    EXPECT_EQ(PC::HOST::MOUSEBUTTONS, 0) << c.what;
  }
}

// Checks the title's duration, its picture and that it leaves the keyboard alone. The time is read
// from the virtual clock, which is why exactly 2500 ms can be expected.
TEST_F(GuideScreens, TitleStaysTwoAndAHalfSecondsAndReadsNoKey) {
  std::string pak = HARNESS::READFILE("QBTitle.Pak");
  // The picture is unpacked a second time here as the reference. The buffer holds the four EGA
  // planes one after another, so plane k starts at k * EGAPLANEBYTES. It is static to keep a
  // buffer of this size off the stack.
  static uint8_t want[MINIGRX::UNPACKSIZE];
  MINIGRX::UNPACK(reinterpret_cast<const uint8_t *>(pak.data()), want, int(pak.size()));
  FEED({});
  // The key is put straight into the keyboard buffer, not into the event list, so that it is
  // already waiting when the title comes up. It must still be there afterwards.
  PC::HOST::PRESSKEY(HK_ENTER);
  uint32_t before = NOWMS();
  QBG::SHOWTITLE();
  EXPECT_EQ(NOWMS() - before, 2500u);
  for (int k = 0; k < 4; k++)
    EXPECT_EQ(0, std::memcmp(PC::EGAPLANES[k], want + PC::EGAPLANEBYTES * k, PC::EGAPLANEBYTES))
        << "plane " << k;
  EXPECT_FALSE(PC::HOST::KEYBUFFEREMPTY());
  EXPECT_TRUE(QBG::SAMENAME(QBG::CURGRAPHIC, "QBTITLE.PAK"));
}

// Yes is the first item, so ENTER alone chooses the mouse, and Down then ENTER chooses the
// keyboard. The third case shows that ESC does not close the question and that Up leaves YES as
// the answer.
TEST_F(GuideScreens, MouseQuestionChoosesHowToSteer) {
  struct CASE {
    EVENTS keys;
    bool mouse;
  } cases[] = {{KEYS(HK_ENTER), true},
               {KEYS(HK_DOWN) + KEYS(HK_ENTER), false},
               {KEYS(HK_ESC) + KEYS(HK_UP) + KEYS(HK_ENTER), true}};
  for (auto &c : cases) {
    // Set again for each case, because an answer of NO clears QBG::USEMOUSE and would otherwise
    // carry over into the next one.
    MOUSEDRIVER(true);
    FEED(SNAP() + c.keys);
    EXPECT_TRUE(RUNS([] { QBG::ASKMOUSE(); }));
    EXPECT_EQ(QBG::USEMOUSE, c.mouse);
    const std::vector<uint8_t> &s = SNAPS().at(0);
    // Forty cells of 8 pixels fill the 320 pixels of the row, so this line has no room for one
    // more character.
    EXPECT_EQ(TEXTAT(s, 0, 174, 40, 9, 0), "Use the arrow keys to choose, then press");
    EXPECT_EQ(TEXTAT(s, 0, 183, 35, 9, 0), "ENTER.  Select YES to use the Mouse");
    EXPECT_EQ(TEXTAT(s, 0, 192, 26, 9, 0), "or NO to use the keyboard.");
    EXPECT_EQ(TEXTAT(s, 104, 72, 14, 0, 15), "Use the Mouse?");
  }
}

TEST_F(GuideScreens, MouseQuestionIsOnBlackAfterADiskMessage) {
  // A disk message leaves grey as the background colour behind it.
  PC::HOST::DISKFAULT = PC::IO_NOTREADY;
  FEED(KEYS(HK_ENTER));
  // The call is expected not to return: ENTER is used up while the fault lasts, and the events end
  // with the message still on the screen. That leaves the colours as the message set them for the
  // question that follows.
  EXPECT_FALSE(RUNS([] { QBG::DISKCHECK("QBTitle.Pak"); }));
  PC::HOST::DISKFAULT = 0;
  MOUSEDRIVER(true);
  FEED(SNAP() + KEYS(HK_ENTER));
  EXPECT_TRUE(RUNS([] { QBG::ASKMOUSE(); }));
  // Both points lie away from the box and the prompts, at the top left corner and at the right
  // edge above the text that starts at y = 174. They show the colour the screen was cleared with.
  EXPECT_EQ(PIXEL(SNAPS().at(0), 0, 0), 0);
  EXPECT_EQ(PIXEL(SNAPS().at(0), 319, 150), 0);
}

// EXPECT_EXIT runs the call in a child process, so the loop survives each exit. A program page
// ends with 2 plus its launch digit, so 2, 5 and 11 stand for the digits 0, 3 and 9, while 0
// carries no digit.
TEST_F(GuideScreens, StartProgramEndsWithItsCode) {
  for (int code : {0, 2, 5, 11})
    EXPECT_EXIT(QBG::STARTPROGRAM(code), ::testing::ExitedWithCode(code), "");
}

// The tutorial's screens, told apart by a line of their prompts.
std::string TUTORIALSTEP(const std::vector<uint8_t> &s) {
  // A mark matches only when its text is centred on exactly its row, and the first match wins.
  // Steps that word their prompt differently for keys and for the mouse have a mark for each, both
  // giving the same step name. A changed prompt or row in the tutorial must be changed here as
  // well.
  static const struct {
    int y;
    const char *text;
    const char *step;
  } marks[] = {{.y = 183, .text = "Press ENTER to continue.  Press ESC to", .step = "welcome"},
               {.y = 174, .text = "Click the LEFT BUTTON to continue.", .step = "welcome"},
               {.y = 165, .text = "Use the right arrow key to move", .step = "right"},
               {.y = 165, .text = "Use the Mouse to move the Hand.", .step = "right"},
               {.y = 165, .text = "Use the down arrow key to move", .step = "down"},
               {.y = 138, .text = "Use the up arrow key to move", .step = "upleft"},
               {.y = 147, .text = "Make the Hand touch the DINOSAURS box.", .step = "box"},
               {.y = 138, .text = "Make the Hand touch the DINOSAURS box.", .step = "box"},
               {.y = 156, .text = "Point to Brontosaurus and press ENTER.", .step = "list"},
               {.y = 138, .text = "Point to Brontosaurus and click", .step = "list"},
               {.y = 80, .text = "Good Work!  You deserve a big hand!", .step = "praise"}};
  for (auto &m : marks)
    for (int fg : {10, 15})
      if (CENTRED(s, m.y, m.text, fg, 0)) return m.step;
  // An unknown screen gives a name that no case expects, so the comparison fails and prints it.
  return "?";
}

// Runs the tutorial on EVENTS; the step it waits in at the end, or "done" when it returned.
std::string TUTORIAL(const EVENTS &events) {
  // The closing snapshot is taken only if the tutorial still waits for input after EVENTS. If it
  // has returned, the snapshot stays in the queue, which callers check through EVENTSLEFT.
  FEED(events + SNAP());
  if (RUNS([] { QBG::DOHAND(); })) return "done";
  return SNAPS().empty() ? "no snapshot" : TUTORIALSTEP(SNAPS().back());
}

// The key strings that complete one step each. They must be joined in this order, since each
// counts its presses from the place where its exercise puts the Hand. One press moves the Hand 4
// pixels.
const EVENTS WELCOMEKEY = KEYS(HK_ENTER);
// From x = 0, 35 presses reach x = 140. The case with 11 presses stops at 44 and is refused.
const EVENTS RIGHTDOTS = KEYS(HK_RIGHT, 35) + KEYS(HK_ENTER);
// From y = 18, eight presses reach 18 + 8 * 4 = 50. Seven stop at 46, which is still too high.
const EVENTS DOWNDOTS = KEYS(HK_DOWN, 8) + KEYS(HK_ENTER);
// From (280, 80), Up gives y = 76, level with the lowest row of dots at y = 72. Left 53 times
// gives x = 280 - 212 = 68, within the fifth dot at x = 64 to 71, while 52 times would stop at 72,
// just past it.
const EVENTS UPLEFTDOTS = KEYS(HK_UP) + KEYS(HK_LEFT, 53) + KEYS(HK_ENTER);
// From (148, 100) to (144, 52). Both directions count: x = 148 and y = 56 are each refused by a
// case below.
const EVENTS BOX = KEYS(HK_UP, 12) + KEYS(HK_LEFT) + KEYS(HK_ENTER);
// Three steps down from the first name select the fourth. The list does not move HX and HY, which
// stay where the box exercise left them.
const EVENTS BRONTOSAURUS = KEYS(HK_DOWN, 3) + KEYS(HK_ENTER);

// Plays the tutorial from its start for each case, with keys that just reach a target or just miss
// it, and compares the step it then waits in and the Hand's position. After a completed step the
// position is the starting place of the next exercise; after a miss the Hand stays where the keys
// took it.
TEST_F(GuideScreens, TutorialByKeysHasSixExercisesWithTheirTargets) {
  struct CASE {
    const char *what;
    EVENTS events;
    const char *step;
    int hx, hy;
  } cases[] = {
      {.what = "eleven times Right is not enough",
       .events = WELCOMEKEY + KEYS(HK_RIGHT, 11) + KEYS(HK_ENTER),
       .step = "right",
       .hx = 44,
       .hy = 80},
      {.what = "Up, Down and Left do nothing in the first exercise",
       .events = WELCOMEKEY + KEYS(HK_UP) + KEYS(HK_DOWN) + KEYS(HK_LEFT) + KEYS(HK_HOME) +
                 KEYS(HK_ENTER),
       .step = "right",
       .hx = 0,
       .hy = 80},
      {.what = "thirty-five times Right is",
       .events = WELCOMEKEY + RIGHTDOTS,
       .step = "down",
       .hx = 148,
       .hy = 18},
      {.what = "46 is above the dots",
       .events = WELCOMEKEY + RIGHTDOTS + KEYS(HK_DOWN, 7) + KEYS(HK_ENTER),
       .step = "down",
       .hx = 148,
       .hy = 46},
      {.what = "only Up and Down move in the second",
       .events = WELCOMEKEY + RIGHTDOTS + KEYS(HK_RIGHT) + KEYS(HK_PGDN) + KEYS(HK_DOWN) +
                 KEYS(HK_UP) + KEYS(HK_DOWN),
       .step = "down",
       .hx = 148,
       .hy = 22},
      {.what = "50 is on them",
       .events = WELCOMEKEY + RIGHTDOTS + DOWNDOTS,
       .step = "upleft",
       .hx = 280,
       .hy = 80},
      {.what = "72 is right of the dots",
       .events =
           WELCOMEKEY + RIGHTDOTS + DOWNDOTS + KEYS(HK_UP) + KEYS(HK_LEFT, 52) + KEYS(HK_ENTER),
       .step = "upleft",
       .hx = 72,
       .hy = 76},
      {.what = "Home moves in the third, Down and Right do not",
       .events = WELCOMEKEY + RIGHTDOTS + DOWNDOTS + KEYS(HK_HOME) + KEYS(HK_DOWN) +
                 KEYS(HK_RIGHT) + KEYS(HK_END) + KEYS(HK_ENTER),
       .step = "upleft",
       .hx = 276,
       .hy = 76},
      {.what = "68 is on them",
       .events = WELCOMEKEY + RIGHTDOTS + DOWNDOTS + UPLEFTDOTS,
       .step = "box",
       .hx = 148,
       .hy = 100},
      {.what = "the box is further left",
       .events = WELCOMEKEY + RIGHTDOTS + DOWNDOTS + UPLEFTDOTS + KEYS(HK_UP, 12) + KEYS(HK_ENTER),
       .step = "box",
       .hx = 148,
       .hy = 52},
      {.what = "and not as low as 56",
       .events = WELCOMEKEY + RIGHTDOTS + DOWNDOTS + UPLEFTDOTS + KEYS(HK_UP, 11) + KEYS(HK_LEFT) +
                 KEYS(HK_ENTER),
       .step = "box",
       .hx = 144,
       .hy = 56},
      {.what = "the box",
       .events = WELCOMEKEY + RIGHTDOTS + DOWNDOTS + UPLEFTDOTS + BOX,
       .step = "list",
       .hx = 144,
       .hy = 52},
      {.what = "another dinosaur asks again",
       .events = WELCOMEKEY + RIGHTDOTS + DOWNDOTS + UPLEFTDOTS + BOX + KEYS(HK_ENTER),
       .step = "list",
       .hx = 144,
       .hy = 52},
      {.what = "Brontosaurus",
       .events = WELCOMEKEY + RIGHTDOTS + DOWNDOTS + UPLEFTDOTS + BOX + BRONTOSAURUS,
       .step = "praise",
       .hx = 144,
       .hy = 52},
      {.what = "the praise takes ENTER too",
       .events =
           WELCOMEKEY + RIGHTDOTS + DOWNDOTS + UPLEFTDOTS + BOX + BRONTOSAURUS + KEYS(HK_ENTER),
       .step = "done",
       .hx = 144,
       .hy = 52},
  };
  for (auto &c : cases) {
    // All cases share one fixture, so this also shows that DOHAND places the Hand anew on every
    // run: the first case leaves it at x = 44 and the second finds it at 0 again.
    EXPECT_EQ(TUTORIAL(c.events), c.step) << c.what;
    // Only the closing snapshot is left when the tutorial returned.
    EXPECT_EQ(EVENTSLEFT(), std::string(c.step) == "done") << c.what;
    EXPECT_EQ(QBG::HX, c.hx) << c.what;
    EXPECT_EQ(QBG::HY, c.hy) << c.what;
  }
}

// Entry i completes i steps and then presses ESC once, from the welcome at 0 to the praise at 6.
TEST_F(GuideScreens, TutorialLeavesOnEscapeFromEveryStep) {
  const EVENTS ESC = KEYS(HK_ESC);
  const EVENTS steps[] = {ESC,
                          WELCOMEKEY + ESC,
                          WELCOMEKEY + RIGHTDOTS + ESC,
                          WELCOMEKEY + RIGHTDOTS + DOWNDOTS + ESC,
                          WELCOMEKEY + RIGHTDOTS + DOWNDOTS + UPLEFTDOTS + ESC,
                          WELCOMEKEY + RIGHTDOTS + DOWNDOTS + UPLEFTDOTS + BOX + ESC,
                          WELCOMEKEY + RIGHTDOTS + DOWNDOTS + UPLEFTDOTS + BOX + BRONTOSAURUS +
                              ESC};
  for (size_t i = 0; i < std::size(steps); i++) {
    EXPECT_EQ(TUTORIAL(steps[i]), "done") << "step " << i;
    // Exactly one event left means that the single ESC was read and ended the tutorial without any
    // further input.
    EXPECT_EQ(EVENTSLEFT(), 1) << "step " << i; // only the snapshot is left
  }
}

// With the mouse, the Hand goes from the dots straight to the box, so the steps "down" and
// "upleft" must not appear. The left button confirms where the key version takes ENTER, and the
// right button leaves.
TEST_F(GuideScreens, TutorialWithTheMouseHasFourExercises) {
  MOUSEDRIVER(true);
  // Positions that hit each target. The misses below change what matters: y = 10 is above the
  // dots, x = 146 is right of the box, and y = 10 in the list is another dinosaur.
  const EVENTS dots = MOVE(200, 60) + CLICK(1);
  const EVENTS box = MOVE(100, 40) + CLICK(1);
  const EVENTS list = MOVE(0, 130) + CLICK(1);
  struct CASE {
    const char *what;
    EVENTS events;
    const char *step;
  } cases[] = {
      {.what = "the welcome", .events = SNAP(), .step = "welcome"},
      {.what = "the dots", .events = CLICK(1), .step = "right"},
      {.what = "the dots are not up here",
       .events = CLICK(1) + MOVE(200, 10) + CLICK(1),
       .step = "right"},
      {.what = "then the box, with no key exercises", .events = CLICK(1) + dots, .step = "box"},
      {.what = "the box is not right of 145",
       .events = CLICK(1) + dots + MOVE(146, 40) + CLICK(1),
       .step = "box"},
      {.what = "then the list", .events = CLICK(1) + dots + box, .step = "list"},
      {.what = "another dinosaur asks again",
       .events = CLICK(1) + dots + box + MOVE(0, 10) + CLICK(1),
       .step = "list"},
      {.what = "Brontosaurus", .events = CLICK(1) + dots + box + list, .step = "praise"},
      {.what = "a button ends the praise",
       .events = CLICK(1) + dots + box + list + CLICK(2),
       .step = "done"},
      {.what = "the right button leaves the dots", .events = CLICK(1) + CLICK(2), .step = "done"},
      {.what = "and the box", .events = CLICK(1) + dots + CLICK(2), .step = "done"},
      {.what = "and the list", .events = CLICK(1) + dots + box + CLICK(2), .step = "done"},
  };
  for (auto &c : cases) EXPECT_EQ(TUTORIAL(c.events), c.step) << c.what;
}

TEST_F(GuideScreens, TutorialShowsItsDotsAndPrompts) {
  // Each snapshot follows the ENTER that completed the step before it, so it shows the next
  // exercise with the Hand still at its starting place.
  FEED(SNAP() + WELCOMEKEY + SNAP() + RIGHTDOTS + SNAP() + DOWNDOTS + SNAP() + KEYS(HK_ESC));
  EXPECT_TRUE(RUNS([] { QBG::DOHAND(); }));
  ASSERT_EQ(SNAPS().size(), 4u);
  const std::vector<uint8_t> &welcome = SNAPS()[0], &right = SNAPS()[1], &down = SNAPS()[2],
                             &upleft = SNAPS()[3];
  EXPECT_TRUE(CENTRED(welcome, 0, "HAND TUTORIAL", 15, 0));
  EXPECT_EQ(TEXTAT(welcome, 0, 18, 39, 10, 0), "Welcome to the Quillabee Hand Tutorial!");
  EXPECT_EQ(TEXTAT(welcome, 0, 63, 17, 10, 0), "to be very handy!");
  EXPECT_TRUE(CENTRED(welcome, 192, "return to the Guide.", 15, 0));
  // Ten dots from x = 160 on six rows.
  for (int j = 0; j <= 5; j++)
    EXPECT_EQ(TEXTAT(right, 160, 25 + 18 * j, 20, 10, 0),
              "\x06 \x06 \x06 \x06 \x06 \x06 \x06 \x06 \x06 \x06 ");
  EXPECT_TRUE(CENTRED(right, 192, "Press ESC to return to the Guide.", 15, 0));
  // Twenty dots from x = 160 on four rows: the screen shows the first ten.
  for (int j = 2; j <= 5; j++)
    EXPECT_EQ(TEXTAT(down, 160, 25 + 18 * j, 20, 10, 0),
              "\x06 \x06 \x06 \x06 \x06 \x06 \x06 \x06 \x06 \x06 ");
  // The first two rows have none; the Hand stands at (148, 18).
  EXPECT_EQ(TEXTAT(down, 168, 25, 19, 10, 0), std::string(19, ' '));
  // All twenty cells are read here because the Hand, 14 rows high from y = 18, ends at y = 31. In
  // the row above, it covers x = 148 to 163 and so touches the cell at 160, which is why that
  // check starts at 168 with nineteen cells.
  EXPECT_EQ(TEXTAT(down, 160, 43, 20, 10, 0), std::string(20, ' '));
  // Five dots from x = 0 on five rows.
  for (int j = 0; j <= 4; j++)
    EXPECT_EQ(TEXTAT(upleft, 0, 18 * j, 11, 10, 0), "\x06 \x06 \x06 \x06 \x06  ");
  EXPECT_TRUE(CENTRED(upleft, 111, "Make the Hand touch the dots!  Then", 15, 0));
  EXPECT_TRUE(CENTRED(upleft, 174, "the Hand left.", 15, 0));
}

// The computer-stuff screens, told apart by their titles.
std::string COMPUTERSCREEN(const std::vector<uint8_t> &s) {
  for (const char *t : {"COMPUTER STUFF", "INITIALIZE A DISK", "COPY A PROGRAM"})
    if (CENTRED(s, 0, t, 15, 0)) {
      // The permission and the copying page share this title. Only the permission's text begins
      // with "Quilla" at y = 18 in colour 9, so these six cells decide.
      if (std::string(t) == "COPY A PROGRAM")
        return TEXTAT(s, 0, 18, 6, 9, 0) == "Quilla" ? "permission" : "copying";
      return t;
    }
  return "?";
}

// Works like TUTORIAL: "done" when the pages returned to the caller, otherwise the name of the
// screen on which the events ran out.
std::string COMPUTERSTUFF(const EVENTS &events) {
  FEED(events + SNAP());
  if (RUNS([] { QBG::DOCOMPUTERSTUFF(); })) return "done";
  return SNAPS().empty() ? "no snapshot" : COMPUTERSCREEN(SNAPS().back());
}

// Walks the menu and its pages with E for ENTER, X for ESC and D for Down. The last case proves
// that the choice is reset: after the disk page, ENTER opens the permission, where a remembered
// second item would have opened the disk page again.
TEST_F(GuideScreens, ComputerStuffPagesAndTheirKeys) {
  const EVENTS E = KEYS(HK_ENTER), X = KEYS(HK_ESC), D = KEYS(HK_DOWN);
  struct CASE {
    const char *what;
    EVENTS events;
    const char *screen;
  } cases[] = {
      {.what = "the menu", .events = {}, .screen = "COMPUTER STUFF"},
      {.what = "ESC in the menu returns", .events = X, .screen = "done"},
      {.what = "Copy a Program shows the permission", .events = E, .screen = "permission"},
      {.what = "ESC there goes back to the menu", .events = E + X, .screen = "COMPUTER STUFF"},
      {.what = "ENTER there shows the copying page", .events = E + E, .screen = "copying"},
      {.what = "ENTER on the copying page goes back to the menu",
       .events = E + E + E,
       .screen = "COMPUTER STUFF"},
      {.what = "so does ESC", .events = E + E + X, .screen = "COMPUTER STUFF"},
      {.what = "Initialize a Disk shows the disk page",
       .events = D + E,
       .screen = "INITIALIZE A DISK"},
      {.what = "ENTER there goes back to the menu",
       .events = D + E + E,
       .screen = "COMPUTER STUFF"},
      {.what = "the menu starts at its first item again",
       .events = D + E + X + E,
       .screen = "permission"},
  };
  for (auto &c : cases) EXPECT_EQ(COMPUTERSTUFF(c.events), c.screen) << c.what;
}

TEST_F(GuideScreens, ComputerStuffTexts) {
  // The prompts compared below name keys, so the pages must be drawn for steering by keyboard.
  MOUSEDRIVER(false);
  // Two ESC are needed at the end: the first goes from the disk page to the menu, the second
  // leaves the menu, so that RUNS gives true.
  FEED(SNAP() + KEYS(HK_ENTER) + SNAP() + KEYS(HK_ENTER) + SNAP() + KEYS(HK_ESC) + KEYS(HK_DOWN) +
       KEYS(HK_ENTER) + SNAP() + KEYS(HK_ESC) + KEYS(HK_ESC));
  EXPECT_TRUE(RUNS([] { QBG::DOCOMPUTERSTUFF(); }));
  ASSERT_EQ(SNAPS().size(), 4u);
  const std::vector<uint8_t> &menu = SNAPS()[0], &permission = SNAPS()[1], &copying = SNAPS()[2],
                             &disk = SNAPS()[3];
  EXPECT_EQ(TEXTAT(menu, 0, 27, 27, 9, 0), "copy of \"KIV: A Database of");
  EXPECT_EQ(TEXTAT(menu, 0, 36, 10, 9, 0), "Unionara.\"");
  EXPECT_EQ(TEXTAT(menu, 0, 72, 39, 9, 0), "data disk with this issue of Quillabee.");
  EXPECT_TRUE(CENTRED(menu, 147, "Point to what you want to do.  Then", 7, 0));
  EXPECT_TRUE(CENTRED(menu, 192, "Press ESC to return to the Guide.", 7, 0));
  // The selected item has the mark \x06 and is white; the other has \x07 and the menu's own
  // colour, 12. The items stand 18 pixels apart.
  EXPECT_EQ(TEXTAT(menu, 32, 95, 16, 15, 0), "\x06 Copy a Program");
  EXPECT_EQ(TEXTAT(menu, 32, 113, 19, 12, 0), "\x07 Initialize a Disk");
  EXPECT_EQ(TEXTAT(permission, 0, 117, 30, 9, 0), "program is \"KIV: A Database of");
  EXPECT_TRUE(CENTRED(permission, 183, "Press ENTER to continue.", 15, 0));
  EXPECT_TRUE(CENTRED(permission, 192, "Press ESC to return to Computer Stuff.", 15, 0));
  EXPECT_EQ(TEXTAT(copying, 0, 54, 39, 9, 0), "Unionara,\" use any MS-DOS copy utility.");
  EXPECT_EQ(TEXTAT(copying, 0, 108, 36, 9, 0), "Guide, type \"COPYKIV\" and then press");
  EXPECT_TRUE(CENTRED(copying, 192, "Press ESC to return to Computer Stuff.", 15, 0));
  EXPECT_EQ(TEXTAT(disk, 0, 104, 38, 9, 0), "your DOS manual for formatting a disk.");
  EXPECT_TRUE(CENTRED(disk, 192, "Press ESC to return to Computer Stuff.", 15, 0));
}

} // namespace
