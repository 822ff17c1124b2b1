// The mystery played headless from the disk with its real case: the whole road by keyboard with
// sound, the scene searched with the mouse in CGA, both endings, changing an answer, the story's
// keys and the quit questions. Expected texts, zones and answer keys are read from the disk's
// files, so the tests follow the case as it is written.
#include "harness.h"
#include "testscreen.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using TESTSCREEN::CENTRED;
using TESTSCREEN::IMAGE;
using TESTSCREEN::PIXEL;
using TESTSCREEN::ROWIS;
using TESTSCREEN::TEXTAT;

std::vector<std::string> DISKLINES(const std::string &name) {
  std::string text = HARNESS::READFILE(std::string(QB_DISK_DIR) + "/" + name);
  std::vector<std::string> lines;
  std::string line;
  std::istringstream in(text);
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line.substr(0, 40));
  }
  return lines;
}

const std::vector<std::string> &QUEST() {
  static std::vector<std::string> q = DISKLINES("VSQuest.TXT");
  return q;
}

// The answer keys of question Q, and the position of its right answer.
std::string KEYSOF(int q) {
  const std::string &l = QUEST()[size_t(12 * q + 11)];
  size_t a = l.find('('), b = l.find(')');
  return l.substr(a + 1, b - a - 1);
}
int RIGHTOF(int q) {
  for (int p = 0; p < 4; p++)
    if (QUEST()[size_t(12 * q + 5 + p)].substr(0, 1) == "<") return p;
  return -1;
}
std::string RIGHTKEY(int q) {
  return std::string(1, KEYSOF(q)[size_t(RIGHTOF(q))]);
}
std::string WRONGKEY(int q) {
  return std::string(1, KEYSOF(q)[RIGHTOF(q) == 0 ? 1 : 0]);
}
std::string STATEMENT(int q, int p) {
  return QUEST()[size_t(12 * q + 5 + p)].substr(1);
}
// How many characters question Q types into its box.
int TYPED(int q) {
  int n = 0;
  for (int i = 1; i <= 4; i++) n += int(QUEST()[size_t(12 * q + i)].size());
  return n;
}

std::string KEY(const std::string &k) {
  return "key " + k + "\n";
}

// The six deductions answered right; the judgement's ENTER, then the final question waits.
std::string SIXRIGHT() {
  std::string s;
  for (int q = 0; q < 6; q++) s += KEY(RIGHTKEY(q));
  return s + KEY("ENTER");
}

// The ending's pages: each starts after a header and runs to the next one; the last page shown
// is the one that reaches the file's last line but one.
int PAGES(const std::vector<std::string> &l) {
  int n = 0, L = 0, last = int(l.size()) - 1;
  do {
    n++;
    L++;
    do L++;
    while (L <= last && !(l[size_t(L)].size() && l[size_t(L)][0] == '*'));
  } while (L < last);
  return n;
}

// A grid point of zone Z that the keyboard reaches and no later zone covers.
struct POINT {
  int X, Y;
};
POINT ZONEPOINT(int z) {
  std::vector<std::vector<int>> zones;
  for (auto &l : DISKLINES("VSZones.TXT")) {
    std::vector<int> v;
    std::istringstream in(l);
    std::string f;
    while (std::getline(in, f, ',')) v.push_back(std::stoi(f));
    zones.push_back(v);
  }
  const std::vector<int> &Z = zones.at(size_t(z));
  for (int y = (Z[1] + 3) / 4 * 4; y <= Z[3] && y <= 144; y += 4)
    for (int x = (Z[0] + 3) / 4 * 4; x <= Z[2] && x <= 284; x += 4) {
      bool hidden = false;
      for (size_t k = size_t(z) + 1; k < zones.size(); k++)
        hidden |= zones[k][0] <= x && x <= zones[k][2] && zones[k][1] <= y && y <= zones[k][3];
      if (!hidden) return {x, y};
    }
  ADD_FAILURE() << "zone " << z << " has no point for the keys";
  return {0, 0};
}
int ZONECLUE(int z) {
  std::string l = DISKLINES("VSZones.TXT").at(size_t(z));
  return std::stoi(l.substr(l.rfind(',') + 1));
}

