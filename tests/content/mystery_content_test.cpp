// The mystery's case on the disk: every file must read as the mystery reads it, fit the screen it
// fills, and together make a case a pupil can solve - one right answer a question behind a key the
// question screen takes, every clue reachable by the glass, both pictures readable in CGA.
#include "diskfiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

using DISKFILES::CRLFLINES;
using DISKFILES::DISKPICTURE;
using DISKFILES::READFILE;

constexpr size_t WIDTH = 40;     // characters of a screen row
constexpr size_t MAXLINES = 200; // the text table
constexpr int MAXHX = 284, MAXHY = 144, STEP = 4;
constexpr int PICTUREROWS = 161; // the scene above the prompt rows

std::vector<std::string> DISKLINES(const std::string &DOSNAME) {
  return CRLFLINES(READFILE(std::string(QB_DISK_DIR) + "/" + DOSNAME), DOSNAME);
}

bool ISHEAD(const std::string &LINE) {
  return !LINE.empty() && LINE[0] == '*';
}

// A number as the run time's Val reads it: leading blanks, digits; anything else is a fault here.
bool BARENUMBER(const std::string &TEXT, int &VALUE) {
  size_t i = TEXT.find_first_not_of(' ');
  if (i == std::string::npos) return false;
  bool minus = TEXT[i] == '-';
  if (minus) i++;
  if (i == TEXT.size()) return false;
  VALUE = 0;
  for (; i < TEXT.size(); i++) {
    if (!std::isdigit(static_cast<unsigned char>(TEXT[i]))) return false;
    VALUE = VALUE * 10 + (TEXT[i] - '0');
  }
  if (minus) VALUE = -VALUE;
  return true;
}

std::vector<int> NUMBERS(const std::string &LINE, const std::string &WHAT) {
  std::vector<int> out;
  size_t at = 0;
  while (true) {
    size_t comma = LINE.find(',', at);
    std::string field =
        LINE.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
    int v = 0;
    EXPECT_TRUE(BARENUMBER(field, v)) << WHAT << ": \"" << field << "\" is not a bare number";
    out.push_back(v);
    if (comma == std::string::npos) break;
    at = comma + 1;
  }
  return out;
}

// The CGA table of VSInfo.TXT line 5.
std::vector<int> CGATABLE() {
  std::vector<std::string> info = DISKLINES("VSInfo.TXT");
  if (info.size() < 5) return std::vector<int>(16, 0);
  return NUMBERS(info[4], "VSInfo.TXT line 5");
}

// --- the story --------------------------------------------------------------------------------

struct STORY {
  int COLOUR = 0, SKIP = 0;
  struct PAGE {
    char DIGIT;
    std::vector<std::string> LINES;
  };
  std::vector<PAGE> PAGES;
};

STORY READSTORY() {
  std::vector<std::string> lines = DISKLINES("VSStory.TXT");
  STORY s;
  EXPECT_GE(lines.size(), 4u);
  if (lines.size() < 4) return s;
  EXPECT_TRUE(BARENUMBER(lines[0].substr(4, 4), s.COLOUR)) << lines[0];
  EXPECT_TRUE(BARENUMBER(lines[1].substr(4, 4), s.SKIP)) << lines[1];
  EXPECT_LE(lines[0].size(), 8u);
  EXPECT_LE(lines[1].size(), 8u);
  for (size_t i = 2; i < lines.size(); i++) {
    if (i == 2 || ISHEAD(lines[i]))
      s.PAGES.push_back({lines[i].size() > 1 ? lines[i][1] : ' ', {}});
    else
      s.PAGES.back().LINES.push_back(lines[i]);
  }
  return s;
}

