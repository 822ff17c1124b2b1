// The adventure's texts on the disk: every section the program shows is in the file it reads it
// from, and fits the rows it is shown on with the templates filled in at their longest; the floors
// they name are the floors as the rooms' signs count them, and the signs they quote are drawn.
#include "diskfiles.h"
#include "testscreen.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

using DISKFILES::CRLFLINES;
using DISKFILES::READFILE;

constexpr size_t WIDTH = 40;
constexpr size_t MAXLINES = 310;

// A file as the program keeps it: its sections by number in tenths, each with its lines.
struct TEXTFILE {
  std::vector<std::string> LINES;
  std::map<int, std::vector<std::string>> SECTIONS;
};

// The header's number in tenths; -1 when it is not one (a trailing blank spoils it too).
int TENTHS(const std::string &t) {
  size_t dot = t.find('.');
  std::string whole = t.substr(0, dot), part = dot == std::string::npos ? "" : t.substr(dot + 1);
  auto digits = [](const std::string &s) {
    return s.find_first_not_of("0123456789") == std::string::npos;
  };
  if (whole.empty() || !digits(whole) || !digits(part) || part.size() > 1 ||
      (dot != std::string::npos && part.empty()))
    return -1;
  return std::stoi(whole) * 10 + (part.empty() ? 0 : part[0] - '0');
}

const TEXTFILE &FILE(const std::string &name) {
  static std::map<std::string, TEXTFILE> files;
  auto found = files.find(name);
  if (found != files.end()) return found->second;
  TEXTFILE &f = files[name];
  f.LINES = CRLFLINES(READFILE(std::string(QB_DISK_DIR) + "/" + name), name);
  EXPECT_LE(f.LINES.size(), MAXLINES) << name;
  int current = -1;
  for (size_t i = 0; i < f.LINES.size(); i++) {
    const std::string &l = f.LINES[i];
    EXPECT_LE(l.size(), WIDTH) << name << " line " << i + 1 << " is cut: " << l;
    if (!l.empty() && l[0] == '*') {
      current = TENTHS(l.substr(1));
      EXPECT_GE(current, 0) << name << " line " << i + 1 << ": a header without a number";
      EXPECT_FALSE(f.SECTIONS.count(current)) << name << ": section " << l << " twice";
      f.SECTIONS[current];
    } else if (current >= 0) {
      f.SECTIONS[current].push_back(l);
    }
  }
  for (auto &[n, lines] : f.SECTIONS)
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return f;
}

// The templates at their longest: a name of 12 letters, a gift of 14 (the box takes no more),
// and each version's perfume and present.
const char *const AROMAS[4] = {"Oh De Rosie", "Whisper of Mushroom", "Frog Kiss",
                               "Night of Anchovies"};
const char *const PRESENTS[4] = {"PLANT", "STRAP", "POTATO MASHER", "BOOK"};

std::string FILLED(std::string s, int version) {
  const std::pair<std::string, std::string> templates[] = {{"[NAME]", std::string(12, 'W')},
                                                           {"[WGIFT]", std::string(14, 'W')},
                                                           {"[AROMA]", AROMAS[version]},
                                                           {"[PRESENT]", PRESENTS[version]},
                                                           {"[>]", "\x1A"},
                                                           {"[<]", "\x1B"}};
  for (auto &[t, r] : templates)
    for (size_t p = 0; (p = s.find(t, p)) != std::string::npos; p += r.size())
      s.replace(p, t.size(), r);
  return s.substr(0, 80);
}

// The rows the section takes on the screen: each row breaks at the last blank within 40
// columns, and what does not fit flows on in front of the next line.
int ROWSOF(const std::vector<std::string> &lines, int version) {
  int rows = 0;
  std::string carry;
  auto window = [&](std::string s) {
    rows++;
    if (s.size() <= WIDTH) return std::string();
    size_t cut = WIDTH;
    for (size_t i = WIDTH; i >= 1; i--)
      if (s[i - 1] == ' ') {
        cut = i;
        break;
      }
    return s.substr(cut) + " ";
  };
  for (auto &l : lines) carry = window(carry + FILLED(l, version));
  while (!carry.empty()) carry = window(carry);
  return rows;
}

