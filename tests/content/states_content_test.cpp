// The states database's texts on the disk: each must read as the database reads it, fit the
// screens it fills, and say what its categories promise.
#include "diskfiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

// One page of a page file: the number its header carries and the lines up to the next header.
struct TEXTPAGE {
  int NUMBER;
  std::vector<std::string> LINES;
};

// A page file as the reader sees it: the lines before the first header, then the pages.
struct PAGEFILE {
  std::vector<std::string> BEFORE;
  std::vector<TEXTPAGE> PAGES;
  size_t NUMLINES;
};

constexpr size_t SCREENWIDTH = 40; // the screen's columns; the loader keeps 42
constexpr size_t PAGELINES = 19;   // rows that fit above the base bar in either layout
constexpr size_t MAXLINES = 500;   // the size of the line table
constexpr size_t TITLEWIDTH = 25;  // the paged list clears only this width

const char *const ENTRYFILES[6] = {"KIVPast1.TXT", "KIVPast2.TXT", "KIVPres1.TXT",
                                   "KIVPres2.TXT", "KIVFun1.TXT",  "KIVFun2.TXT"};

// The states in entry order: state k has the entries k, 50 + k and 100 + k.
const char *const STATES[50] = {
    "Alabama",       "Alaska",      "Arizona",        "Arkansas",      "California",
    "Colorado",      "Connecticut", "Delaware",       "Florida",       "Georgia",
    "Hawaii",        "Idaho",       "Illinois",       "Indiana",       "Iowa",
    "Kansas",        "Kentucky",    "Louisiana",      "Maine",         "Maryland",
    "Massachusetts", "Michigan",    "Minnesota",      "Mississippi",   "Missouri",
    "Montana",       "Nebraska",    "Nevada",         "New Hampshire", "New Jersey",
    "New Mexico",    "New York",    "North Carolina", "North Dakota",  "Ohio",
    "Oklahoma",      "Oregon",      "Pennsylvania",   "Rhode Island",  "South Carolina",
    "South Dakota",  "Tennessee",   "Texas",          "Utah",          "Vermont",
    "Virginia",      "Washington",  "West Virginia",  "Wisconsin",     "Wyoming"};

const char *const CAPITALS[50] = {
    "Montgomery",     "Juneau",         "Phoenix",     "Little Rock", "Sacramento", "Denver",
    "Hartford",       "Dover",          "Tallahassee", "Atlanta",     "Honolulu",   "Boise",
    "Springfield",    "Indianapolis",   "Des Moines",  "Topeka",      "Frankfort",  "Baton Rouge",
    "Augusta",        "Annapolis",      "Boston",      "Lansing",     "St. Paul",   "Jackson",
    "Jefferson City", "Helena",         "Lincoln",     "Carson City", "Concord",    "Trenton",
    "Santa Fe",       "Albany",         "Raleigh",     "Bismarck",    "Columbus",   "Oklahoma City",
    "Salem",          "Harrisburg",     "Providence",  "Columbia",    "Pierre",     "Nashville",
    "Austin",         "Salt Lake City", "Montpelier",  "Richmond",    "Olympia",    "Charleston",
    "Madison",        "Cheyenne"};

// The year each state entered the union; for the first thirteen, the year it approved the
// Constitution.
const int STATEHOOD[50] = {1819, 1959, 1912, 1836, 1850, 1876, 1788, 1787, 1845, 1788,
                           1959, 1890, 1818, 1816, 1846, 1861, 1792, 1812, 1820, 1788,
                           1788, 1837, 1858, 1817, 1821, 1889, 1867, 1864, 1788, 1787,
                           1912, 1788, 1789, 1889, 1803, 1907, 1859, 1787, 1790, 1788,
                           1889, 1796, 1845, 1896, 1791, 1788, 1889, 1863, 1848, 1890};

// A subcategory, its member entries, and words of which each member's text holds at least one.
struct SUBJECT {
  const char *NAME;
  std::vector<int> MEMBERS;
  std::vector<std::string> WORDS;
};

std::vector<int> RANGE(int FIRST, int LAST) {
  std::vector<int> v;
  for (int e = FIRST; e <= LAST; e++) v.push_back(e);
  return v;
}

std::vector<int> WITH(std::vector<int> V, int E) {
  V.push_back(E);
  return V;
}