// Keys from the glass at (X, Y) to P; X and Y follow it.
std::string GO(int &x, int &y, POINT p) {
  std::string s;
  auto rep = [&](const char *k, int n) {
    if (n > 0) s += std::string("key ") + k + " x" + std::to_string(n) + "\n";
  };
  rep(p.X > x ? "RIGHT" : "LEFT", std::abs(p.X - x) / 4);
  rep(p.Y > y ? "DOWN" : "UP", std::abs(p.Y - y) / 4);
  x = p.X;
  y = p.Y;
  return s;
}

struct GAME {
  HARNESS::RUN RUN;
  IMAGE SNAP(const std::string &name) const { return RUN.SNAP(name); }
};

GAME PLAY(const std::string &script, const std::vector<std::string> &extra = {}) {
  return {HARNESS::RUNPROGRAM("vs", script, extra)};
}

// Title, sound (Y or N), the introduction's story item, the name, to the first story page.
std::string START(bool sound) {
  return KEY("ENTER") + KEY(sound ? "Y" : "N") + R"(
    key DOWN
    key ENTER
    type SAM
    key ENTER
    key Y
  )";
}

// After the mouse question: no sound, the introduction's story item, the name ANN, and from the
// story's first page to the scene.
const std::string ANNTOSCENE = R"(
  key N
  key DOWN
  key ENTER
  type ANN
  key ENTER
  key Y
  key P
)";

// Questions, verdicts and boxes are typed a character every 39 ms: a snapshot of them waits until
// the typing is done.
const std::string AFTERTYPING = "wait 4000\n";

bool BOXLINE(const IMAGE &s, int y, const std::string &text) {
  return TEXTAT(s, 8, y, 38, 10, 0) == text + std::string(38 - text.size(), ' ');
}

struct SOUNDS {
  std::vector<double> T;
  std::vector<int> HZ;
};
SOUNDS READSOUND(const std::string &path) {
  SOUNDS s;
  std::ifstream in(path);
  double t;
  int hz;
  while (in >> t >> hz) {
    s.T.push_back(t);
    s.HZ.push_back(hz);
  }
  return s;
}

TEST(VsKeyboard, TheWholeRoadWithSoundEndsAtTheFirstEnding) {
  std::vector<std::string> end1 = DISKLINES("VSEnd1.Txt");
  int x = 0, y = 0;
  std::string look = GO(x, y, ZONEPOINT(0));
  std::string s = "snap title\n" + START(true);
  s += R"(
    snap story
    key ENTER x3
    snap last
    key P
    snap scene
  )";
  s += look;
  s += R"(
    key ENTER
    snap clue
    key ENTER
    key Q
  )";
  s += AFTERTYPING + "snap question\n" + SIXRIGHT() + AFTERTYPING + "snap final\n";
  s += KEY(RIGHTKEY(6)) + AFTERTYPING;
  s += R"(
    snap solved
    key ENTER
    key Y
    snap compare1
    key ENTER x7
    snap ending
  )";
  s += KEY("ENTER x" + std::to_string(PAGES(end1)));
  GAME g = PLAY(s);
  EXPECT_EQ(g.RUN.EXITCODE, 0) << g.RUN.STDERR;
  std::vector<std::string> info = DISKLINES("VSInfo.TXT"), story = DISKLINES("VSStory.TXT"),
                           clues = DISKLINES("VSClues.TXT"), cmpr = DISKLINES("VSCmpr.TXT");
  EXPECT_TRUE(CENTRED(g.SNAP("title"), 157, info[0], 15, 0));
  EXPECT_TRUE(CENTRED(g.SNAP("title"), 192, "Press ENTER to continue.", 15, 0));
  EXPECT_TRUE(ROWIS(g.SNAP("story"), 0, 0, story[3], 11));
  EXPECT_TRUE(ROWIS(g.SNAP("story"), 0, 182, "Press ENTER to continue, P for Picture,", 15));
  EXPECT_TRUE(ROWIS(g.SNAP("last"), 0, 182, "Type P for Picture, Q for Questions.", 15));
  EXPECT_TRUE(ROWIS(g.SNAP("scene"), 0, 165, "Use arrow keys to move the magnifying", 15));
  int c = ZONECLUE(0);
  for (int i = 0; i < 3; i++)
    EXPECT_TRUE(ROWIS(g.SNAP("clue"), 0, 165 + 9 * i, clues[size_t(3 * c + i)], 15)) << i;
  EXPECT_TRUE(CENTRED(g.SNAP("question"), 2, "QUESTION  #1", 0, 15));
  EXPECT_TRUE(BOXLINE(g.SNAP("question"), 12, QUEST()[1]));
  IMAGE final = g.SNAP("final");
  EXPECT_TRUE(CENTRED(final, 2, "FINAL QUESTION", 0, 15));
  for (int q = 0; q < 6; q++)
    EXPECT_TRUE(ROWIS(final, 16, 89 + 9 * q, STATEMENT(q, RIGHTOF(q)), 10)) << q;
  EXPECT_TRUE(CENTRED(g.SNAP("solved"), 12, "Congratulations!", 0, 15));
  EXPECT_TRUE(BOXLINE(g.SNAP("compare1"), 12, QUEST()[1]));
  EXPECT_TRUE(ROWIS(g.SNAP("compare1"), 0, 63, cmpr[1], 15));
  EXPECT_TRUE(ROWIS(g.SNAP("ending"), 0, 0, end1[1], 12));

  // A click of 4 ms for every character typed into the question box, 39 ms apart.
  SOUNDS snd = READSOUND(g.RUN.DIR + "/sound.log");
  int typed = 0;
  for (int q = 0; q < 7; q++) typed += TYPED(q);
  ASSERT_EQ(int(snd.T.size()), 2 * typed);
  for (size_t i = 0; i + 1 < snd.T.size(); i += 2) {
    ASSERT_EQ(snd.HZ[i], 528) << i;
    ASSERT_EQ(snd.HZ[i + 1], 0) << i;
    ASSERT_NEAR(snd.T[i + 1] - snd.T[i], 4.0, 0.01) << i;
  }
  // The first question's characters follow one another 39 ms apart.
  for (int i = 1; i < TYPED(0); i++)
    ASSERT_NEAR(snd.T[size_t(2 * i)] - snd.T[size_t(2 * i - 2)], 39.0, 0.3) << i;
}

