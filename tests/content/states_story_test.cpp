// The puzzles game's story on the disk, walked as the game walks it: every node it names is there,
// every screen fits, each friend's road reaches all four puzzles and the end, and every answer is
// something a pupil can find in the database. The opening scene's picture reads in both modes.
#include "diskfiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using DISKFILES::CRLFLINES;
using DISKFILES::DISKPICTURE;
using DISKFILES::READFILE;

constexpr size_t MAXLINES = 500;
constexpr size_t LOADWIDTH = 42;   // what the loader keeps of a line
constexpr size_t SCREENWIDTH = 40; // one screen row
constexpr size_t MAXCOMMANDS = 16;
constexpr int INPUTROWS = 16; // rows above the input field (y 150) in steps of 9
constexpr int PAGEROWS = 19;  // rows above the base bar (y 175)
constexpr int SCENEROWS = 2;  // rows under the opening picture

// One node of the story: where its header stands, its text lines and its command lines.
struct NODE {
  double NUMBER;
  size_t HEAD;
  std::vector<std::string> TEXT;
  std::vector<std::string> COMMANDS;
};

// A number as the game reads it: blanks before it, nothing after it, else 0.
double READNUMBER(const std::string &S) {
  size_t at = S.find_first_not_of(' ');
  if (at == std::string::npos) return 0;
  const char *start = S.c_str() + at;
  char *end = nullptr;
  double v = std::strtod(start, &end);
  if (end == start || *end != '\0') return 0;
  return v;
}

bool SAMENODE(double A, double B) {
  return std::trunc(A * 10) == std::trunc(B * 10);
}

bool ISHEAD(const std::string &L) {
  return !L.empty() && L[0] == '*';
}

std::string UPPER(std::string S) {
  for (char &c : S) c = char(std::toupper(static_cast<unsigned char>(c)));
  return S;
}

struct STORY {
  std::vector<std::string> LINES;
  std::vector<NODE> NODES;

  const NODE *FIND(double N) const {
    for (const NODE &n : NODES)
      if (SAMENODE(n.NUMBER, N)) return &n;
    return nullptr;
  }
};

const STORY &THESTORY() {
  static STORY s = [] {
    STORY st;
    st.LINES = CRLFLINES(READFILE(std::string(QB_DISK_DIR) + "/KIVStory.TXT"), "KIVStory.TXT");
    for (size_t i = 0; i < st.LINES.size(); i++) {
      if (!ISHEAD(st.LINES[i])) continue;
      NODE n{READNUMBER(st.LINES[i].substr(1)), i, {}, {}};
      size_t k = i + 1;
      for (; k < st.LINES.size() && !ISHEAD(st.LINES[k]); k++) {
        if (n.COMMANDS.empty() && !(st.LINES[k].size() > 0 && st.LINES[k][0] == '>'))
          n.TEXT.push_back(st.LINES[k]);
        else
          n.COMMANDS.push_back(st.LINES[k]);
      }
      st.NODES.push_back(n);
    }
    return st;
  }();
  return s;
}

char KIND(const NODE &N) {
  return N.COMMANDS.empty() || N.COMMANDS[0].size() < 2 ? '?' : N.COMMANDS[0][1];
}

// The next node of kinds 1, 3 and 6: command line 1 from its character 8.
double FIXEDNEXT(const NODE &N) {
  return N.COMMANDS.size() < 2 || N.COMMANDS[1].size() < 8 ? 0
                                                           : READNUMBER(N.COMMANDS[1].substr(7));
}

int PUZZLE(const NODE &N) {
  return N.COMMANDS.size() < 3 || N.COMMANDS[2].size() < 2 ? -1 : N.COMMANDS[2][1] - '0';
}

// An answer rule: its keyword between double quotes (empty for "@ELSE,") and its next node.
struct RULE {
  std::string KEYWORD;
  bool ELSE;
  double NEXT;
};

std::vector<RULE> RULES(const NODE &N) {
  std::vector<RULE> rules;
  for (size_t i = 1; i < N.COMMANDS.size(); i++) {
    const std::string &c = N.COMMANDS[i];
    RULE r{"", c.find("@ELSE,") != std::string::npos, 0};
    size_t q1 = c.find('"'), q2 = q1 == std::string::npos ? q1 : c.find('"', q1 + 1);
    if (q2 != std::string::npos) r.KEYWORD = UPPER(c.substr(q1 + 1, q2 - q1 - 1));
    size_t comma = c.find(',');
    if (comma != std::string::npos) r.NEXT = READNUMBER(c.substr(comma + 1, 12));
    rules.push_back(r);
  }
  return rules;
}

