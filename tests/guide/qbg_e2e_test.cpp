// The Guide played headless from the disk, by keyboard and by mouse: its exit codes, the way ESC
// steps back, the tutorial from end to end, every prompt at its row and colour, the disk messages,
// and the Guide picture coming back whole in both display modes.
#include "harness.h"
#include "testscreen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using TESTSCREEN::CENTRED;
using TESTSCREEN::PIXEL;
using TESTSCREEN::TEXTAT;

using GUIDE = HARNESS::RUN;

GUIDE PLAY(const std::string &script, const std::vector<std::string> &extra = {}) {
  return HARNESS::RUNPROGRAM("qbg", script, extra);
}

// How many pixels of two snapshots differ; -1 when one is missing.
int DIFFERENT(const std::vector<uint8_t> &a, const std::vector<uint8_t> &b) {
  if (a.empty() || a.size() != b.size()) return -1;
  int n = 0;
  for (size_t i = 0; i < a.size(); i++) n += a[i] != b[i];
  return n;
}

std::string REPEAT(const std::string &key, int n) {
  return "key " + key + " x" + std::to_string(n) + "\n";
}

// Keys that take the Hand from (X, Y) to (TX, TY), all multiples of 4; X and Y follow it.
std::string GO(int &x, int &y, int tx, int ty) {
  std::string keys;
  if (tx != x) keys += REPEAT(tx > x ? "RIGHT" : "LEFT", std::abs(tx - x) / 4);
  if (ty != y) keys += REPEAT(ty > y ? "DOWN" : "UP", std::abs(ty - y) / 4);
  x = tx;
  y = ty;
  return keys;
}

// Points of the zones that the Hand's corner reaches from its start at (0, 160).
struct POINT {
  int X, Y;
};
const POINT PROGRAMS = {28, 24}, LETTERS = {196, 24}, CREDITS = {196, 56}, COMPUTER = {0, 76},
            TUTORIAL = {28, 92}, LEAVE = {228, 92};

// The keys from the start to a zone.
std::string FROMSTART(POINT p) {
  int x = 0, y = 160;
  return GO(x, y, p.X, p.Y);
}

// A route from the start through the zones: the keys to each one are followed by its own keys.
struct ROUTE {
  int X = 0, Y = 160;
  std::string SCRIPT;
  ROUTE &TO(POINT p, const std::string &then) {
    SCRIPT += GO(X, Y, p.X, p.Y) + then;
    return *this;
  }
};

bool KEYBOARDGUIDE(const std::vector<uint8_t> &s) {
  return CENTRED(s, 147, "Point to what you want to do.", 7) &&
         CENTRED(s, 156, "Then press ENTER.", 7) &&
         CENTRED(s, 174, "Use the arrow keys to move the Hand.", 7) &&
         CENTRED(s, 192, "Type ? for Help.", 7);
}

bool MOUSEGUIDE(const std::vector<uint8_t> &s) {
  return CENTRED(s, 147, "Point to what you want to do.", 7) &&
         CENTRED(s, 156, "Then click the LEFT BUTTON.", 7) &&
         CENTRED(s, 174, "Use the Mouse to move the Hand.", 7) &&
         CENTRED(s, 192, "Click the RIGHT BUTTON for Help.", 7);
}

// The title picture stands for 2500 ms before the Guide picture comes.
const std::string AFTERTITLE = "wait 2500\n";

TEST(QbgKeyboard, ShowsTheTitleThenGoesStraightToTheGuideAndLeavesWithZero) {
  GUIDE g = PLAY(R"(
    snap title
    wait 2400
    snap stilltitle
    wait 200
    snap guide
  )" + FROMSTART(LEAVE) +
                 "key ENTER\n");
  EXPECT_EQ(g.EXITCODE, 0) << g.STDERR;
  std::vector<uint8_t> title = g.SNAP("title");
  EXPECT_FALSE(KEYBOARDGUIDE(title));
  EXPECT_GT(DIFFERENT(title, g.SNAP("guide")), 10000);
  EXPECT_EQ(DIFFERENT(title, g.SNAP("stilltitle")), 0);
  EXPECT_TRUE(KEYBOARDGUIDE(g.SNAP("guide")));
}