const std::vector<SUBJECT> &SUBJECTS() {
  static const std::vector<SUBJECT> subjects = {
      {"Weather",
       {79, 102, 103, 111, 123, 126, 128, 129, 143},
       {"WEATHER", "RAIN", "SNOW", "WIND", "DEGREES", "TORNADO", "HURRICANE", "COLD"}},
      {"Resources", {54, 102, 103, 127, 132, 138, 150}, {"RESOURCE", "RICHES", "OIL", "COAL"}},
      {"Directions",
       {16, 102, 109, 111, 119, 121, 123},
       {"NORTH", "SOUTH", "EAST", "WEST", "CENTER", "GUIDE"}},
      {"Borders", {106, 125, 142}, {"BORDER", "TOUCH", "MEET"}},
      {"Possessions", {101, 107, 116, 119}, {"BELONGINGS"}},
      {"Professions", {46, 121, 128, 131, 132}, {"WORK", "ACTORS"}},
      {"Most & Biggest",
       {35,  39,  101, 102, 103, 107, 108, 109, 110, 113, 115, 116, 118, 119, 121, 122, 123,
        127, 131, 133, 134, 135, 136, 139, 142, 143, 144, 145, 146, 147, 148, 149, 150},
       {"MOST", "BIGGEST", "LARGEST", "TALLEST", "HIGHEST", "LONGEST", "DEEPEST", "OLDEST",
        "SMALLEST", "ONLY", "RECORD", "THAN ANY", "THAN IN ANY", "LAST", "GREATEST"}},
      {"Communities",
       {9, 82, 103, 109, 127, 131, 134, 135, 143},
       {"TOWN", "CITY", "CITIES", "VILLAGE", "COMMUNIT", "PUEBLO"}},
      {"Firsts in History",
       {7, 8, 9, 13, 17, 21, 28, 31, 32, 33, 34, 39, 40, 44, 50, 58, 99},
       {"FIRST"}},
      {"Celebrities", {27, 44, 47, 49, 107, 115, 125}, {"STAR", "ACTOR", "ACTRESS", "SHOWMAN"}},
      {"Scientists/Doctors",
       {5, 6, 14, 16, 20, 22, 25, 35, 48, 51, 75},
       {"SCIENTIST", "DOCTOR", "DR.", "CHEMIST", "ASTRONOM", "MATHEMATICIAN", "INVENT"}},
      {"Wars",
       {1,  3,  5,  6,  9,  10, 12, 13, 14, 16, 19, 20, 21, 22, 24,
        26, 28, 29, 30, 31, 35, 40, 41, 42, 43, 44, 45, 46, 49},
       {"WAR", "BATTLE"}},
      {"Ancient history",
       {1, 2, 6, 11, 14, 15, 19, 28, 31, 37},
       {"YEARS AGO", "LONG AGO", "ANCIENT"}},
      {"Original 13 states",
       {7, 8, 10, 20, 21, 29, 30, 32, 33, 38, 39, 40, 46},
       {"13 ORIGINAL COLONIES"}},
      {"Entrance to union", RANGE(1, 50), {"STATE"}},
      {"Capital city", WITH(RANGE(51, 100), 31), {"CAPITAL"}},
      {"State names", WITH(RANGE(51, 100), 48), {"NAME"}},
      {"Fauna (animals)", RANGE(51, 100), {"BIRD"}},
      {"Flora (plants)", RANGE(51, 100), {"FLOWER", "FLORAL"}},
      {"Statistics", RANGE(51, 100), {"POPULATION"}},
      {"Parks/natural wonders",
       {4,   9,   10,  11,  50,  84,  102, 103, 104, 105, 106, 108, 109,
        110, 111, 112, 114, 117, 119, 120, 121, 122, 126, 129, 131, 132,
        133, 134, 136, 137, 140, 141, 142, 143, 144, 145, 146, 148, 150},
       {"PARK", "REFUGE", "FOREST", "MONUMENT", "SEASHORE", "LAKESHORE"}},
      {"Museums/cultural centers",
       {36, 46, 82, 107, 108, 110, 114, 120, 121, 122, 123, 124, 129, 130, 139, 140, 146, 148, 149},
       {"MUSEUM", "HALL OF FAME", "LIBRARY", "PLANETARIUM", "AQUARIUM"}},
      {"Industries",
       {41, 53, 54, 55, 57, 58, 59, 60, 61, 62,  63,  64,  65,  66,  67,  69,  70,
        71, 72, 73, 74, 75, 76, 77, 78, 80, 81,  82,  83,  85,  86,  87,  88,  89,
        90, 91, 93, 94, 95, 96, 97, 98, 99, 100, 104, 105, 107, 124, 130, 135, 145},
       {"INDUSTR", "FACTOR", "MINE", "MINING", "FARM", "GROW", "MAKE", "BUILD", "RAISE", "PUMP",
        "BUSINESS", "COMPAN"}},
      {"Annual events/festivals",
       {18, 22, 104, 114, 117, 118, 123, 124, 125, 130, 133, 135, 136, 137, 140, 142, 143, 145},
       {"EVERY", "EACH", "FESTIVAL", "CARNIVAL"}},
      {"Sports",
       {5,   56,  80,  95,  106, 110, 112, 113, 114, 115, 117, 120, 122,
        123, 125, 128, 130, 132, 135, 136, 140, 144, 145, 148, 149},
       {"SPORT", "GAME", "TEAM", "RACE", "BASEBALL", "FOOTBALL", "BASKETBALL", "SKI", "OLYMPIC",
        "GOLF", "BOXING", "WRESTLING", "RAFTING"}},
  };
  return subjects;
}