// What the game does with a typed answer: the first rule whose keyword the answer holds, or the
// "@ELSE," line; 0 when none matches (the game then asks again).
double GETNEXT(const NODE &N, const std::string &ANSWER) {
  for (const RULE &r : RULES(N))
    if (r.ELSE || (!r.KEYWORD.empty() && ANSWER.find(r.KEYWORD) != std::string::npos))
      return r.NEXT;
  return 0;
}

// Where a node can lead, as the prompt of its kind allows.
std::vector<double> NEXTS(const NODE &N) {
  switch (KIND(N)) {
  case '1':
  case '6':
    return {FIXEDNEXT(N)};
  case '3':
    return {FIXEDNEXT(N), 52};
  case '5':
    return {11, 21, 31, 41};
  case '2':
  case '4': {
    std::vector<double> v;
    for (const RULE &r : RULES(N)) v.push_back(r.NEXT);
    return v;
  }
  }
  return {};
}

std::string FILLED(const std::string &LINE) {
  std::string s = LINE;
  auto fill = [&](const std::string &T, size_t LEN) {
    for (size_t p; (p = s.find(T)) != std::string::npos;)
      s.replace(p, T.size(), std::string(LEN, 'W'));
  };
  fill("[NAME]", 12);
  fill("[STATE]", 30);
  fill("[FRIEND]", 6);
  return s;
}

TEST(StatesStory, LinesAndNodesHaveTheirForm) {
  const STORY &s = THESTORY();
  EXPECT_LE(s.LINES.size(), MAXLINES);
  ASSERT_FALSE(s.NODES.empty());
  EXPECT_EQ(s.NODES[0].HEAD, 0u) << "the file starts with a node";
  for (size_t i = 0; i < s.LINES.size(); i++) {
    EXPECT_LE(s.LINES[i].size(), LOADWIDTH) << "line " << i + 1;
    EXPECT_LE(FILLED(s.LINES[i]).size(), SCREENWIDTH)
        << "line " << i + 1 << " does not fit one row with the longest name, answer and friend";
    EXPECT_EQ(s.LINES[i].find_last_not_of(' ') + 1, s.LINES[i].size())
        << "line " << i + 1 << " ends in a blank";
  }
  std::set<long> seen;
  for (const NODE &n : s.NODES) {
    SCOPED_TRACE("node " + std::to_string(n.NUMBER));
    EXPECT_GT(n.NUMBER, 0) << s.LINES[n.HEAD];
    EXPECT_TRUE(seen.insert(long(std::trunc(n.NUMBER * 10))).second) << "defined twice";
    ASSERT_FALSE(n.COMMANDS.empty()) << "no command section";
    EXPECT_LE(n.COMMANDS.size(), MAXCOMMANDS);
    char k = KIND(n);
    ASSERT_TRUE(k >= '1' && k <= '6') << n.COMMANDS[0];
    int rows = int(n.TEXT.size());
    bool input = k == '2' || k == '4' || k == '5';
    EXPECT_LE(rows, input ? INPUTROWS : PAGEROWS) << "the text runs into the prompts";
    if (std::trunc(n.NUMBER) == 54) {
      EXPECT_LE(rows, SCENEROWS) << "under the picture";
      EXPECT_FALSE(input) << "the input field would cover the text under the picture";
    }
    if (k == '3') {
      EXPECT_TRUE(PUZZLE(n) >= 0 && PUZZLE(n) <= 3) << n.COMMANDS[2];
    }
    if (k == '2' || k == '4') {
      std::vector<RULE> rules = RULES(n);
      ASSERT_FALSE(rules.empty());
      EXPECT_TRUE(rules.back().ELSE) << "the last rule is \"@ELSE,\"";
      for (size_t i = 0; i + 1 < rules.size(); i++)
        EXPECT_FALSE(rules[i].KEYWORD.empty() || rules[i].ELSE) << n.COMMANDS[i + 1];
    }
    for (double next : NEXTS(n))
      EXPECT_TRUE(s.FIND(next) || next == 98 || next == 99) << "names node " << next;
  }
  for (double fixed : {1.0, 11.0, 21.0, 31.0, 41.0, 51.0, 52.0, 54.0})
    EXPECT_TRUE(s.FIND(fixed)) << "node " << fixed << " is missing";
  EXPECT_EQ(KIND(*s.FIND(51)), '6');
  EXPECT_EQ(FIXEDNEXT(*s.FIND(51)), 99) << "the detour to the database comes back";
}