TEST(MysteryStory, PagesFitAboveThePromptsAndOnlyTheLastIsMarkedLast) {
  std::vector<std::string> lines = DISKLINES("VSStory.TXT");
  EXPECT_LE(lines.size(), MAXLINES);
  for (const std::string &l : lines) EXPECT_LE(l.size(), WIDTH) << l;
  STORY s = READSTORY();
  EXPECT_GE(s.COLOUR, 1);
  EXPECT_LE(s.COLOUR, 15);
  EXPECT_GE(s.SKIP, 8) << "lines would overlap";
  ASSERT_GE(s.PAGES.size(), 3u);
  EXPECT_TRUE(ISHEAD(lines[2])) << "the first page starts with a header like the others";
  for (size_t p = 0; p < s.PAGES.size(); p++) {
    const STORY::PAGE &page = s.PAGES[p];
    bool last = p + 1 == s.PAGES.size();
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(page.DIGIT))) << "page " << p + 1;
    EXPECT_EQ(page.DIGIT != '0', last) << "page " << p + 1 << ": only the last page is marked last";
    ASSERT_FALSE(page.LINES.empty()) << "page " << p + 1;
    // the last text row must end above the separator at row 174
    int bottom = int(page.LINES.size() - 1) * s.SKIP + 8;
    EXPECT_LE(bottom, 173) << "page " << p + 1 << " runs into the prompts";
  }
}

// --- the scene's zones and clues --------------------------------------------------------------

struct ZONE {
  int L, T, R, B, CLUE;
};

std::vector<ZONE> READZONES() {
  std::vector<ZONE> zones;
  for (const std::string &l : DISKLINES("VSZones.TXT")) {
    std::vector<int> n = NUMBERS(l, "VSZones.TXT");
    EXPECT_EQ(n.size(), 5u) << l;
    if (n.size() == 5) zones.push_back({n[0], n[1], n[2], n[3], n[4]});
  }
  return zones;
}

std::vector<std::vector<std::string>> READCLUES() {
  std::vector<std::string> lines = DISKLINES("VSClues.TXT");
  EXPECT_EQ(lines.size() % 3, 0u) << "three lines a clue";
  std::vector<std::vector<std::string>> clues;
  for (size_t i = 0; i + 2 < lines.size(); i += 3)
    clues.push_back({lines[i], lines[i + 1], lines[i + 2]});
  return clues;
}

// The zone the program finds for a glass corner: the last one that holds it, or -1.
int ZONEAT(const std::vector<ZONE> &ZONES, int X, int Y) {
  int found = -1;
  for (size_t i = 0; i < ZONES.size(); i++)
    if (ZONES[i].L <= X && X <= ZONES[i].R && ZONES[i].T <= Y && Y <= ZONES[i].B) found = int(i);
  return found;
}

// Glass corners the keyboard reaches where zone Z is the one found.
std::vector<std::pair<int, int>> KEYBOARDSPOTS(const std::vector<ZONE> &ZONES, int Z) {
  std::vector<std::pair<int, int>> spots;
  for (int y = 0; y <= MAXHY; y += STEP)
    for (int x = 0; x <= MAXHX; x += STEP)
      if (ZONEAT(ZONES, x, y) == Z) spots.push_back({x, y});
  return spots;
}

TEST(MysteryScene, EveryClueHasAZoneTheGlassReachesByKeysAndMouse) {
  std::vector<ZONE> zones = READZONES();
  std::vector<std::vector<std::string>> clues = READCLUES();
  ASSERT_FALSE(zones.empty());
  EXPECT_LE(zones.size(), 16u);
  ASSERT_FALSE(clues.empty());
  EXPECT_LE(clues.size(), 16u);
  for (const auto &c : clues)
    for (const std::string &l : c) EXPECT_LE(l.size(), WIDTH) << l;

  std::set<int> found;
  for (size_t z = 0; z < zones.size(); z++) {
    const ZONE &zone = zones[z];
    EXPECT_GE(zone.CLUE, 0) << "zone " << z;
    EXPECT_LT(zone.CLUE, int(clues.size())) << "zone " << z << " points past the clues";
    EXPECT_LE(zone.L, zone.R) << "zone " << z;
    EXPECT_LE(zone.T, zone.B) << "zone " << z;
    EXPECT_FALSE(KEYBOARDSPOTS(zones, int(z)).empty())
        << "zone " << z << " has no corner on the keyboard's grid that no later zone covers";
    // The mouse reaches every corner within the bounds: one that this zone wins will do.
    bool mouse = false;
    for (int y = std::max(zone.T, 0); y <= std::min(zone.B, MAXHY) && !mouse; y++)
      for (int x = std::max(zone.L, 0); x <= std::min(zone.R, MAXHX) && !mouse; x++)
        mouse = ZONEAT(zones, x, y) == int(z);
    EXPECT_TRUE(mouse) << "zone " << z << " is out of the glass's reach";
    found.insert(zone.CLUE);
  }
  for (size_t c = 0; c < clues.size(); c++)
    EXPECT_TRUE(found.count(int(c))) << "no zone shows clue " << c << ": " << clues[c][0];
  EXPECT_EQ(ZONEAT(zones, 0, 0), -1) << "the glass starts on a clue";
}