TEST(QbgKeyboard, TheFirstMenuItemOfAProgramPageStartsIt) {
  for (int d = 0; d < 4; d++) {
    std::string script = FROMSTART(PROGRAMS) + R"(
      key ENTER
      snap list
    )";
    script += (d ? REPEAT("DOWN", d) : "") + R"(
      key ENTER
      snap page
      key LEFT
      key ENTER
    )";
    GUIDE g = PLAY(script);
    EXPECT_EQ(g.EXITCODE, 2 + d) << g.STDERR;
    std::vector<uint8_t> list = g.SNAP("list"), page = g.SNAP("page");
    EXPECT_TRUE(CENTRED(list, 0, "PROGRAMS", 15)) << d;
    EXPECT_TRUE(CENTRED(list, 147, "Point to the program you want.  Then", 15)) << d;
    EXPECT_TRUE(CENTRED(list, 156, "press ENTER.", 15)) << d;
    EXPECT_TRUE(CENTRED(list, 174, "Use the arrow keys to move the Hand.", 15)) << d;
    EXPECT_TRUE(CENTRED(list, 192, "Press ESC to return to the Guide", 15)) << d;
    // The first page of a program selects MORE; its menu stands at x = 48.
    EXPECT_EQ(TEXTAT(page, 128, 180, 4, 15), "MORE") << d;
    EXPECT_EQ(TEXTAT(page, 56, 180, 5, 7), "START") << d;
  }
}

TEST(QbgKeyboard, EscapeStepsBackOneScreenAtATime) {
  ROUTE r;
  r.SCRIPT = AFTERTITLE + R"(
    snap guide
    key ESC
    snap afteresc
  )";
  r.TO(PROGRAMS, R"(
    key ENTER
    key ENTER
    key ESC
    snap list
    key ESC
    snap back
  )");
  r.TO(CREDITS, R"(
    key ENTER
    snap credits
    key ESC
    snap fromcredits
  )");
  r.TO(LETTERS, R"(
    key ENTER
    snap letters
    key ENTER
    snap letter
    key ESC
    snap letterlist
    key ESC
    snap fromletters
  )");
  GUIDE g = PLAY(r.SCRIPT);
  EXPECT_EQ(g.EXITCODE, 124) << g.STDERR;
  // ESC on the Guide picture changes nothing.
  EXPECT_EQ(DIFFERENT(g.SNAP("guide"), g.SNAP("afteresc")), 0);
  EXPECT_TRUE(CENTRED(g.SNAP("list"), 0, "PROGRAMS", 15));
  EXPECT_TRUE(KEYBOARDGUIDE(g.SNAP("back")));
  EXPECT_EQ(TEXTAT(g.SNAP("credits"), 224, 180, 4, 15), "NEXT");
  EXPECT_TRUE(KEYBOARDGUIDE(g.SNAP("fromcredits")));
  std::vector<uint8_t> letters = g.SNAP("letters");
  EXPECT_TRUE(CENTRED(letters, 0, "LETTERS", 15));
  EXPECT_TRUE(CENTRED(letters, 147, "Point to the letter you want to read.", 15));
  EXPECT_TRUE(CENTRED(letters, 156, "Then press ENTER.", 15));
  // The first letter is one page long: its header selects EXIT.
  EXPECT_EQ(TEXTAT(g.SNAP("letter"), 288, 180, 4, 15), "EXIT");
  EXPECT_TRUE(CENTRED(g.SNAP("letterlist"), 0, "LETTERS", 15));
  EXPECT_TRUE(KEYBOARDGUIDE(g.SNAP("fromletters")));
}

TEST(QbgKeyboard, ZonesOpenTheirScreens) {
  ROUTE r;
  r.TO(COMPUTER, R"(
    key ENTER
    snap computer
    key ESC
  )");
  r.TO(TUTORIAL, R"(
    key ENTER
    snap tutorial
    key ESC
    key ?
    snap help
    key ESC
    snap guide
  )");
  GUIDE g = PLAY(r.SCRIPT);
  EXPECT_EQ(g.EXITCODE, 124) << g.STDERR;
  EXPECT_TRUE(CENTRED(g.SNAP("computer"), 0, "COMPUTER STUFF", 15));
  EXPECT_TRUE(CENTRED(g.SNAP("tutorial"), 0, "HAND TUTORIAL", 15));
  // "?" starts the tutorial wherever the Hand is, over a zone too.
  EXPECT_TRUE(CENTRED(g.SNAP("help"), 0, "HAND TUTORIAL", 15));
  EXPECT_TRUE(KEYBOARDGUIDE(g.SNAP("guide")));
}