std::string READFILE(const std::string &DOSNAME) {
  return DISKFILES::READFILE(std::string(QB_DISK_DIR) + "/" + DOSNAME);
}

std::vector<std::string> CRLFLINES(const std::string &DOSNAME) {
  return DISKFILES::CRLFLINES(READFILE(DOSNAME), DOSNAME);
}

bool ISHEAD(const std::string &LINE) {
  return !LINE.empty() && LINE[0] == '*';
}

// The number of a header line as the reader takes it: up to 12 characters after the "*",
// blanks before the digits allowed, anything else making the number 0.
int HEADNUMBER(const std::string &LINE) {
  std::string rest = LINE.substr(1, 12);
  size_t at = rest.find_first_not_of(' ');
  if (at == std::string::npos) return 0;
  rest = rest.substr(at);
  if (rest.find_first_not_of("0123456789") != std::string::npos) return 0;
  return std::stoi(rest);
}

PAGEFILE READPAGES(const std::string &DOSNAME) {
  std::vector<std::string> lines = CRLFLINES(DOSNAME);
  PAGEFILE f{{}, {}, lines.size()};
  for (const std::string &line : lines) {
    if (ISHEAD(line))
      f.PAGES.push_back({HEADNUMBER(line), {}});
    else if (f.PAGES.empty())
      f.BEFORE.push_back(line);
    else
      f.PAGES.back().LINES.push_back(line);
  }
  return f;
}

std::vector<int> NUMBERS(const PAGEFILE &F) {
  std::vector<int> v;
  for (const TEXTPAGE &p : F.PAGES) v.push_back(p.NUMBER);
  return v;
}

// Entry e's page, found the way the database finds it: its file from (e - 1) div 25, its
// number inside the file from (e - 1) mod 50 + 1, the first header carrying that number.
const std::vector<std::vector<std::string>> &ENTRIES() {
  static const std::vector<std::vector<std::string>> entries = [] {
    std::vector<std::vector<std::string>> v(151);
    for (int e = 1; e <= 150; e++) {
      PAGEFILE f = READPAGES(ENTRYFILES[(e - 1) / 25]);
      for (const TEXTPAGE &p : f.PAGES)
        if (p.NUMBER == (e - 1) % 50 + 1) {
          v[e] = p.LINES;
          break;
        }
    }
    return v;
  }();
  return entries;
}

// The text of an entry after its heading, its lines joined by blanks the way the word search
// joins neighbouring lines, marks left in place.
std::string BODY(int E) {
  const std::vector<std::string> &lines = ENTRIES()[E];
  std::string t;
  for (size_t i = 1; i < lines.size(); i++) t += (i > 1 ? " " : "") + lines[i];
  return t;
}

std::string UPPER(std::string S) {
  for (char &c : S) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return S;
}