// --- the questions ----------------------------------------------------------------------------

struct QUESTION {
  std::vector<std::string> TEXT;       // block lines 1-4
  std::vector<std::string> STATEMENTS; // block lines 5-8
  std::vector<std::string> PROMPTS;    // block lines 9-10
  std::string KEYS;                    // between the brackets of block line 11
};

std::vector<QUESTION> READQUESTIONS() {
  std::vector<std::string> lines = DISKLINES("VSQuest.TXT");
  EXPECT_EQ(lines.size(), 84u) << "seven blocks of twelve lines";
  std::vector<QUESTION> qs;
  for (size_t b = 0; b + 12 <= lines.size() && b < 84; b += 12) {
    QUESTION q;
    q.TEXT.assign(lines.begin() + long(b) + 1, lines.begin() + long(b) + 5);
    q.STATEMENTS.assign(lines.begin() + long(b) + 5, lines.begin() + long(b) + 9);
    q.PROMPTS.assign(lines.begin() + long(b) + 9, lines.begin() + long(b) + 11);
    const std::string &k = lines[b + 11].substr(0, WIDTH);
    size_t open = k.find('('), close = k.find(')', open == std::string::npos ? 0 : open);
    EXPECT_NE(open, std::string::npos) << k;
    EXPECT_NE(close, std::string::npos) << k;
    if (open != std::string::npos && close != std::string::npos)
      q.KEYS = k.substr(open + 1, close - open - 1);
    qs.push_back(q);
  }
  return qs;
}

// The key as a choice the pupil can see: at the start of a line or after a blank, followed by a
// blank.
bool SHOWSKEY(const QUESTION &Q, char KEY) {
  std::vector<std::string> shown = Q.TEXT;
  shown.insert(shown.end(), Q.PROMPTS.begin(), Q.PROMPTS.end());
  for (const std::string &l : shown)
    for (size_t i = 0; i + 1 < l.size(); i++)
      if (l[i] == KEY && (i == 0 || l[i - 1] == ' ') && (l[i + 1] == ' ' || l[i + 1] == ','))
        return true;
  return false;
}

TEST(MysteryQuestions, EachHasOneRightAnswerBehindAKeyTheScreenTakes) {
  std::vector<QUESTION> qs = READQUESTIONS();
  ASSERT_EQ(qs.size(), 7u);
  for (size_t n = 0; n < qs.size(); n++) {
    const QUESTION &q = qs[n];
    SCOPED_TRACE("question " + std::to_string(n + 1));
    for (const std::string &l : q.TEXT)
      EXPECT_LE(l.size(), WIDTH - 2)
          << "a question line of more than 38 characters draws over the box's frame: " << l;
    for (const std::string &l : q.PROMPTS) EXPECT_LE(l.size(), WIDTH) << l;
    EXPECT_FALSE(q.TEXT[0].empty());

    ASSERT_GE(q.KEYS.size(), 2u);
    ASSERT_LE(q.KEYS.size(), 4u) << "a fifth key would choose a prompt line";
    std::set<char> seen;
    for (char k : q.KEYS) {
      EXPECT_TRUE(std::isupper(static_cast<unsigned char>(k)) ||
                  std::isdigit(static_cast<unsigned char>(k)))
          << "the typed key is upper-cased, so '" << k << "' can never be typed";
      EXPECT_NE(k, 'S') << "S leaves for the story";
      EXPECT_NE(k, 'P') << "P leaves for the picture";
      EXPECT_TRUE(seen.insert(k).second) << "key " << k << " twice";
      EXPECT_TRUE(SHOWSKEY(q, k)) << "the pupil is never shown what key " << k << " chooses";
    }

    int right = 0;
    for (size_t a = 0; a < q.STATEMENTS.size(); a++) {
      const std::string &s = q.STATEMENTS[a];
      if (a < q.KEYS.size()) {
        ASSERT_GE(s.size(), 2u) << "key " << q.KEYS[a] << " chooses an empty statement";
        EXPECT_LE(s.size(), WIDTH - 1) << "runs off the answer list: " << s;
        EXPECT_TRUE(s[0] == '<' || s[0] == '-') << s;
        right += s[0] == '<';
      } else {
        EXPECT_TRUE(s.empty()) << "a statement no key chooses: " << s;
      }
    }
    EXPECT_EQ(right, 1) << "one right answer";
  }
}