struct AREA {
  const char *FILE;
  const char *SECTION;
  int TOP, SKIP, LASTROW; // the first row and the lowest a row may start at
};

// Rows end above the line that follows the text: a question's box (from row 170), the continue
// prompt (190), the command line (192), or the department's name (45).
constexpr int BOX = 162, PROMPT = 182;

std::vector<AREA> AREAS() {
  std::vector<AREA> a = {
      {"RUXIntro.TXT", "1.1", 0, 9, BOX},      {"RUXIntro.TXT", "1.2", 100, 9, PROMPT},
      {"RUXIntro.TXT", "1.3", 0, 9, PROMPT},   {"RUXIntro.TXT", "2", 0, 9, BOX},
      {"RUXIntro.TXT", "2.1", 0, 9, BOX},      {"RUXIntro.TXT", "3", 0, 9, BOX},
      {"RUXIntro.TXT", "4", 0, 9, BOX},        {"RUXIntro.TXT", "5", 0, 9, PROMPT},
      {"RUXIntro.TXT", "6", 0, 9, PROMPT},     {"RUXIntro.TXT", "7", 0, 9, PROMPT},
      {"RUXIntro.TXT", "8", 0, 9, PROMPT},     {"RUXIntro.TXT", "9", 0, 9, PROMPT},
      {"RUXEND.TXT", "26", 0, 9, PROMPT},      {"RUXEND.TXT", "27", 0, 9, BOX},
      {"RUXEND.TXT", "28", 0, 9, PROMPT},      {"RUXEND.TXT", "29", 0, 9, PROMPT},
      {"RUXEND.TXT", "30", 0, 9, 36},          {"RUXEND.TXT", "31", 0, 9, BOX},
      {"RUXEND.TXT", "32", 0, 9, PROMPT},      {"RUXEND.TXT", "34", 0, 9, PROMPT},
      {"RUXEND.TXT", "35", 0, 9, PROMPT},      {"RUXEND.TXT", "36", 0, 9, PROMPT},
      {"RUXEND.TXT", "37", 0, 9, PROMPT},      {"RUXEND.TXT", "38", 0, 9, PROMPT},
      {"RUXEND.TXT", "39", 0, 9, PROMPT},      {"RUXEND.TXT", "40", 0, 9, BOX},
      {"RUXROOM1.TXT", "0.1", 101, 8, PROMPT}, {"RUXROOM1.TXT", "131", 92, 8, PROMPT},
      {"RUXROOM1.TXT", "500", 92, 8, PROMPT},  {"RUXROOM1.TXT", "501", 92, 8, PROMPT},
  };
  // What the robots do, shown at row 92.
  const char *robots[][2] = {
      {"RUXROOM1.TXT", "8.1"},  {"RUXROOM1.TXT", "8.2"},  {"RUXROOM1.TXT", "8.3"},
      {"RUXROOM1.TXT", "16.3"}, {"RUXROOM1.TXT", "16.5"}, {"RUXROOM2.TXT", "17.1"},
      {"RUXROOM2.TXT", "17.2"}, {"RUXROOM2.TXT", "21.1"}, {"RUXROOM2.TXT", "21.2"},
      {"RUXROOM2.TXT", "23.1"}, {"RUXROOM2.TXT", "23.2"}, {"RUXROOM2.TXT", "24.1"},
      {"RUXROOM2.TXT", "24.2"}, {"RUXROOM2.TXT", "24.3"}};
  for (auto &r : robots) a.push_back({r[0], r[1], 92, 8, PROMPT});
  return a;
}