TEST(VsKeyboard, WithoutSoundTheSpeakerStaysSilent) {
  GAME g = PLAY(START(false) + KEY("Q") + KEY(RIGHTKEY(0)) + KEY(RIGHTKEY(1)) + KEY("ESC") +
                KEY("ESC") + KEY("Y"));
  EXPECT_EQ(g.RUN.EXITCODE, 0) << g.RUN.STDERR;
  SOUNDS snd = READSOUND(g.RUN.DIR + "/sound.log");
  for (int hz : snd.HZ) EXPECT_EQ(hz, 0);
}

TEST(VsKeyboard, AWrongFinalAnswerLeadsToTheSecondEnding) {
  std::vector<std::string> end2 = DISKLINES("VSEnd2.Txt");
  GAME g =
      PLAY(START(false) + KEY("Q") + SIXRIGHT() + KEY(WRONGKEY(6)) + AFTERTYPING + "snap wrong\n" +
           KEY("Y") + AFTERTYPING + "snap again\n" + KEY(RIGHTKEY(6)) + KEY("ENTER") + KEY("N") +
           "snap ending\n" + KEY("ENTER x" + std::to_string(PAGES(end2))));
  EXPECT_EQ(g.RUN.EXITCODE, 0) << g.RUN.STDERR;
  EXPECT_TRUE(TEXTAT(g.SNAP("wrong"), 16, 20, 31, 15, 0) == "That is not the correct answer.");
  EXPECT_TRUE(CENTRED(g.SNAP("again"), 2, "FINAL QUESTION", 0, 15));
  EXPECT_TRUE(ROWIS(g.SNAP("ending"), 0, 0, end2[1], 12));
}