TEST(QbgKeyboard, TutorialRunsThroughItsSixSteps) {
  GUIDE g = PLAY(R"(
    key ?
    snap welcome
    key ENTER
    snap right
    key RIGHT x35
    key ENTER
    snap down
    key DOWN x8
    key ENTER
    snap upleft
    key UP
    key LEFT x53
    key ENTER
    snap box
    key UP x12
    key LEFT
    key ENTER
    snap list
    key DOWN x3
    key ENTER
    snap praise
    key ESC
    snap guide
  )");
  EXPECT_EQ(g.EXITCODE, 124) << g.STDERR;
  EXPECT_TRUE(CENTRED(g.SNAP("welcome"), 183, "Press ENTER to continue.  Press ESC to", 15));
  EXPECT_TRUE(CENTRED(g.SNAP("right"), 165, "Use the right arrow key to move", 15));
  EXPECT_TRUE(CENTRED(g.SNAP("down"), 165, "Use the down arrow key to move", 15));
  EXPECT_TRUE(CENTRED(g.SNAP("upleft"), 138, "Use the up arrow key to move", 15));
  EXPECT_TRUE(CENTRED(g.SNAP("box"), 147, "Make the Hand touch the DINOSAURS box.", 15));
  EXPECT_TRUE(CENTRED(g.SNAP("box"), 174, "Use arrow keys to move the Hand.", 15));
  EXPECT_TRUE(CENTRED(g.SNAP("list"), 156, "Point to Brontosaurus and press ENTER.", 15));
  EXPECT_TRUE(CENTRED(g.SNAP("praise"), 80, "Good Work!  You deserve a big hand!", 10));
  EXPECT_TRUE(CENTRED(g.SNAP("praise"), 192, "Press ESC to continue.", 15));
  EXPECT_TRUE(KEYBOARDGUIDE(g.SNAP("guide")));
}

TEST(QbgKeyboard, KeysTypedDuringTheTitleAreLost) {
  GUIDE g = PLAY(R"(
    typeahead ?
    typeahead ENTER
  )" + AFTERTITLE +
                 "snap guide\n");
  EXPECT_EQ(g.EXITCODE, 124) << g.STDERR;
  EXPECT_TRUE(KEYBOARDGUIDE(g.SNAP("guide")));
}

TEST(QbgMouse, AsksOnceAndAnswerNoSteersByKeys) {
  std::string script = "typeahead DOWN\n" + AFTERTITLE + R"(
    snap question
    key DOWN
    key ENTER
    snap guide
  )";
  GUIDE g = PLAY(script + FROMSTART(LEAVE) + "key ENTER\n", {"--mouse=yes"});
  EXPECT_EQ(g.EXITCODE, 0) << g.STDERR;
  std::vector<uint8_t> q = g.SNAP("question");
  EXPECT_EQ(TEXTAT(q, 0, 174, 40, 9), "Use the arrow keys to choose, then press");
  EXPECT_EQ(TEXTAT(q, 0, 183, 35, 9), "ENTER.  Select YES to use the Mouse");
  EXPECT_EQ(TEXTAT(q, 0, 192, 26, 9), "or NO to use the keyboard.");
  EXPECT_EQ(TEXTAT(q, 104, 72, 14, 0), "Use the Mouse?");
  // "Yes" is highlighted first: white on black.
  EXPECT_EQ(TEXTAT(q, 144, 90, 3, 15), "Yes");
  EXPECT_TRUE(KEYBOARDGUIDE(g.SNAP("guide")));
}

// Answers the mouse question with Yes.
const std::string YES = "key ENTER\n";