// The statement of question Q's right answer, without its mark.
std::string RIGHTANSWER(const QUESTION &Q) {
  for (size_t a = 0; a < Q.KEYS.size() && a < Q.STATEMENTS.size(); a++)
    if (!Q.STATEMENTS[a].empty() && Q.STATEMENTS[a][0] == '<') return Q.STATEMENTS[a].substr(1);
  return "";
}

// --- compare pages and endings ----------------------------------------------------------------

// Sections of a file whose first line heads section 1 and whose "*" lines start the next.
std::vector<std::vector<std::string>> SECTIONS(const std::vector<std::string> &LINES) {
  std::vector<std::vector<std::string>> out;
  for (size_t i = 0; i < LINES.size(); i++) {
    if (i == 0 || ISHEAD(LINES[i]))
      out.push_back({});
    else
      out.back().push_back(LINES[i]);
  }
  return out;
}

TEST(MysteryCompare, EachSectionExplainsItsQuestionsRightAnswerFromTheStoryOrThePicture) {
  std::vector<std::string> lines = DISKLINES("VSCmpr.TXT");
  EXPECT_LE(lines.size(), 100u) << "the question texts are kept in lines 100-199";
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(ISHEAD(lines[0]));
  std::vector<std::vector<std::string>> sections = SECTIONS(lines);
  std::vector<QUESTION> qs = READQUESTIONS();
  ASSERT_EQ(sections.size(), 7u);
  ASSERT_EQ(qs.size(), 7u);
  size_t storypages = READSTORY().PAGES.size();
  for (size_t n = 0; n < sections.size(); n++) {
    SCOPED_TRACE("section " + std::to_string(n + 1));
    const std::vector<std::string> &sec = sections[n];
    ASSERT_FALSE(sec.empty());
    EXPECT_LE(sec.size(), 13u) << "runs into the separator at row 184";
    std::string joined;
    for (const std::string &l : sec) {
      EXPECT_LE(l.size(), WIDTH) << l;
      joined += l + " ";
    }
    // It ends by saying the right answer, in the answer list's own words.
    std::string last = sec.back().empty() && sec.size() > 1 ? sec[sec.size() - 2] : sec.back();
    EXPECT_EQ(last, RIGHTANSWER(qs[n]));
    // It says where the answer is to be found, and a story page it names exists.
    bool source = joined.find("picture") != std::string::npos ||
                  joined.find("story") != std::string::npos ||
                  joined.find("question") != std::string::npos;
    EXPECT_TRUE(source) << "no source named";
    for (size_t at = joined.find("page "); at != std::string::npos;
         at = joined.find("page ", at + 1)) {
      if (!std::isdigit(static_cast<unsigned char>(joined[at + 5]))) continue;
      int page = std::atoi(joined.c_str() + at + 5);
      EXPECT_GE(page, 1);
      EXPECT_LE(size_t(page), storypages) << "names a story page that is not there";
    }
  }
}

TEST(MysteryEndings, PagesFitTheScreen) {
  for (const char *name : {"VSEnd1.Txt", "VSEnd2.Txt"}) {
    SCOPED_TRACE(name);
    std::vector<std::string> lines = DISKLINES(name);
    EXPECT_LE(lines.size(), MAXLINES);
    ASSERT_GE(lines.size(), 3u);
    for (const std::string &l : lines) EXPECT_LE(l.size(), WIDTH) << l;
    std::vector<std::vector<std::string>> pages = SECTIONS(lines);
    for (size_t p = 0; p < pages.size(); p++) {
      EXPECT_LE(pages[p].size(), 23u) << "page " << p + 1 << " runs into the separator at 187";
      bool words = std::any_of(pages[p].begin(), pages[p].end(),
                               [](const std::string &l) { return !l.empty(); });
      EXPECT_TRUE(words) << "page " << p + 1 << " is blank";
    }
  }
  EXPECT_NE(DISKLINES("VSEnd1.Txt"), DISKLINES("VSEnd2.Txt")) << "the two endings are the same";
}

// --- the case as a whole ----------------------------------------------------------------------