TEST(VsKeyboard, OneWrongDeductionIsChangedThenTheCaseIsSolved) {
  std::string s = START(false) + KEY("Q") + KEY(WRONGKEY(0));
  for (int q = 1; q < 6; q++) s += KEY(RIGHTKEY(q));
  s += AFTERTYPING + "snap wrong\n" + KEY("ENTER x2") + KEY("1") + AFTERTYPING + "snap again\n" +
       KEY(RIGHTKEY(0)) + AFTERTYPING + "snap good\n" + KEY("ENTER") + KEY(RIGHTKEY(6)) +
       KEY("ENTER") + KEY("N") + KEY("ENTER x" + std::to_string(PAGES(DISKLINES("VSEnd1.Txt"))));
  GAME g = PLAY(s);
  EXPECT_EQ(g.RUN.EXITCODE, 0) << g.RUN.STDERR;
  EXPECT_EQ(TEXTAT(g.SNAP("wrong"), 16, 20, 34, 15, 0), "According to my circuits, at least");
  EXPECT_TRUE(ROWIS(g.SNAP("wrong"), 16, 89, STATEMENT(0, RIGHTOF(0) == 0 ? 1 : 0), 10));
  EXPECT_TRUE(CENTRED(g.SNAP("again"), 2, "QUESTION  #1", 0, 15));
  EXPECT_TRUE(ROWIS(g.SNAP("again"), 16, 89, "", 10));
  EXPECT_TRUE(CENTRED(g.SNAP("good"), 23, "All of your deductions are correct!", 15, 0));
}

TEST(VsKeyboard, TheStoryKeys) {
  std::vector<std::string> story = DISKLINES("VSStory.TXT");
  std::string s = START(false);
  s += R"(
    snap first
    key DOWN
    key PGDN
    key DEL
    snap still
    key ENTER x3
    snap last
    key ENTER
    snap stays
    key ESC
    snap intro
    key DOWN
    key ENTER
  )";
  s += AFTERTYPING;
  s += R"(
    snap again
    key q
    snap quest
    key s
    key p
    snap scene
    key s
    key ESC
    key ESC
    key Y
  )";
  GAME g = PLAY(s);
  EXPECT_EQ(g.RUN.EXITCODE, 0) << g.RUN.STDERR;
  EXPECT_EQ(g.SNAP("first"), g.SNAP("still"));
  EXPECT_EQ(g.SNAP("last"), g.SNAP("stays"));
  EXPECT_TRUE(ROWIS(g.SNAP("last"), 0, 192, "Press ESC to quit.", 15));
  EXPECT_TRUE(CENTRED(g.SNAP("intro"), 0, "VOSSICUM", 15, 0));
  // Back to the first page, without the name asked again.
  EXPECT_EQ(g.SNAP("again"), g.SNAP("first"));
  EXPECT_TRUE(CENTRED(g.SNAP("quest"), 2, "QUESTION  #1", 0, 15));
  EXPECT_TRUE(ROWIS(g.SNAP("scene"), 0, 183, "Type Q for Questions, S for Story.", 15));
}

TEST(VsKeyboard, TheQuitQuestions) {
  struct CASE {
    const char *what;
    std::string script;
    int code;
  } cases[] = {
      {"ESC, N, ESC, Y on the introduction",
       KEY("ENTER") + KEY("N") + KEY("ESC") + "snap quit\n" + KEY("N") + "snap menu\n" +
           KEY("ESC") + KEY("Y"),
       0},
      {"a wrong final answer, N and Y",
       START(false) + KEY("Q") + SIXRIGHT() + KEY(WRONGKEY(6)) + KEY("N") + "snap quit\n" +
           KEY("Y"),
       0},
      {"a wrong final answer, N and N asks it again",
       START(false) + KEY("Q") + SIXRIGHT() + KEY(WRONGKEY(6)) + KEY("N") + KEY("N") + AFTERTYPING +
           "snap again\n",
       124},
  };
  for (auto &c : cases) {
    GAME g = PLAY(c.script);
    EXPECT_EQ(g.RUN.EXITCODE, c.code) << c.what << g.RUN.STDERR;
    if (c.code == 124) {
      EXPECT_TRUE(CENTRED(g.SNAP("again"), 2, "FINAL QUESTION", 0, 15)) << c.what;
      EXPECT_TRUE(BOXLINE(g.SNAP("again"), 12, QUEST()[12 * 6 + 1])) << c.what;
    } else {
      IMAGE q = g.SNAP("quit");
      bool centred = CENTRED(q, 90, "Are you sure you want to quit? Y/N", 15, 0) ||
                     CENTRED(q, 23, "Are you sure you want to quit? Y/N", 15, 0);
      EXPECT_TRUE(centred) << c.what;
    }
  }
}