const char *STATEOF(int E) {
  return STATES[(E - 1) % 50];
}

// Whether T names NAME as a word of its own: "Kansas" is not in "Arkansas", nor "Virginia" in
// "West Virginia".
bool NAMES(const std::string &T, const std::string &NAME) {
  for (size_t at = T.find(NAME); at != std::string::npos; at = T.find(NAME, at + 1)) {
    bool before = at == 0 || !std::isalpha(static_cast<unsigned char>(T[at - 1]));
    size_t end = at + NAME.size();
    bool after = end == T.size() || !std::isalpha(static_cast<unsigned char>(T[end]));
    bool west = NAME == "Virginia" && at >= 5 && T.compare(at - 5, 5, "West ") == 0;
    if (before && after && !west) return true;
  }
  return false;
}

// Whether T holds the number N with no digit on either side of it.
bool HASNUMBER(const std::string &T, int N) {
  std::string s = std::to_string(N);
  for (size_t at = T.find(s); at != std::string::npos; at = T.find(s, at + 1)) {
    bool before = at == 0 || !std::isdigit(static_cast<unsigned char>(T[at - 1]));
    size_t end = at + s.size();
    bool after = end == T.size() || !std::isdigit(static_cast<unsigned char>(T[end]));
    if (before && after) return true;
  }
  return false;
}

const std::vector<std::string> &ALLFILES() {
  static const std::vector<std::string> files = {"KIVPast1.TXT", "KIVPast2.TXT", "KIVPres1.TXT",
                                                 "KIVPres2.TXT", "KIVFun1.TXT",  "KIVFun2.TXT",
                                                 "KIVList.TXT",  "KIVIntro.TXT", "KIVInst.TXT"};
  return files;
}

// Every line of every file: plain printable characters, inside the screen, with its marks in
// pairs and no highlight in a centred line (the highlight would land off the text).
TEST(StatesTexts, EveryLineFitsTheScreenAndPairsItsMarks) {
  for (const std::string &name : ALLFILES()) {
    std::vector<std::string> lines = CRLFLINES(name);
    EXPECT_LE(lines.size(), MAXLINES) << name << " does not fit the line table";
    for (size_t i = 0; i < lines.size(); i++) {
      const std::string &line = lines[i];
      std::string where = name + " line " + std::to_string(i + 1) + ": " + line;
      // A centred line is drawn without its ">", from x = 160 - 4 x its length.
      if (!line.empty() && line[0] == '>')
        EXPECT_LE(line.size() - 1, SCREENWIDTH)
            << where << ": a centred line of more than 40 characters loses its first one";
      else
        EXPECT_LE(line.size(), SCREENWIDTH)
            << where << ": a line of more than 40 characters runs off the screen";
      for (char c : line) EXPECT_TRUE(c >= 32 && c <= 126) << where;
      size_t bars = std::count(line.begin(), line.end(), '|');
      EXPECT_TRUE(bars == 0 || bars == 2) << where;
      if (!line.empty() && line[0] == '>') {
        EXPECT_EQ(bars, 0u) << where;
        EXPECT_GT(line.size(), 1u) << where;
      }
      if (ISHEAD(line)) {
        EXPECT_EQ(line, "*" + std::to_string(HEADNUMBER(line))) << where;
      }
    }
  }
}

TEST(StatesTexts, EachEntryFileHoldsItsTwentyFiveEntriesInRisingOrder) {
  for (int f = 0; f < 6; f++) {
    PAGEFILE file = READPAGES(ENTRYFILES[f]);
    int first = f % 2 == 0 ? 1 : 26;
    std::vector<int> want;
    for (int n = first; n < first + 25; n++) want.push_back(n);
    EXPECT_EQ(NUMBERS(file), want) << ENTRYFILES[f];
    EXPECT_TRUE(file.BEFORE.empty()) << ENTRYFILES[f] << ": lines before the first entry";
    // A header on the file's last line would start no page: the last entry would be lost.
    EXPECT_FALSE(ISHEAD(CRLFLINES(ENTRYFILES[f]).back())) << ENTRYFILES[f];
    for (const TEXTPAGE &p : file.PAGES) {
      std::string where = std::string(ENTRYFILES[f]) + " entry " + std::to_string(p.NUMBER);
      EXPECT_GE(p.LINES.size(), 2u) << where << ": a heading and text";
      EXPECT_LE(p.LINES.size(), PAGELINES) << where << ": runs into the base bar";
    }
  }
}