// The rooms by text number: the row their texts start at (100 under a way down), and the
// department their first line names.
struct ROOM {
  int TEXT, TOP;
  const char *DEPARTMENT;
};
const ROOM ROOMS[] = {{1, 92, "CLOCKS AND WATCHES"},
                      {2, 100, "BEDS AND FURNITURE"},
                      {3, 92, "LAMPS AND LIGHTING"},
                      {4, 100, "TOYS AND GAMES"},
                      {5, 92, "RADIO AND TV"},
                      {6, 92, "MUSIC"},
                      {7, 100, "BOOKS"},
                      {8, 92, "SPORTS"},
                      {9, 100, "CAMPING"},
                      {10, 92, "ART SUPPLIES"},
                      {11, 92, "STATIONERY"},
                      {12, 92, "HOBBIES AND MODELS"},
                      {13, 92, "MAGIC TRICKS AND JOKES"},
                      {14, 100, "CLOTHING"},
                      {15, 100, "SHOES"},
                      {16, 92, "ACCESSORIES"},
                      {17, 92, "LUGGAGE"},
                      {18, 100, "HOUSEWARES"},
                      {19, 92, "HARDWARE"},
                      {20, 92, "FLOWERS AND PLANTS"},
                      {21, 92, "GARDEN"},
                      {22, 100, "PERFUME AND COSMETICS"},
                      {23, 92, "JEWELRY"},
                      {24, 92, "CANDY AND SNACKS"},
                      {25, 92, "SHIPPING AND RECEIVING"}};
// The rooms of the robots 1..6 and the computer rooms of the versions 0..3, by text number.
const int ROBOTROOM[7] = {0, 8, 16, 17, 21, 23, 24};
const int COMPUTERROOM[4] = {20, 16, 18, 7};

std::string ROOMFILE(int text) {
  return text >= 17 ? "RUXROOM2.TXT" : "RUXROOM1.TXT";
}

void FITS(const std::string &file, int tenths, int top, int skip, int lastrow) {
  const TEXTFILE &f = FILE(file);
  auto s = f.SECTIONS.find(tenths);
  ASSERT_NE(s, f.SECTIONS.end()) << file << " has no section " << tenths / 10 << "." << tenths % 10;
  EXPECT_FALSE(s->second.empty()) << file << " section " << tenths;
  for (int v = 0; v < 4; v++) {
    int rows = ROWSOF(s->second, v);
    EXPECT_LE(top + (rows - 1) * skip, lastrow)
        << file << " section " << tenths / 10 << "." << tenths % 10 << ": " << rows
        << " rows from row " << top << " in version " << v;
  }
}

TEST(AdventureTexts, EverySectionIsWhereItIsReadAndFitsItsRows) {
  for (auto &a : AREAS()) FITS(a.FILE, TENTHS(a.SECTION), a.TOP, a.SKIP, a.LASTROW);
  for (int r = 1; r <= 6; r++) {
    int text = ROBOTROOM[r];
    FITS(ROOMFILE(text), 900 + r, ROOMS[text - 1].TOP, 8, PROMPT);
  }
  for (int v = 0; v < 4; v++) {
    int text = COMPUTERROOM[v];
    FITS(ROOMFILE(text), 990 + v + 1, ROOMS[text - 1].TOP, 8, PROMPT);
  }
  FITS("RUXROOM2.TXT", 201, 92, 8, PROMPT);
  FITS("RUXROOM2.TXT", 251, 92, 8, PROMPT);
}

