// The puzzles game played headless from the main menu on the disk's story, in both display modes:
// the name, a friend, the four puzzles with a wrong answer and its hint, a detour to the database
// and back with "Return to last puzzle", node 52, the last picture and the end that forgets the
// pupil.
#include "kivplay.h"

#include <gtest/gtest.h>

namespace {

using namespace KIVPLAY;

struct FRIENDCASE {
  char LETTER;
  const char *NAME;
  int FIRST; // the puzzle the friend's opening leads to
};

const char *const ANSWERS[4] = {"wyoming", "maine", "providence", "Nev"};

// Friend F's whole game: a wrong answer at the first puzzle, LOOK to the database, back with
// "Return to last puzzle", then every puzzle solved in the friend's order.
std::string GAME(const FRIENDCASE &F) {
  std::string s = TOMAIN + R"(
    key DOWN
    key ENTER
    snap name
    type anna
    key ENTER
    key y
    key ENTER
    key ENTER
    key ENTER
    snap scene
    key ENTER
    snap friends
  )" + "key " + std::string(1, F.LETTER) +
                  R"(
    key ENTER
    key ENTER
    key ENTER
    snap riddle
    type texas
    key ENTER
    snap hint
    type look
    key ENTER
    snap detour
    key ENTER
    snap search
    key ESC
    key DOWN
    key ENTER
    snap startmenu
    key DOWN
    key ENTER
    snap back
  )";
  // Each puzzle: the answer, its page, then the stamp page or, after the last one, node 52.
  for (int k = 0; k < 4; k++) {
    s += std::string("type ") + ANSWERS[(F.FIRST + k) % 4] + "\nkey ENTER\nsnap right" +
         std::to_string(k) + "\nkey ENTER\n";
    s += k < 3 ? "key ENTER\n" : R"(
      snap won
      key ENTER
      key ENTER
      snap end
      key ENTER
      snap out
    )";
  }
  // Forgotten: the next visit asks the name again; then out through the database question.
  return s + R"(
    key ESC
    key DOWN
    key ENTER
    snap again
    type bo
    key ENTER
    key y
    key ENTER
    key ESC
    snap ask
    key y
    key ENTER
    key ESC
  )" + QUIT;
}

TEST(KivGamePlayed, AWholeGameInBothModes) {
  const FRIENDCASE friends[2] = {{.LETTER = 'b', .NAME = "Bianca", .FIRST = 0},
                                 {.LETTER = 'v', .NAME = "Violet", .FIRST = 3}};
  for (int cga = 0; cga < 2; cga++) {
    const FRIENDCASE &f = friends[cga];
    SCOPED_TRACE(cga ? "CGA" : "EGA");
    std::vector<std::string> extra;
    if (cga) extra.push_back("--display=cga");
    PLAYED p = PLAY(GAME(f), extra);
    ASSERT_EQ(p.RUN.EXITCODE, 0) << p.RUN.STDERR;
    int white = cga ? 3 : 15;
    auto row = [&](const std::string &snap, int y, const std::string &t) {
      return TEXTAT(p.SNAP(snap), 0, y, int(t.size()), white);
    };
    EXPECT_EQ(row("name", 0, "What is your name?"), "What is your name?");

    // The scene: sky, the red stripe of the pupil's balloon, the text under the picture.
    auto scene = p.SNAP("scene");
    ASSERT_FALSE(scene.empty());
    EXPECT_EQ(scene[5 * 320 + 5], cga ? 1 : 9);
    EXPECT_EQ(scene[60 * 320 + 170], cga ? 2 : 12);
    EXPECT_EQ(row("scene", 156, "Balloons fill the sky over Albuquerque."),
              "Balloons fill the sky over Albuquerque.");
    EXPECT_EQ(TEXTAT(p.SNAP("friends"), 8, 179, 36, 0), "Type (B)ianca, (C)arlos, (R)obin, or");
    EXPECT_EQ(row("riddle", 0, "The riddle card says:"), "The riddle card says:");

    // The wrong answer's hint, the detour and the way back.
    EXPECT_EQ(row("hint", 0, "The judge shakes"), "The judge shakes");
    std::string detour = std::string("Good idea, ANNA! ") + f.NAME + " goes";
    EXPECT_EQ(row("detour", 0, detour), detour);
    EXPECT_EQ(FOUNDCOUNT(p.SNAP("search")), 150);
    EXPECT_TRUE(CENTRED(p.SNAP("startmenu"), 91, "Return to last puzzle", 0, cga));
    EXPECT_EQ(p.SNAP("back"), p.SNAP("hint")) << "the hint again, as it was";

    const char *says[4] = {"\"Wyoming!\" you call out.", "\"Maine!\" you call out.",
                           "\"Providence!\" you call out.", "\"Nevada!\" you call out."};
    for (int k = 0; k < 4; k++) {
      std::string want = says[(f.FIRST + k) % 4];
      EXPECT_EQ(row("right" + std::to_string(k), 0, want), want) << k;
    }
    EXPECT_EQ(row("won", 0, "That's right, ANNA! The judge"), "That's right, ANNA! The judge");
    EXPECT_EQ(row("end", 165, "Well done, ANNA! Come back soon."),
              "Well done, ANNA! Come back soon.");
    EXPECT_EQ(p.SNAP("end")[60 * 320 + 170], cga ? 2 : 12) << "the picture once more";
    EXPECT_EQ(FOUNDCOUNT(p.SNAP("out")), 150);
    EXPECT_EQ(row("again", 0, "What is your name?"), "What is your name?");
    EXPECT_EQ(row("ask", 0, "Do you want to go to the database? Y/N"),
              "Do you want to go to the database? Y/N");
  }
}

// A second visit after leaving at a puzzle: "Return to last puzzle" shows it again, "Start from the
// beginning" keeps the name and starts at the story's first page.
TEST(KivGamePlayed, SecondVisitReturnsToTheLastPuzzleOrStartsAgain) {
  // Carlos's first puzzle, left with ESC and Y; back to it; then from the beginning.
  PLAYED p = PLAY(TOMAIN + R"(
    key DOWN
    key ENTER
    type anna
    key ENTER
    key y
    key ENTER
    key ENTER
    key ENTER
    key ENTER
    key c
    key ENTER
    key ENTER
    key ENTER
    snap puzzle
    key ESC
    key y
    key ENTER
    key ESC
    key DOWN
    key ENTER
    key DOWN
    key ENTER
    snap returned
    key ESC
    key y
    key ENTER
    key ESC
    key DOWN
    key ENTER
    key ENTER
    snap restarted
    key ESC
    key y
    key ENTER
    key ESC
  )" + QUIT);
  ASSERT_EQ(p.RUN.EXITCODE, 0) << p.RUN.STDERR;
  EXPECT_EQ(p.SNAP("returned"), p.SNAP("puzzle"));
  EXPECT_EQ(TEXTAT(p.SNAP("puzzle"), 0, 27, 34, 15), "   I am the one farthest east. I t");
  EXPECT_EQ(TEXTAT(p.SNAP("restarted"), 0, 0, 12, 15), "Hello, ANNA!");
}

} // namespace