TEST(StatesTexts, EveryEntryHeadingNamesItsStateAndSection) {
  const char *const sections[3] = {": The Past", ": The Present", ": Fun Facts"};
  for (int e = 1; e <= 150; e++) {
    ASSERT_FALSE(ENTRIES()[e].empty()) << "entry " << e << " is missing";
    EXPECT_EQ(ENTRIES()[e][0], std::string(">") + STATEOF(e) + sections[(e - 1) / 50])
        << "entry " << e;
  }
}

TEST(StatesTexts, TheListHoldsOneShortDifferentTitlePerEntry) {
  std::vector<std::string> titles = CRLFLINES("KIVList.TXT");
  ASSERT_EQ(titles.size(), 150u);
  std::set<std::string> seen;
  for (int e = 1; e <= 150; e++) {
    const std::string &t = titles[e - 1];
    EXPECT_LE(t.size(), TITLEWIDTH) << t;
    EXPECT_EQ(t.find('|'), std::string::npos) << t;
    EXPECT_TRUE(seen.insert(t).second) << t << " twice";
    EXPECT_EQ(t.rfind(std::string(STATEOF(e)) + ": ", 0), 0u) << "title of entry " << e;
  }
}

TEST(StatesTexts, IntroductionAndInstructionsFillTheirScreens) {
  struct {
    const char *NAME;
    std::vector<int> PAGES;
  } files[] = {{"KIVIntro.TXT", {1}}, {"KIVInst.TXT", {1, 2, 3}}};
  for (const auto &f : files) {
    PAGEFILE file = READPAGES(f.NAME);
    EXPECT_EQ(NUMBERS(file), f.PAGES) << f.NAME;
    EXPECT_TRUE(file.BEFORE.empty()) << f.NAME;
    for (const TEXTPAGE &p : file.PAGES) {
      EXPECT_GE(p.LINES.size(), 2u) << f.NAME << " page " << p.NUMBER;
      EXPECT_LE(p.LINES.size(), PAGELINES) << f.NAME << " page " << p.NUMBER;
    }
  }
}

TEST(StatesEntries, EachEntryNamesItsStateInItsText) {
  for (int e = 1; e <= 150; e++) EXPECT_TRUE(NAMES(BODY(e), STATEOF(e))) << "entry " << e;
}

TEST(StatesEntries, PastEntriesGiveTheYearOfStatehood) {
  for (int e = 1; e <= 50; e++)
    EXPECT_TRUE(HASNUMBER(BODY(e), STATEHOOD[e - 1])) << STATEOF(e) << ": " << BODY(e);
}

TEST(StatesEntries, PresentEntriesNameTheCapitalWithTheFigures) {
  for (int e = 51; e <= 100; e++) {
    std::string t = BODY(e);
    EXPECT_TRUE(NAMES(t, CAPITALS[e - 51])) << STATEOF(e) << ": " << t;
    EXPECT_NE(t.find("square miles"), std::string::npos) << STATEOF(e);
    EXPECT_TRUE(HASNUMBER(t, 1990)) << STATEOF(e) << ": figures without their year";
  }
}

TEST(StatesEntries, SubcategoryMembersSpeakOfTheirSubject) {
  for (const SUBJECT &s : SUBJECTS())
    for (int e : s.MEMBERS) {
      std::string t = UPPER(BODY(e));
      bool found = std::any_of(s.WORDS.begin(), s.WORDS.end(), [&](const std::string &w) {
        return t.find(w) != std::string::npos;
      });
      EXPECT_TRUE(found) << s.NAME << ": entry " << e << " (" << STATEOF(e) << "): " << BODY(e);
    }
}

TEST(StatesEntries, BusinesspeopleEntriesNameTheirBusinesspeople) {
  struct {
    int ENTRY;
    const char *NAME;
  } people[] = {{8, "du Pont"}, {16, "Walter Chrysler"}, {22, "Henry Ford"}};
  for (const auto &p : people) EXPECT_NE(BODY(p.ENTRY).find(p.NAME), std::string::npos) << p.NAME;
}

} // namespace