// An older reading of the file takes the first line of any kind whose number matches; the story
// reads the same both ways, so no command or text line stands in for a node.
TEST(StatesStory, EveryLineReadingFindsTheHeaders) {
  const STORY &s = THESTORY();
  for (const NODE &n : s.NODES) {
    size_t first = 0;
    while (first < s.LINES.size() &&
           !(s.LINES[first].size() > 1 && SAMENODE(READNUMBER(s.LINES[first].substr(1)), n.NUMBER)))
      first++;
    EXPECT_EQ(first, n.HEAD) << "node " << n.NUMBER << ": line " << first + 1 << " comes first";
  }
}

TEST(StatesStory, EveryNodeIsReachableAndEachFriendReachesEveryPuzzle) {
  const STORY &s = THESTORY();
  auto reach = [&](double FROM) {
    std::set<long> seen;
    std::vector<double> todo{FROM};
    while (!todo.empty()) {
      double n = todo.back();
      todo.pop_back();
      const NODE *node = s.FIND(n);
      if (!node || !seen.insert(long(std::trunc(n * 10))).second) continue;
      for (double next : NEXTS(*node)) todo.push_back(next);
    }
    return seen;
  };
  std::set<long> all = reach(1);
  for (const NODE &n : s.NODES)
    EXPECT_TRUE(all.count(long(std::trunc(n.NUMBER * 10))))
        << "node " << n.NUMBER << " is unreachable";
  for (double friendnode : {11.0, 21.0, 31.0, 41.0}) {
    std::set<int> puzzles;
    for (long n10 : reach(friendnode)) {
      const NODE *node = s.FIND(n10 / 10.0);
      if (KIND(*node) == '3') puzzles.insert(PUZZLE(*node));
    }
    EXPECT_EQ(puzzles, (std::set<int>{0, 1, 2, 3})) << "from node " << friendnode;
  }
}

// The database as the word search sees it: each entry's pairs of neighbouring lines, upper case.
std::map<int, std::vector<std::string>> ENTRYPAIRS() {
  const char *files[6] = {"KIVPast1.TXT", "KIVPast2.TXT", "KIVPres1.TXT",
                          "KIVPres2.TXT", "KIVFun1.TXT",  "KIVFun2.TXT"};
  std::map<int, std::vector<std::string>> pairs;
  for (int f = 0; f < 6; f++) {
    std::vector<std::string> l =
        CRLFLINES(READFILE(std::string(QB_DISK_DIR) + "/" + files[f]), files[f]);
    int entry = 0;
    for (size_t k = 0; k < l.size(); k++) {
      if (ISHEAD(l[k])) entry = (f / 2) * 50 + int(READNUMBER(l[k].substr(1)));
      pairs[entry].push_back(UPPER(l[k] + " " + (k + 1 < l.size() ? l[k + 1] : "")));
    }
  }
  return pairs;
}

std::set<int> WORDSEARCH(const std::string &W) {
  static const std::map<int, std::vector<std::string>> pairs = ENTRYPAIRS();
  std::set<int> found;
  for (const auto &[entry, lines] : pairs)
    for (const std::string &p : lines)
      if (p.find(W) != std::string::npos) found.insert(entry);
  return found;
}

// The four puzzles as a pupil solves them: the answer, the entry that holds it, and the ways the
// hints send the pupil there (words to search for, or a category of the database with its
// members).
struct PUZZLECASE {
  int DIGIT;
  const char *ANSWER;
  const char *STATE; // the state whose name is the answer, or the state the answer lies in
  bool NAMESTATE;    // the answer is the state's name
  std::vector<std::string> ALSO; // short forms that count too
  int ENTRY;
  std::vector<std::string> SEARCHES;
  const char *CATEGORY;
  std::vector<int> MEMBERS;
};