TEST(MysteryCase, EverySuspectOfTheFinalQuestionIsInTheStory) {
  std::vector<QUESTION> qs = READQUESTIONS();
  ASSERT_EQ(qs.size(), 7u);
  std::string story;
  for (const STORY::PAGE &p : READSTORY().PAGES)
    for (const std::string &l : p.LINES) story += l + " ";
  std::string upper = story;
  std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
  const QUESTION &who6 = qs[6];
  for (size_t a = 0; a < who6.KEYS.size(); a++) {
    // "Mr. Dodd took the meteorite." names its suspect before " took".
    const std::string &s = who6.STATEMENTS[a];
    std::string who = s.substr(1, s.find(" took") - 1);
    std::transform(who.begin(), who.end(), who.begin(), ::toupper);
    EXPECT_NE(upper.find(who), std::string::npos) << who << " is never met in the story";
  }
}

// Each wrong suspect of the final question is ruled out by something the pupil finds: a clue under
// the glass that does not fit what the story says of that person, not only an argument.
TEST(MysteryCase, EachWrongSuspectIsRuledOutByAClueThatDoesNotFitThem) {
  std::string clues;
  for (const auto &c : READCLUES()) clues += c[0] + " " + c[1] + " " + c[2] + " ";
  std::string story;
  for (const STORY::PAGE &p : READSTORY().PAGES)
    for (const std::string &l : p.LINES) story += l + " ";
  // What the story says of a person runs from the name in capitals to the next blank line.
  auto about = [&](const std::string &who) {
    size_t at = story.find(who + ",");
    return at == std::string::npos ? std::string() : story.substr(at, story.find("  ", at) - at);
  };
  struct RULEDOUT {
    const char *WHO, *CLUE, *STORY;
  } cases[] = {{.WHO = "MS. LOWE", .CLUE = "They are big", .STORY = "small feet"},
               {.WHO = "NINA HART", .CLUE = "They are big", .STORY = "small feet"},
               {.WHO = "MR. GRADY", .CLUE = "deep treads", .STORY = "smooth soles"}};
  for (const RULEDOUT &r : cases) {
    EXPECT_NE(clues.find(r.CLUE), std::string::npos) << r.WHO << ": no clue says " << r.CLUE;
    EXPECT_NE(about(r.WHO).find(r.STORY), std::string::npos)
        << "the story does not say of " << r.WHO << ": " << r.STORY;
  }
  // The thief alone fits the prints.
  EXPECT_NE(about("MR. DODD").find("deep treads"), std::string::npos);
  EXPECT_EQ(about("MR. DODD").find("small"), std::string::npos);
  EXPECT_EQ(about("MR. GRADY").find("treads"), std::string::npos);
}

// --- the title lines and the CGA table --------------------------------------------------------

TEST(MysteryInfo, TitleLinesFitAndTheCgaTableKeepsEveryTextReadable) {
  std::vector<std::string> info = DISKLINES("VSInfo.TXT");
  ASSERT_GE(info.size(), 5u);
  EXPECT_LE(info[0].size(), WIDTH);
  EXPECT_LE(info[1].size(), WIDTH);
  EXPECT_LE(info[2].size(), 37u) << "the menu item starts at x 24";
  EXPECT_LE(info[3].size(), 37u);
  std::vector<int> t = CGATABLE();
  ASSERT_EQ(t.size(), 16u);
  for (int v : t) {
    EXPECT_GE(v, 0);
    EXPECT_LE(v, 3);
  }
  // The program's texts in colours 7, 9, 10, 12 and 15 and the story's colour on black; the name
  // field's text (8) and cursor (4) on white; the question tab and the solved band, black on white.
  for (int c : {7, 9, 10, 12, 15, READSTORY().COLOUR})
    EXPECT_NE(t[c], t[0]) << "colour " << c << " vanishes on black";
  EXPECT_NE(t[8], t[15]);
  EXPECT_NE(t[4], t[15]);
}

// --- the pictures ------------------------------------------------------------------------------