// A room shows its section n and, on a first visit, the further ones n.1 ... n.c that the count
// of headers gives: they must be there without a gap, and each names the room's department.
TEST(AdventureTexts, EveryRoomTellsWhatItsDepartmentSells) {
  for (auto &room : ROOMS) {
    const std::string file = ROOMFILE(room.TEXT);
    const TEXTFILE &f = FILE(file);
    FITS(file, room.TEXT * 10, room.TOP, 8, PROMPT);
    auto first = f.SECTIONS.find(room.TEXT * 10);
    if (first == f.SECTIONS.end() || first->second.empty()) continue;
    EXPECT_EQ(first->second[0].rfind(std::string(room.DEPARTMENT) + ".", 0), 0u)
        << file << " section " << room.TEXT << " begins " << first->second[0];
    bool guarded = false;
    for (int r = 1; r <= 6; r++) guarded |= ROBOTROOM[r] == room.TEXT;
    if (guarded || room.TEXT == 20 || room.TEXT == 25) continue;
    int further = 0;
    for (size_t i = 0; i + 1 < f.LINES.size(); i++)
      if (!f.LINES[i].empty() && f.LINES[i][0] == '*' && TENTHS(f.LINES[i].substr(1)) >= 0 &&
          TENTHS(f.LINES[i].substr(1)) / 10 == room.TEXT)
        further++;
    for (int k = 1; k < further; k++) FITS(file, room.TEXT * 10 + k, room.TOP, 8, PROMPT);
  }
}

TEST(AdventureTexts, NoTextLineLooksLikeAHeader) {
  for (const char *name : {"RUXIntro.TXT", "RUXROOM1.TXT", "RUXROOM2.TXT", "RUXEND.TXT"}) {
    const TEXTFILE &f = FILE(name);
    for (auto &l : f.LINES)
      if (!l.empty() && l[0] == '*') {
        EXPECT_GE(TENTHS(l.substr(1)), 0) << name << ": " << l;
      }
    EXPECT_FALSE(f.LINES.empty()) << name;
  }
}

// The floors are counted from the ground, as every room's sign shows them: floor 1 holds the back
// door, floor 7 the beds. Rooms are numbered top floor first, so a room's floor follows from its
// text number.
int FLOOROF(int text) {
  const int firsttext[] = {24, 20, 17, 13, 8, 4, 1}; // of floors 1 .. 7
  for (int floor = 1; floor <= 7; floor++)
    if (text >= firsttext[floor - 1]) return floor;
  return 0;
}

// The floors a text names, in the order it names them: "floor 3", "the third floor", "the 3rd
// floor", "the ground floor" (1), "the top floor" (7). "The floor above" names none.
std::vector<int> FLOORSNAMED(const std::vector<std::string> &lines) {
  std::string text;
  for (auto &l : lines) text += l + " ";
  static const std::regex word(
      R"(\b(ground|top|first|second|third|fourth|fifth|sixth|seventh|1st|2nd|3rd|[4-9]th)\s+floor\b)"
      R"(|\bfloor\s+([0-9]+))",
      std::regex::icase);
  const std::map<std::string, int> named = {
      {"ground", 1}, {"top", 7},   {"first", 1},   {"second", 2}, {"third", 3}, {"fourth", 4},
      {"fifth", 5},  {"sixth", 6}, {"seventh", 7}, {"1st", 1},    {"2nd", 2},   {"3rd", 3}};
  std::vector<int> floors;
  for (std::sregex_iterator m(text.begin(), text.end(), word), end; m != end; ++m) {
    if ((*m)[2].matched) {
      floors.push_back(std::stoi((*m)[2].str()));
      continue;
    }
    std::string w = (*m)[1].str();
    for (auto &c : w) c = char(std::tolower(static_cast<unsigned char>(c)));
    auto n = named.find(w);
    floors.push_back(n != named.end() ? n->second : w[0] - '0');
  }
  return floors;
}