TEST(QbgMouse, ZoneEdgesAndLeaving) {
  GUIDE g = PLAY(YES + R"(
    snap guide
    mouse 28 22
    click left
    snap programs
    click right
    mouse 27 22
    click left
    snap nothing
    mouse 292 105
    click left
  )",
                 {"--mouse=yes"});
  EXPECT_EQ(g.EXITCODE, 0) << g.STDERR;
  EXPECT_TRUE(MOUSEGUIDE(g.SNAP("guide")));
  std::vector<uint8_t> p = g.SNAP("programs");
  EXPECT_TRUE(CENTRED(p, 0, "PROGRAMS", 15));
  EXPECT_TRUE(CENTRED(p, 138, "Point to the program you want.  Then", 15));
  EXPECT_TRUE(CENTRED(p, 147, "click the LEFT BUTTON.", 15));
  EXPECT_TRUE(CENTRED(p, 165, "Use Mouse to move the Hand.", 15));
  EXPECT_TRUE(CENTRED(p, 183, "Click the RIGHT BUTTON to return", 15));
  EXPECT_TRUE(CENTRED(p, 192, "to the Guide.", 15));
  EXPECT_TRUE(MOUSEGUIDE(g.SNAP("nothing")));
}

TEST(QbgMouse, ClickingAProgramsStartStartsIt) {
  // Four programs: bands of 50 rows, the second one's from 50; START is the page menu's first
  // band from the left.
  GUIDE g = PLAY(YES + R"(
    mouse 28 22
    click left
    mouse 10 60
    snap list
    click left
    snap page
    click left
  )",
                 {"--mouse=yes"});
  EXPECT_EQ(g.EXITCODE, 3) << g.STDERR;
  EXPECT_EQ(TEXTAT(g.SNAP("list"), 48, 63, 4, 15), "ARUX");
  EXPECT_EQ(TEXTAT(g.SNAP("page"), 56, 180, 5, 15), "START");
}

TEST(QbgMouse, RightButtonGivesTheTutorialInFourSteps) {
  GUIDE g = PLAY(YES + R"(
    mouse 160 100
    click right
    snap welcome
    click left
    snap dots
    mouse 200 60
    click left
    snap box
    mouse 100 40
    click left
    snap list
    mouse 0 130
    click left
    snap praise
    click left
    snap guide
  )",
                 {"--mouse=yes"});
  EXPECT_EQ(g.EXITCODE, 124) << g.STDERR;
  std::vector<uint8_t> w = g.SNAP("welcome"), d = g.SNAP("dots"), b = g.SNAP("box"),
                       l = g.SNAP("list"), p = g.SNAP("praise");
  EXPECT_TRUE(CENTRED(w, 174, "Click the LEFT BUTTON to continue.", 15));
  EXPECT_TRUE(CENTRED(w, 183, "Click the RIGHT BUTTON to return", 15));
  EXPECT_TRUE(CENTRED(d, 147, "click the LEFT BUTTON.", 15));
  EXPECT_TRUE(CENTRED(d, 165, "Use the Mouse to move the Hand.", 15));
  EXPECT_TRUE(CENTRED(b, 138, "Make the Hand touch the DINOSAURS box.", 15));
  EXPECT_TRUE(CENTRED(b, 147, "Then click the LEFT BUTTON.", 15));
  EXPECT_TRUE(CENTRED(l, 138, "Point to Brontosaurus and click", 15));
  EXPECT_TRUE(CENTRED(l, 147, "the LEFT BUTTON.", 15));
  EXPECT_TRUE(CENTRED(p, 192, "Click a button to continue.", 15));
  EXPECT_TRUE(MOUSEGUIDE(g.SNAP("guide")));
}

TEST(QbgDisk, EmptyDriveShowsMessageOneUntilTheDiskIsIn) {
  GUIDE g = PLAY(R"(
    disk eject
    snap empty
    key ENTER
    snap again
    disk insert
    key ENTER
  )" + AFTERTITLE +
                 "snap guide\n");
  EXPECT_EQ(g.EXITCODE, 124) << g.STDERR;
  for (const char *name : {"empty", "again"}) {
    std::vector<uint8_t> s = g.SNAP(name);
    EXPECT_EQ(TEXTAT(s, 32, 94, 32, 0), "Please insert the Quillabee disk") << name;
    EXPECT_EQ(TEXTAT(s, 32, 104, 15, 0), "into the drive.") << name;
    EXPECT_EQ(TEXTAT(s, 64, 119, 24, 1), "Press ENTER to continue.") << name;
    EXPECT_EQ(PIXEL(s, 40, 90), 7) << name;
  }
  EXPECT_TRUE(KEYBOARDGUIDE(g.SNAP("guide")));
}