const std::vector<PUZZLECASE> &PUZZLES() {
  static const std::vector<PUZZLECASE> p = {
      {.DIGIT = 0,
       .ANSWER = "WYOMING",
       .STATE = "WYOMING",
       .NAMESTATE = true,
       .ALSO = {"WYO"},
       .ENTRY = 150,
       .SEARCHES = {"GEYSERS", "OLD FAITHFUL"},
       .CATEGORY = nullptr,
       .MEMBERS = {}},
      {.DIGIT = 1,
       .ANSWER = "MAINE",
       .STATE = "MAINE",
       .NAMESTATE = true,
       .ALSO = {},
       .ENTRY = 119,
       .SEARCHES = {},
       .CATEGORY = "Directions",
       .MEMBERS = {16, 102, 109, 111, 119, 121, 123}},
      {.DIGIT = 2,
       .ANSWER = "PROVIDENCE",
       .STATE = "RHODE ISLAND",
       .NAMESTATE = false,
       .ALSO = {},
       .ENTRY = 139,
       .SEARCHES = {"BUG"},
       .CATEGORY = nullptr,
       .MEMBERS = {}},
      {.DIGIT = 3,
       .ANSWER = "NEVADA",
       .STATE = "NEVADA",
       .NAMESTATE = true,
       .ALSO = {"NEV"},
       .ENTRY = 128,
       .SEARCHES = {"DRIEST"},
       .CATEGORY = "Weather",
       .MEMBERS = {79, 102, 103, 111, 123, 126, 128, 129, 143}},
  };
  return p;
}

// The fifty states' names in upper case, from the titles of the entries 1 to 50 ("Alabama: Past").
const std::vector<std::string> &STATES() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> l =
        CRLFLINES(READFILE(std::string(QB_DISK_DIR) + "/KIVList.TXT"), "KIVList.TXT");
    std::vector<std::string> n;
    for (size_t i = 0; i < 50 && i < l.size(); i++)
      n.push_back(UPPER(l[i].substr(0, l[i].find(':'))));
    return n;
  }();
  return names;
}

// The puzzle an answer at this node completes: follows the pages without input after it to a
// kind 3 node; -1 when the answer leads anywhere else.
int SOLVES(const STORY &S, double NEXT) {
  for (int hops = 0; hops < 10; hops++) {
    const NODE *n = S.FIND(NEXT);
    if (!n) return -1;
    if (KIND(*n) == '3') return PUZZLE(*n);
    if (KIND(*n) != '1' && KIND(*n) != '6') return -1;
    NEXT = FIXEDNEXT(*n);
  }
  return -1;
}

std::string JOINED(const NODE &N) {
  std::string t;
  for (const std::string &l : N.TEXT) t += l + " ";
  return t;
}

TEST(StatesStory, AnswersAreInTheDatabaseAndOnlyTheRightOnesCount) {
  const STORY &s = THESTORY();
  std::set<int> riddles;
  for (const NODE &n : s.NODES) {
    if (KIND(n) != '2' && KIND(n) != '4') continue;
    SCOPED_TRACE("node " + std::to_string(n.NUMBER));
    int solves = -1;
    for (const RULE &r : RULES(n))
      if (!r.ELSE && SOLVES(s, r.NEXT) >= 0) solves = SOLVES(s, r.NEXT);
    ASSERT_GE(solves, 0) << "no answer here solves a puzzle";
    riddles.insert(solves);
    const PUZZLECASE &p = PUZZLES()[size_t(solves)];
    // The answers that count: the answer itself, its short forms, in a longer answer too.
    EXPECT_EQ(SOLVES(s, GETNEXT(n, p.ANSWER)), solves) << p.ANSWER;
    EXPECT_EQ(SOLVES(s, GETNEXT(n, std::string("I THINK IT IS ") + p.ANSWER)), solves);
    for (const std::string &a : p.ALSO) EXPECT_EQ(SOLVES(s, GETNEXT(n, a)), solves) << a;
    // The page of the right answer names it, whatever words or short form the pupil typed.
    const NODE *right = s.FIND(GETNEXT(n, p.ANSWER));
    ASSERT_TRUE(right && !right->TEXT.empty());
    EXPECT_NE(UPPER(right->TEXT[0]).find(p.ANSWER), std::string::npos) << right->TEXT[0];
    EXPECT_EQ(JOINED(*right).find("[STATE]"), std::string::npos) << "it repeats the typed words";
    // Every other state is turned down.
    ASSERT_EQ(STATES().size(), 50u);
    for (const std::string &st : STATES()) {
      bool right = p.NAMESTATE && st == p.STATE;
      EXPECT_EQ(SOLVES(s, GETNEXT(n, st)) == solves, right) << st;
    }
    // Every keyword is in the answer's entry, or the node's text says to type it.
    for (const RULE &r : RULES(n)) {
      if (r.ELSE) continue;
      bool inentry = WORDSEARCH(r.KEYWORD).count(p.ENTRY) > 0;
      bool told = UPPER(JOINED(n)).find(" " + r.KEYWORD + " ") != std::string::npos;
      EXPECT_TRUE(inentry || (told && SOLVES(s, r.NEXT) < 0)) << r.KEYWORD;
    }
    // A wrong answer gets a hint that says how to look it up.
    const NODE *hint = s.FIND(GETNEXT(n, "ZZZ"));
    ASSERT_TRUE(hint) << "a wrong answer leads nowhere";
    std::string h = JOINED(*hint);
    EXPECT_TRUE(KIND(*hint) == '2' || KIND(*hint) == '4') << "the hint asks again";
    bool says = false;
    for (const std::string &w : p.SEARCHES) says |= h.find(w) != std::string::npos;
    if (p.CATEGORY) says |= h.find(p.CATEGORY) != std::string::npos;
    EXPECT_TRUE(says) << "the hint names none of the ways to look it up: " << h;
  }
  EXPECT_EQ(riddles, (std::set<int>{0, 1, 2, 3}));

  // The ways to look it up lead to the entry that holds the answer.
  for (const PUZZLECASE &p : PUZZLES()) {
    SCOPED_TRACE(p.ANSWER);
    EXPECT_TRUE(WORDSEARCH(p.ANSWER).count(p.ENTRY));
    EXPECT_TRUE(WORDSEARCH(p.STATE).count(p.ENTRY));
    for (const std::string &w : p.SEARCHES) {
      std::set<int> found = WORDSEARCH(w);
      EXPECT_TRUE(found.count(p.ENTRY)) << w;
      EXPECT_LE(found.size(), 3u) << w << " finds too much to read";
    }
    if (p.CATEGORY) {
      EXPECT_NE(std::find(p.MEMBERS.begin(), p.MEMBERS.end(), p.ENTRY), p.MEMBERS.end());
    }
  }
}