// Every floor a text names, and whose floor it is: the hints that send the pupil to a department
// name that department's floor, and no other section names a floor at all.
TEST(AdventureTexts, FloorsAreCountedFromTheGroundAsTheSignsCountThem) {
  struct NAMING {
    const char *FILE, *SECTION;
    std::vector<int> ROOMS; // by text number, one for each floor named, in order
  };
  const NAMING namings[] = {
      {"RUXIntro.TXT", "1.2", {2}},          // the beds, on the top floor
      {"RUXIntro.TXT", "6", {25, 25, 1, 1}}, // floor 1 the ground, floor 7 the top
      {"RUXROOM1.TXT", "0.1", {2, 2}},       // waking among the beds
      {"RUXROOM1.TXT", "8.3", {20}},         // the radio's advertisement for plants
      {"RUXROOM1.TXT", "16.3", {25}},        // carried down to the back door
      {"RUXROOM1.TXT", "131", {1}},          // the trap leads to the clocks
      {"RUXROOM2.TXT", "24.3", {18}},        // the shopping list: housewares
      {"RUXROOM2.TXT", "25", {25}},          // shipping, on the ground floor
      {"RUXROOM2.TXT", "25.1", {25, 7}},     // the box of joke books for the books
  };
  for (const char *name : {"RUXIntro.TXT", "RUXROOM1.TXT", "RUXROOM2.TXT", "RUXEND.TXT"})
    for (auto &[tenths, lines] : FILE(name).SECTIONS) {
      std::vector<int> want;
      for (auto &n : namings)
        if (name == std::string(n.FILE) && TENTHS(n.SECTION) == tenths)
          for (int room : n.ROOMS) want.push_back(FLOOROF(room));
      EXPECT_EQ(FLOORSNAMED(lines), want)
          << name << " section " << tenths / 10 << "." << tenths % 10;
    }
}

// Whether TEXT stands in the picture in colour FG anywhere, at any pixel.
bool SIGNSHOWN(const TESTSCREEN::IMAGE &picture, const std::string &text, int fg) {
  for (int y = 0; y + 8 <= 200; y++)
    for (int x = 0; x + 8 * int(text.size()) <= 320; x++)
      if (TESTSCREEN::TEXTAT(picture, x, y, 1, fg) == text.substr(0, 1) &&
          TESTSCREEN::TEXTAT(picture, x, y, int(text.size()), fg) == text)
        return true;
  return false;
}

std::string UPPER(std::string s) {
  for (auto &c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// What a text says is written on a sign, a poster or a note is written there in its picture.
TEST(AdventureTexts, TheSignsATextNamesAreInItsPicture) {
  struct SIGN {
    const char *PICTURE, *FILE, *SECTION;
    std::vector<std::pair<std::string, int>> LINES; // as the picture writes them, and their ink
  };
  const SIGN signs[] = {
      {"RUX20.PAK",
       "RUXROOM1.TXT",
       "6",
       {{"EVERYBODY", 1}, {"LOVES MUSIC!", 1}, {"EVEN ROBOTS", 1}, {"DANCE TO IT!", 1}}},
      {"RUX07.PAK", "RUXROOM1.TXT", "13", {{"DISAPPEARING", 4}, {"FLOOR!", 0}}},
      {"RUX06.PAK", "RUXROOM1.TXT", "11", {{"SECRET", 4}}},
      {"RUX19.PAK", "RUXROOM1.TXT", "15.1", {{"FREE!", 4}}},
      {"RUX24.PAK", "RUXROOM2.TXT", "20.1", {{"SORRY!", 4}}},
      {"RUX09.PAK", "RUXROOM2.TXT", "25", {{"BACK", 15}, {"DOOR", 15}}},
      {"RUX09.PAK", "RUXROOM2.TXT", "25.1", {{"JOKE", 0}, {"BOOKS", 0}}},
  };
  for (auto &sign : signs) {
    TESTSCREEN::IMAGE picture = DISKFILES::DISKPICTURE(sign.PICTURE);
    auto s = FILE(sign.FILE).SECTIONS.find(TENTHS(sign.SECTION));
    ASSERT_NE(s, FILE(sign.FILE).SECTIONS.end()) << sign.FILE << " " << sign.SECTION;
    std::string text;
    for (auto &l : s->second) text += l + " ";
    for (auto &[line, ink] : sign.LINES) {
      EXPECT_NE(UPPER(text).find(line), std::string::npos)
          << sign.FILE << " section " << sign.SECTION << " does not say " << line;
      EXPECT_TRUE(SIGNSHOWN(picture, line, ink)) << sign.PICTURE << " does not show " << line;
    }
  }
}

} // namespace