// In CGA every colour goes through the case's table: line 5 of VSInfo.TXT.
TEST(VsMouse, TheSceneIsSearchedWithTheMouseInCga) {
  std::vector<int> table;
  {
    std::istringstream in(DISKLINES("VSInfo.TXT")[4]);
    std::string f;
    while (std::getline(in, f, ',')) table.push_back(std::stoi(f));
  }
  ASSERT_EQ(table.size(), 16u);
  std::vector<std::string> clues = DISKLINES("VSClues.TXT");
  POINT p = ZONEPOINT(3);
  int c = ZONECLUE(3);
  std::string s = R"(
    key ENTER
    snap mouse
    key ENTER
  )" + ANNTOSCENE +
                  "snap scene\n";
  s += "mouse " + std::to_string(p.X) + " " + std::to_string(p.Y) + "\n";
  s += R"(
    click right
    snap right
    click left
    snap clue
    click left
    snap back
    mouse 0 0
    click left
    snap none
    click left
    key PGDN
    key P
    snap stay
    key Q
    snap quest
    key ESC
    key ESC
    key Y
  )";
  GAME g = PLAY(s, {"--display=cga", "--mouse=yes"});
  EXPECT_EQ(g.RUN.EXITCODE, 0) << g.RUN.STDERR;
  using TESTSCREEN::CGA;
  int white = table[15], grey = table[7];
  EXPECT_TRUE(CENTRED(g.SNAP("mouse"), 72, "Use the Mouse?", 0, 3, CGA));
  EXPECT_TRUE(ROWIS(g.SNAP("scene"), 0, 165, "Use the mouse to move the magnifying", white));
  EXPECT_TRUE(ROWIS(g.SNAP("right"), 0, 174, "glass, then click the LEFT BUTTON.", white));
  for (int i = 0; i < 3; i++)
    EXPECT_TRUE(ROWIS(g.SNAP("clue"), 0, 165 + 9 * i, clues[size_t(3 * c + i)], white)) << i;
  EXPECT_TRUE(CENTRED(g.SNAP("clue"), 192, "Click the LEFT BUTTON to continue.", grey, 0, CGA));
  EXPECT_TRUE(ROWIS(g.SNAP("back"), 0, 165, "Use the mouse to move the magnifying", white));
  EXPECT_TRUE(CENTRED(g.SNAP("none"), 165, "No clues here!", white, 0, CGA));
  // Page Down (the scan code of Q) and P leave the glass on the scene.
  EXPECT_TRUE(ROWIS(g.SNAP("stay"), 0, 183, "Type Q for Questions, S for Story.", white));
  EXPECT_TRUE(CENTRED(g.SNAP("quest"), 2, "QUESTION  #1", table[0], table[15], CGA));
  // The scene itself is shown through the table: its pixels are never all one colour.
  IMAGE scene = g.SNAP("scene");
  int colours[4] = {};
  for (int y = 0; y < 160; y++)
    for (int x = 0; x < 320; x++) colours[PIXEL(scene, x, y)]++;
  int used = 0;
  for (int n : colours) used += n > 0;
  EXPECT_GE(used, 3);
}

// With a mouse driver and No to the mouse question, the glass goes by the keys and the mouse does
// nothing.
TEST(VsMouse, NoToTheMouseQuestionSteersByKeys) {
  std::vector<std::string> clues = DISKLINES("VSClues.TXT");
  int x = 0, y = 0;
  std::string go = GO(x, y, ZONEPOINT(9));
  std::string s = R"(
    key ENTER
    key DOWN
    key ENTER
  )" + ANNTOSCENE +
                  R"(
    mouse 300 20
    click left
    snap mouse
  )";
  s += go;
  s += R"(
    key ENTER
    snap clue
    key ENTER
    key ESC
    key ESC
    key Y
  )";
  GAME g = PLAY(s, {"--mouse=yes"});
  EXPECT_EQ(g.RUN.EXITCODE, 0) << g.RUN.STDERR;
  EXPECT_TRUE(ROWIS(g.SNAP("mouse"), 0, 165, "Use arrow keys to move the magnifying", 15));
  int c = ZONECLUE(9);
  for (int i = 0; i < 3; i++)
    EXPECT_TRUE(ROWIS(g.SNAP("clue"), 0, 165 + 9 * i, clues[size_t(3 * c + i)], 15)) << i;
}

} // namespace