// The game as the program plays it: one pupil per friend, solving each puzzle at the first try,
// from node 1 to the end that forgets the pupil.
TEST(StatesStory, EachFriendPlaysThroughToTheEnd) {
  const STORY &s = THESTORY();
  for (int f = 0; f < 4; f++) {
    SCOPED_TRACE("friend " + std::to_string(f));
    double n = 1;
    bool done[4] = {false, false, false, false};
    std::vector<int> order;
    bool saw52 = false, sawscene = false;
    int steps = 0;
    while (n <= 97 && steps++ < 200) {
      const NODE *node = s.FIND(n);
      ASSERT_TRUE(node) << "node " << n;
      if (KIND(*node) == '3') {
        int d = PUZZLE(*node);
        if (!done[d]) order.push_back(d);
        done[d] = true;
        if (done[0] && done[1] && done[2] && done[3]) node = s.FIND(n = 52);
      }
      saw52 |= SAMENODE(n, 52);
      sawscene |= std::trunc(n) == 54;
      switch (KIND(*node)) {
      case '5':
        n = 10 * (f + 1) + 1;
        break;
      case '2':
      case '4': {
        double next = 0;
        for (const PUZZLECASE &p : PUZZLES())
          if (!done[p.DIGIT] && SOLVES(s, GETNEXT(*node, p.ANSWER)) == p.DIGIT)
            next = GETNEXT(*node, p.ANSWER);
        ASSERT_NE(next, 0) << "no answer solves node " << n;
        n = next;
        break;
      }
      default:
        n = FIXEDNEXT(*node);
      }
    }
    EXPECT_EQ(n, 98) << "the game ends by forgetting the pupil";
    EXPECT_TRUE(saw52 && sawscene);
    ASSERT_EQ(order.size(), 4u);
    EXPECT_EQ(order[0], f) << "each friend starts at a puzzle of their own";
  }
}

// The opening scene through the database's four-colour table: colours 7 and 8 are shown as 2
// and 3, colour 1 as whatever the last input field left (so the picture does not use it).
TEST(StatesStory, ScenePictureReadsInBothModes) {
  std::vector<uint8_t> pic = DISKPICTURE("KIVScene.PAK");
  constexpr int SHOWN = 154; // rows 154 to 199 lie under the text and the base bar
  std::set<int> colours(pic.begin(), pic.begin() + 320 * SHOWN);
  PICTUREVIEW::EDGECOUNT e = DISKFILES::CGAEDGES(pic, DISKFILES::STATESCGA(), SHOWN);
  EXPECT_EQ(colours.count(1), 0u);
  EXPECT_GE(colours.size(), 8u) << "a picture in many colours";
  EXPECT_GT(e.EDGES, 2000);
  EXPECT_LE(e.SHARE(), DISKFILES::MAXCGAEDGELOSS)
      << e.LOST << " of " << e.EDGES << " colour edges vanish in CGA";
}

} // namespace
