// The puzzles game's procedures in process, on small stories written for each case: the node
// search, the command sections, the answer rules, the reflow and templates, the prompts, and the
// visit with its fixed nodes and its ways out.
#include "kivtest.h"

#include "graphics/minigrx.h"
#include "states/game.h"
#include "suite/qbunit.h"

#include <filesystem>

namespace {

using namespace KIVTEST;

const EVENTS ENTER = KEYS(HK_ENTER);
const EVENTS ESC = KEYS(HK_ESC);
// A typed answer and ENTER.
EVENTS ANSWER(const std::string &t) {
  return TYPE(t) + ENTER;
}

class KivGame : public KIVFIXTURE {
protected:
  // A folder of its own: the tests write their own story files.
  std::string FOLDER() const override { return "kiv-game-unit"; }
  // The story file of the disk from now on, read again at the next visit.
  static void STORY(const std::vector<std::string> &lines) {
    WRITETEXT("KIVStory.TXT", lines);
    KIV::CURTEXT = "";
  }
  static void LOADSTORY(const std::vector<std::string> &lines) {
    STORY(lines);
    KIV::LOADTEXT("KIVStory.TXT");
  }
  // One visit to the game with these keys; false when it still waited for more.
  static bool VISIT(const EVENTS &keys) {
    FEED(keys);
    return RUNS([] { KIV::DOGAME(); });
  }
  // The visit's menu for a pupil already known: item 1, "Start from the beginning", or item 2.
  static EVENTS FROMSTART() { return ENTER; }
  static EVENTS RETURNTOLAST() { return KEYS(HK_DOWN) + ENTER; }
};

TEST_F(KivGame, NodeNumbersAndOnlyHeaderLinesFindNodes) {
  struct {
    const char *TEXT;
    double VALUE;
  } numbers[] = {{.TEXT = "12", .VALUE = 12},  {.TEXT = "  54.5", .VALUE = 54.5},
                 {.TEXT = "7.", .VALUE = 7},   {.TEXT = "-3", .VALUE = -3},
                 {.TEXT = "5 ", .VALUE = 0},   {.TEXT = "x", .VALUE = 0},
                 {.TEXT = "", .VALUE = 0},     {.TEXT = "1e3", .VALUE = 0},
                 {.TEXT = "4.5.1", .VALUE = 0}};
  for (auto &n : numbers) EXPECT_EQ(KIV::NODENUMBER(n.TEXT), n.VALUE) << n.TEXT;
  EXPECT_TRUE(KIV::SAMENODE(54.5, 54.59));
  EXPECT_TRUE(KIV::SAMENODE(1, 1.05));
  EXPECT_FALSE(KIV::SAMENODE(54.5, 54));

  // ">3" and a next-node line of 7 blanks and 5 stand before the nodes 3 and 5.
  LOADSTORY({"*1", "one", ">3", "NEXT = 5", "P0", "*3", "three", ">1", "       5", "*5", "five",
             ">6", "NEXT = 1", "*54.5", ">6", "NEXT = 1"});
  EXPECT_EQ(KIV::FINDNODE(1), 0);
  EXPECT_EQ(KIV::FINDNODE(3), 5);
  EXPECT_EQ(KIV::FINDNODE(5), 9);
  EXPECT_EQ(KIV::FINDNODE(54.5), 13);
  EXPECT_EQ(KIV::FINDNODE(54), -1);
  EXPECT_EQ(KIV::FINDNODE(2), -1);
}

TEST_F(KivGame, CommandSectionsStopAtTheNextHeaderTheFileEndAndSixteenLines) {
  std::vector<std::string> story = {"*1", "", ">in the text", "text", ">2"};
  for (int i = 1; i < 20; i++)
    story.push_back("\"K" + std::to_string(i) + "\"," + std::to_string(i));
  story.insert(story.end(), {"*2", "no commands", "*3", "text", ">1", "NEXT = 9"});
  LOADSTORY(story);
  // The first non-empty ">" line starts the section, after an empty line and before "text".
  KIV::LOADCOMMANDS(KIV::FINDNODE(1));
  EXPECT_EQ(KIV::NUMCOMS, 15);
  EXPECT_EQ(KIV::COMMAND(0).str(), ">in the text");
  EXPECT_EQ(KIV::COMMAND(15).str(), "\"K13\",13");
  EXPECT_EQ(KIV::COMMAND(16).str(), "");
  KIV::LOADCOMMANDS(KIV::FINDNODE(2));
  EXPECT_EQ(KIV::NUMCOMS, -1);
  EXPECT_EQ(KIV::PROMPTKIND(), 0);
  EXPECT_EQ(KIV::COMMAND(1).str(), "") << "nothing of the node before";
  // The file's last node ends at the last line.
  KIV::LOADCOMMANDS(KIV::FINDNODE(3));
  EXPECT_EQ(KIV::NUMCOMS, 1);
  EXPECT_EQ(KIV::COMMAND(1).str(), "NEXT = 9");
}

TEST_F(KivGame, AnswerRulesTakeTheFirstKeywordTheAnswerHolds) {
  LOADSTORY({"*60", ">2", "\"wyo\",62", "\"\",70", "\"LOOK\",  51", "\"BAD\",5x", "@ELSE,61", "*70",
             ">4", "\"MAINE\",72"});
  KIV::N = 60;
  KIV::LOADCOMMANDS(KIV::FINDNODE(60));
  struct {
    const char *ANSWER;
    double NEXT;
  } cases[] = {{.ANSWER = "WYOMING", .NEXT = 62}, {.ANSWER = "I THINK WYOMING", .NEXT = 62},
               {.ANSWER = "LOOK", .NEXT = 51},    {.ANSWER = "LOOK WYO", .NEXT = 62},
               {.ANSWER = "BAD", .NEXT = 0},      {.ANSWER = "TEXAS", .NEXT = 61},
               {.ANSWER = "", .NEXT = 61}};
  for (auto &c : cases) EXPECT_EQ(KIV::GETNEXT(c.ANSWER), c.NEXT) << c.ANSWER;
  // With no rule that takes the answer and no "@ELSE,", nothing matches and N stays.
  KIV::LOADCOMMANDS(KIV::FINDNODE(70));
  KIV::N = 70;
  EXPECT_EQ(KIV::MATCHRULE("OHIO"), -1);
  EXPECT_EQ(KIV::GETNEXT("OHIO"), 70);
  EXPECT_EQ(KIV::GETNEXT("MAINE"), 72);
}

TEST_F(KivGame, TextIsReflowedToFortyColumnsWithTheTemplatesFilled) {
  KIV::NAME = "ANNA";
  EXPECT_EQ(KIV::FIX("Hi [NAME], [FRIEND] and [NAME]!").str(), "Hi ANNA, your friend and ANNA!");
  EXPECT_EQ(KIV::REPLACE(std::string(70, 'a') + "[X][X]", "[X]", "0123456789").str(),
            std::string(70, 'a') + "0123456789");

  // A 42-character line after a 35-character carry: one row of at most 40, a carry of at most 40.
  std::string carry = "aaaa bbbb cccc dddd eeee ffff gggg ";
  std::string line = "hhhhh iiii jjjj kkkk llll mmmm nnnn oooo p";
  ASSERT_EQ(carry.size(), 35u);
  ASSERT_EQ(line.size(), 42u);
  PC::STR40 rest = KIV::WINDOW(0, carry + line);
  EXPECT_EQ(TEXTAT(0, 0, 40, 15), carry + "     ");
  EXPECT_EQ(rest.str(), "hhhhh iiii jjjj kkkk llll mmmm nnnn oooo");
  // A run without blanks is broken hard after 40.
  rest = KIV::WINDOW(9, std::string(45, 'x'));
  EXPECT_EQ(TEXTAT(0, 9, 40, 15), std::string(40, 'x'));
  EXPECT_EQ(rest.str(), "xxxxx ");

  KIV::NAME = "ANNABELLE";
  LOADSTORY({"*1", "Hello, [NAME]! Here is a line that is long", "short", "", ">6", "NEXT = 98"});
  KIV::SHOWTEXT(1, 0, 9, 15, 3);
  EXPECT_EQ(TEXTAT(0, 0, 40, 15), "Hello, ANNABELLE! Here is a line that   ");
  EXPECT_EQ(TEXTAT(0, 9, 14, 15), "is long short ");
  EXPECT_EQ(TEXTAT(0, 18, 40, 15), std::string(40, ' ')) << "the empty line's row";
  EXPECT_EQ(KIV::PROMPTKIND(), '6');
}

// Each prompt on its own: the keys, then where it leaves N, KEY and the last answer.
TEST_F(KivGame, PromptsSetTheNextNodeOrLeaveWithEscape) {
  LOADSTORY({"*1", ">1", "NEXT = 2", "*2", ">2", "\"WYO\",62", "*3", ">3", "NEXT = 4", "P0", "*4",
             ">4", "\"PROV\",82", "@ELSE,81", "*5", ">5", "*6", ">6", "NEXT = 7"});
  struct {
    const char *WHAT;
    double NODE;
    EVENTS KEYS;
    double N;
    char KEY;
    const char *STATE;
  } cases[] = {
      {.WHAT = "kind 1, ENTER",
       .NODE = 1,
       .KEYS = ENTER,
       .N = 2,
       .KEY = KIV::KENTER,
       .STATE = "OLD"},
      {.WHAT = "kind 1, ESC", .NODE = 1, .KEYS = ESC, .N = 1, .KEY = KIV::KESC, .STATE = "OLD"},
      {.WHAT = "kind 2, an answer no rule takes and no @ELSE: asked again",
       .NODE = 2,
       .KEYS = ANSWER("OHIO") + ANSWER("wyoming"),
       .N = 62,
       .KEY = KIV::KENTER,
       .STATE = "WYOMING"},
      {.WHAT = "kind 2, ESC keeps the last real answer",
       .NODE = 2,
       .KEYS = ESC,
       .N = 2,
       .KEY = KIV::KESC,
       .STATE = "OLD"},
      {.WHAT = "kind 3, ESC", .NODE = 3, .KEYS = ESC, .N = 3, .KEY = KIV::KESC, .STATE = "OLD"},
      {.WHAT = "kind 3, ENTER",
       .NODE = 3,
       .KEYS = ENTER,
       .N = 4,
       .KEY = KIV::KENTER,
       .STATE = "OLD"},
      {.WHAT = "kind 4, the @ELSE rule",
       .NODE = 4,
       .KEYS = ANSWER("TEXAS"),
       .N = 81,
       .KEY = KIV::KENTER,
       .STATE = "TEXAS"},
      {.WHAT = "kind 5, a digit and an unknown letter refused, a friend's letter in lower case",
       .NODE = 5,
       .KEYS = ANSWER("7") + ANSWER("x") + ANSWER("c"),
       .N = 21,
       .KEY = 'C',
       .STATE = "OLD"},
      {.WHAT = "kind 5, ESC", .NODE = 5, .KEYS = ESC, .N = 5, .KEY = KIV::KESC, .STATE = "OLD"},
      {.WHAT = "kind 6, only ENTER goes on",
       .NODE = 6,
       .KEYS = ESC + ENTER,
       .N = 7,
       .KEY = KIV::KENTER,
       .STATE = "OLD"},
  };
  KIV::FRIEND = "your friend";
  for (auto &c : cases) {
    SCOPED_TRACE(c.WHAT);
    KIV::N = c.NODE;
    KIV::STATE = "OLD";
    KIV::LOADCOMMANDS(KIV::FINDNODE(c.NODE));
    FEED(c.KEYS);
    ASSERT_TRUE(RUNS([] { KIV::DOPROMPT(); }));
    EXPECT_EQ(FEEDHOST::EVENTSLEFT(), 0);
    EXPECT_EQ(KIV::N, c.N);
    EXPECT_EQ(KIV::KEY, c.KEY);
    EXPECT_EQ(KIV::STATE.str(), c.STATE);
  }
  EXPECT_EQ(KIV::FRIEND.str(), "Carlos");
  KIV::LOADCOMMANDS(KIV::FINDNODE(5));
  FEED(SNAP() + ESC);
  ASSERT_TRUE(RUNS([] { KIV::DOPROMPT(); }));
  EXPECT_EQ(TEXTAT(SNAPS().back(), 8, 179, 36, 0), "Type (B)ianca, (C)arlos, (R)obin, or");
  EXPECT_EQ(TEXTAT(SNAPS().back(), 8, 188, 32, 0), "(V)iolet, then ENTER. ESC quits.");
}

TEST_F(KivGame, FirstVisitAsksTheNameUntilItIsConfirmed) {
  LOADSTORY({"*1", "Hi [NAME].", ">6", "NEXT = 99"});
  KIV::NAME = "";
  ASSERT_TRUE(
      VISIT(ANSWER("bo") + SNAP() + ANSWER("n") + ANSWER("anna") + ANSWER("y") + SNAP() + ENTER));
  EXPECT_EQ(TEXTAT(SNAPS()[0], 0, 0, 16, 15), "Your name is BO.");
  EXPECT_EQ(TEXTAT(SNAPS()[0], 0, 9, 22, 15), "Is this correct? (Y/N)");
  EXPECT_EQ(TEXTAT(SNAPS()[1], 0, 0, 10, 15), "Hi ANNA.  ");
  EXPECT_EQ(KIV::NAME.str(), "ANNA");
}

// The fourth puzzle done shows node 52 in place of its own node; node 98 forgets the pupil.
TEST_F(KivGame, TheFourthPuzzleShowsNodeFiftyTwoAndNinetyEightForgetsThePupil) {
  LOADSTORY({"*1",       ">3",
             "NEXT = 2", "P0",
             "*2",       ">3",
             "NEXT = 3", "P1",
             "*3",       ">3",
             "NEXT = 4", "P7",
             "*4",       ">3",
             "NEXT = 5", "P2",
             "*5",       ">3",
             "NEXT = 1", "P3",
             "*52",      "All four, [NAME]!",
             ">6",       "NEXT = 98"});
  KIV::NAME = "ANNA";
  KIV::FRIEND = "Robin";
  // Puzzles 0 and 1, then a node with the digit 7, which is no puzzle.
  ASSERT_TRUE(VISIT(FROMSTART() + ENTER + ENTER + ESC + KEYS('y') + ENTER));
  EXPECT_EQ(KIV::N, 3);
  EXPECT_TRUE(KIV::COMPLETED[0] && KIV::COMPLETED[1]);
  EXPECT_FALSE(KIV::COMPLETED[2] || KIV::COMPLETED[3]);
  EXPECT_EQ(KIV::FRIEND.str(), "your friend") << "the start from the beginning";
  ASSERT_TRUE(VISIT(RETURNTOLAST() + ENTER + ENTER + SNAP() + ENTER));
  EXPECT_EQ(TEXTAT(SNAPS().back(), 0, 0, 17, 15), "All four, ANNA!  ");
  EXPECT_EQ(KIV::N, 1);
  EXPECT_EQ(KIV::NAME.str(), "");
  EXPECT_FALSE(KIV::COMPLETED[0]);
}

// Node 51 remembers where the pupil left for the database, node 99 ends the visit there; a visit
// that reaches 99 without 51 comes back to where it started.
TEST_F(KivGame, NodeNinetyNineReturnsToWhereTheDetourStarted) {
  LOADSTORY({"*1", ">1", "NEXT = 60", "*60", "Riddle", ">2", "\"LOOK\",51", "\"SKIP\",99",
             "@ELSE,60", "*51", ">6", "NEXT = 99"});
  KIV::NAME = "ANNA";
  ASSERT_TRUE(VISIT(FROMSTART() + ENTER + ANSWER("look") + ENTER));
  EXPECT_EQ(KIV::N, 60);
  ASSERT_TRUE(VISIT(RETURNTOLAST() + ANSWER("skip")));
  EXPECT_EQ(KIV::N, 60);
  KIV::N = 1;
  ASSERT_TRUE(VISIT(RETURNTOLAST() + ENTER + ANSWER("skip")));
  EXPECT_EQ(KIV::N, 1);
}

// ESC, then N to the database question: the node's screen comes back and its prompt waits again.
TEST_F(KivGame, TurningDownTheDatabasePutsTheScreenBack) {
  for (bool ega : {true, false}) {
    SCOPED_TRACE(ega ? "EGA" : "CGA");
    PC::HOST::OPT.EGA = ega;
    KIV::INITIALIZE();
    LOADSTORY({"*1", "Which state?", ">2", "\"WYO\",99", "@ELSE,1"});
    KIV::NAME = "ANNA";
    ASSERT_TRUE(VISIT(FROMSTART() + KEYS('t') + SNAP() + ESC + SNAP() + ANSWER("n") + SNAP() + ESC +
                      ANSWER("y")));
    const auto &s = SNAPS();
    TESTSCREEN::DISPLAY mode = ega ? TESTSCREEN::EGA : TESTSCREEN::CGA;
    EXPECT_TRUE(CENTRED(s[s.size() - 2], 184, "Type Y or N, then press ENTER.", 0,
                        TESTSCREEN::ANYBG, mode));
    EXPECT_EQ(TEXTAT(s[s.size() - 2], 0, 0, 38, ega ? 15 : 3),
              "Do you want to go to the database? Y/N");
    // The field starts afresh; the rest is as it was before ESC.
    const auto &before = s[s.size() - 3], &after = s[s.size() - 1];
    int changed = 0;
    for (int y = 0; y < 200; y++)
      for (int x = 0; x < 320; x++)
        if (y < 150 || y > 166) changed += PIXEL(before, x, y) != PIXEL(after, x, y);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(TEXTAT(before, 8, 155, 1, ega ? 15 : 3), "T");
    EXPECT_EQ(KIV::KEY, KIV::KESC);
    EXPECT_EQ(KIV::N, 1);
  }
}

// A story that cannot be followed goes back to the database with a message, never out.
TEST_F(KivGame, AnUnusableStoryGoesBackToTheDatabase) {
  struct {
    const char *WHAT;
    std::vector<std::string> STORY;
    EVENTS KEYS;
  } cases[] = {
      {.WHAT = "an empty file", .STORY = {}, .KEYS = {}},
      {.WHAT = "node 2 missing", .STORY = {"*1", ">1", "NEXT = 2"}, .KEYS = FROMSTART() + ENTER},
      {.WHAT = "no prompt kind", .STORY = {"*1", "text"}, .KEYS = FROMSTART()},
      {.WHAT = "kind 9", .STORY = {"*1", ">9"}, .KEYS = FROMSTART()}};
  for (auto &c : cases) {
    SCOPED_TRACE(c.WHAT);
    STORY(c.STORY);
    KIV::NAME = "ANNA";
    KIV::N = 1;
    ASSERT_TRUE(VISIT(c.KEYS + SNAP() + ENTER));
    EXPECT_EQ(FEEDHOST::EVENTSLEFT(), 0);
    EXPECT_TRUE(CENTRED(SNAPS().back(), 179, "The story file cannot be used.", 0));
    EXPECT_EQ(KIV::KEY, KIV::KESC);
  }
}

} // namespace