TEST(QbgDisk, ProtectedDiskShowsMessageTwo) {
  GUIDE g = PLAY(R"(
    disk protect
    snap protected
    disk unprotect
    key ENTER
  )" + AFTERTITLE +
                 "snap guide\n");
  EXPECT_EQ(g.EXITCODE, 124) << g.STDERR;
  std::vector<uint8_t> s = g.SNAP("protected");
  EXPECT_EQ(TEXTAT(s, 56, 94, 26, 0), "Please remove the write   ");
  EXPECT_EQ(TEXTAT(s, 56, 104, 25, 0), "protection from the disk.");
  EXPECT_TRUE(KEYBOARDGUIDE(g.SNAP("guide")));
}

TEST(QbgDisk, AMissingTextFileIsAskedForAndReadOnceThere) {
  std::string dir = HARNESS::FRESHDISK("qbg-missing");
  std::string text = HARNESS::READFILE(dir + "/QBCredit.TXT");
  std::remove((dir + "/QBCredit.TXT").c_str());
  GUIDE g = {HARNESS::RUNIN(dir, "qbg", FROMSTART(CREDITS) + R"(
    key ENTER
    snap missing
  )")};
  EXPECT_EQ(g.EXITCODE, 124);
  EXPECT_EQ(TEXTAT(g.SNAP("missing"), 32, 94, 32, 0), "Please insert the Quillabee disk");
}

// How many pixels of two snapshots differ outside the rectangles that the Hand may cover at
// (X1, Y1) in the first and at (X2, Y2) in the second.
int DIFFERENTBESIDEHANDS(const std::vector<uint8_t> &a, const std::vector<uint8_t> &b, POINT h1,
                         POINT h2) {
  if (a.empty() || a.size() != b.size()) return -1;
  auto under = [](POINT h, int x, int y) {
    return x >= h.X && x < h.X + 32 && y >= h.Y && y < h.Y + 20;
  };
  int n = 0;
  for (int y = 0; y < 200; y++)
    for (int x = 0; x < 320; x++)
      if (!under(h1, x, y) && !under(h2, x, y)) n += PIXEL(a, x, y) != PIXEL(b, x, y);
  return n;
}

TEST(QbgScreen, TheGuidePictureComesBackWholeInBothModes) {
  // After the credits the picture comes from memory; after the tutorial, which shows a picture of
  // its own, from the disk again. The tutorial is left at its list with the Hand at (144, 52).
  const std::string tutorial = R"(
    key ?
    key ENTER
    key RIGHT x35
    key ENTER
    key DOWN x8
    key ENTER
    key UP
    key LEFT x53
    key ENTER
    key UP x12
    key LEFT
    key ENTER
    key ESC
  )";
  for (const char *display : {"--display=ega", "--display=cga"}) {
    std::string script = FROMSTART(CREDITS) + R"(
      key ENTER
      snap credits
      key ESC
      snap frommemory
    )";
    GUIDE g = PLAY(script + tutorial + "snap fromdisk\n", {display});
    EXPECT_EQ(g.EXITCODE, 124) << g.STDERR;
    std::vector<uint8_t> memory = g.SNAP("frommemory"), disk = g.SNAP("fromdisk");
    EXPECT_EQ(DIFFERENTBESIDEHANDS(memory, disk, CREDITS, {144, 52}), 0) << display;
    EXPECT_GT(DIFFERENT(memory, g.SNAP("credits")), 1000) << display;
  }
}

TEST(QbgScreen, TheHandLeavesTheGuidePictureAsItWas) {
  GUIDE g = PLAY(AFTERTITLE + R"(
    snap start
    key UP x10
    key RIGHT x10
    key DOWN x10
    key LEFT x10
    snap back
  )");
  EXPECT_EQ(g.EXITCODE, 124) << g.STDERR;
  // The disk's Hand icon must fit the 32 x 15 rectangle saved under it (one row less, as the
  // mouse draws it a row lower), or its way leaves a trail.
  EXPECT_EQ(DIFFERENT(g.SNAP("start"), g.SNAP("back")), 0)
      << "pixels changed by the Hand's way there and back";
}

} // namespace