TEST(MysteryPictures, BothStayReadableThroughTheCgaTable) {
  std::vector<int> t = CGATABLE();
  ASSERT_EQ(t.size(), 16u);
  for (const char *name : {"VSTitle.Pak", "VSScene.Pak"}) {
    PICTUREVIEW::EDGECOUNT e = DISKFILES::CGAEDGES(DISKPICTURE(name), t);
    EXPECT_GT(e.EDGES, 2000) << name << " is nearly empty";
    EXPECT_LE(e.SHARE(), DISKFILES::MAXCGAEDGELOSS)
        << name << ": " << e.LOST << " of " << e.EDGES << " colour edges become one CGA colour";
    std::printf("%s: %d of %d colour edges lost in CGA (%.2f%%)\n", name, e.LOST, e.EDGES,
                100 * e.SHARE());
  }
}

TEST(MysteryPictures, TextRowsStayBlack) {
  std::vector<uint8_t> scene = DISKPICTURE("VSScene.Pak");
  for (int y = PICTUREROWS; y < 200; y++)
    for (int x = 0; x < 320; x++)
      ASSERT_EQ(scene[320 * y + x], 0) << "the scene reaches the prompt rows at " << x << "," << y;
  // The title lines and the prompt are written in black cells at rows 157-174 and 192-199.
  std::vector<uint8_t> title = DISKPICTURE("VSTitle.Pak");
  for (int y = 157; y < 200; y++) {
    if (y >= 175 && y < 192) continue;
    for (int x = 0; x < 320; x++)
      ASSERT_EQ(title[320 * y + x], 0) << "the title's text rows hold picture at " << x << "," << y;
  }
}

// The lens of the disk's magnifying glass: the pixels the icon leaves alone that are ringed in by
// its painted ones, as offsets from the glass's corner.
std::vector<std::pair<int, int>> LENS() {
  std::string icn = READFILE(std::string(QB_DISK_DIR) + "/MaGlass.Icn");
  std::vector<std::pair<int, int>> lens;
  if (icn.size() < 2) return lens;
  int wb = uint8_t(icn[0]), h = uint8_t(icn[1]), w = 8 * wb;
  if (icn.size() < size_t(2 + 2 * wb * h)) return lens;
  auto painted = [&](int x, int y) {
    size_t at = size_t(2 + y * wb + x / 8);
    uint8_t bit = uint8_t(0x80 >> (x % 8));
    return (uint8_t(icn[at]) & bit) || (uint8_t(icn[at + size_t(wb * h)]) & bit);
  };
  // Flood the untouched pixels from a frame around the icon; those not reached are the lens.
  std::vector<uint8_t> outside(size_t((w + 2) * (h + 2)), 0);
  std::vector<std::pair<int, int>> todo = {{-1, -1}};
  while (!todo.empty()) {
    auto [x, y] = todo.back();
    todo.pop_back();
    if (x < -1 || y < -1 || x > w || y > h) continue;
    uint8_t &o = outside[size_t((y + 1) * (w + 2) + x + 1)];
    if (o || (x >= 0 && y >= 0 && x < w && y < h && painted(x, y))) continue;
    o = 1;
    todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
  }
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++)
      if (!painted(x, y) && !outside[size_t((y + 1) * (w + 2) + x + 1)]) lens.push_back({x, y});
  return lens;
}

// Through the lens, at most of the keyboard's spots of every zone, the scene shows more than one
// colour in both modes: the clue object and its edges, not a bare wall.
TEST(MysteryPictures, EveryClueObjectShowsUnderTheLensInBothModes) {
  std::vector<uint8_t> scene = DISKPICTURE("VSScene.Pak");
  std::vector<int> t = CGATABLE();
  ASSERT_EQ(t.size(), 16u);
  std::vector<std::pair<int, int>> lens = LENS();
  ASSERT_GE(lens.size(), 40u) << "the glass has no lens to look through";
  std::vector<ZONE> zones = READZONES();
  for (size_t z = 0; z < zones.size(); z++) {
    std::vector<std::pair<int, int>> spots = KEYBOARDSPOTS(zones, int(z));
    size_t seen = 0;
    for (auto [hx, hy] : spots) {
      std::set<int> ega, cga;
      for (auto [dx, dy] : lens) {
        int c = scene[size_t(320 * (hy + dy) + hx + dx)];
        ega.insert(c);
        cga.insert(t[size_t(c)]);
      }
      seen += ega.size() > 1 && cga.size() > 1;
    }
    EXPECT_GE(2 * seen, spots.size()) << "zone " << z << ": the lens shows one plain colour at "
                                      << spots.size() - seen << " of " << spots.size() << " spots";
  }
}

} // namespace
