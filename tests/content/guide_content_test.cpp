// The Guide's texts on the disk: each must read as the Guide reads it and fit the screens it fills.
#include "diskfiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// What the Guide reads of a text file: 11 header lines, then the body.
struct GUIDETEXT {
  std::vector<std::string> HEADER;
  std::vector<std::string> BODY;
};

// A page of the body: the index of its header line and its text lines.
struct TEXTPAGE {
  size_t HEAD;
  std::vector<std::string> LINES;
};

constexpr size_t HEADERLINES = 11;
constexpr size_t HEADERWIDTH = 80;
constexpr size_t BODYWIDTH = 40;
constexpr size_t MAXBODY = 200;
constexpr size_t PAGELINES = 22; // the page menu's row starts at y = 179
constexpr int PROMPTTOP = 138;   // the highest prompt line under a list

using DISKFILES::CRLFLINES;
using DISKFILES::READFILE;

GUIDETEXT READGUIDETEXT(const std::string &DOSNAME) {
  std::vector<std::string> lines =
      CRLFLINES(READFILE(std::string(QB_DISK_DIR) + "/" + DOSNAME), DOSNAME);
  GUIDETEXT t;
  for (size_t i = 0; i < lines.size(); i++)
    (i < HEADERLINES ? t.HEADER : t.BODY).push_back(lines[i]);
  return t;
}

bool ISHEAD(const std::string &LINE) {
  return !LINE.empty() && LINE[0] == '*';
}
bool ISDIGIT(char C) {
  return C >= '0' && C <= '9';
}

std::vector<TEXTPAGE> PAGES(const GUIDETEXT &T) {
  std::vector<TEXTPAGE> pages;
  for (size_t i = 0; i < T.BODY.size(); i++) {
    if (ISHEAD(T.BODY[i]))
      pages.push_back({i, {}});
    else if (!pages.empty())
      pages.back().LINES.push_back(T.BODY[i]);
  }
  return pages;
}

// The items of a "/"-ended list, as the choosers split it.
std::vector<std::string> ITEMS(std::string LIST) {
  std::vector<std::string> items;
  for (size_t slash; (slash = LIST.find('/')) != std::string::npos; LIST.erase(0, slash + 1))
    items.push_back(LIST.substr(0, slash));
  return items;
}

std::string MENU(const GUIDETEXT &T) {
  return T.HEADER[0].substr(2);
}

// The text between a line's first two double quotes; empty when there are fewer than two.
std::string QUOTED(const std::string &LINE) {
  size_t a = LINE.find('"'), b = a == std::string::npos ? a : LINE.find('"', a + 1);
  return b == std::string::npos ? "" : LINE.substr(a + 1, b - a - 1);
}

// How the lists find an entry's first page: the first body line longer than 3 characters whose
// fourth character is the entry's digit.
long FIRSTPAGEOF(const GUIDETEXT &T, int K) {
  for (size_t i = 0; i < T.BODY.size(); i++)
    if (T.BODY[i].size() > 3 && T.BODY[i][3] == char('0' + K)) return long(i);
  return -1;
}

struct TEXTCASE {
  const char *DOSNAME;
  bool LIST; // read through the programs or letters list, not only from its first line
};

void PrintTo(const TEXTCASE &C, std::ostream *OS) {
  *OS << C.DOSNAME;
}

class GuideText : public testing::TestWithParam<TEXTCASE> {};

TEST_P(GuideText, SourceIsStoredWithLineFeedsAndDiskCopyWithCrLf) {
  std::string source = READFILE(std::string(QB_CONTENT_DIR) + "/guide/" + GetParam().DOSNAME);
  EXPECT_EQ(source.find('\r'), std::string::npos);
  ASSERT_FALSE(source.empty());
  EXPECT_EQ(source.back(), '\n');
  GUIDETEXT t = READGUIDETEXT(GetParam().DOSNAME);
  std::string joined;
  for (const std::string &l : t.HEADER) joined += l + "\n";
  for (const std::string &l : t.BODY) joined += l + "\n";
  EXPECT_EQ(joined, source);
}

TEST_P(GuideText, HeaderGivesMenuAndColour) {
  GUIDETEXT t = READGUIDETEXT(GetParam().DOSNAME);
  ASSERT_EQ(t.HEADER.size(), HEADERLINES);
  for (const std::string &l : t.HEADER) EXPECT_LE(l.size(), HEADERWIDTH) << l;

  ASSERT_GE(t.HEADER[0].size(), 3u);
  std::string menu = MENU(t);
  EXPECT_EQ(menu.back(), '/') << "every menu item ends with /";
  std::vector<std::string> items = ITEMS(menu);
  if (menu == "NEXT/EXIT/") {
    EXPECT_EQ(items.size(), 2u);
  } else {
    EXPECT_GE(items.size(), 3u) << "items 0 and 2 end the reading, item 1 pages on";
  }
  // The menu row must fit the screen: each item is a mark and its text, 32 pixels apart.
  int x = menu == "NEXT/EXIT/" ? 216 : 48;
  for (const std::string &item : items) {
    EXPECT_FALSE(item.empty());
    x += 8 * int(item.size()) + 32;
  }
  EXPECT_LE(x - 32 + 8, 320) << menu;

  std::string colour = t.HEADER[1].size() > 4 ? t.HEADER[1].substr(4) : "";
  ASSERT_FALSE(colour.empty());
  for (char c : colour) ASSERT_TRUE(ISDIGIT(c)) << "colour number " << colour;
  EXPECT_GE(std::stoi(colour), 1) << "black text on the black page";
  EXPECT_LE(std::stoi(colour), 15);
}

TEST_P(GuideText, PagesFitTheScreen) {
  GUIDETEXT t = READGUIDETEXT(GetParam().DOSNAME);
  ASSERT_FALSE(t.BODY.empty());
  EXPECT_LE(t.BODY.size(), MAXBODY);
  EXPECT_TRUE(ISHEAD(t.BODY[0])) << "the credits reader starts at line 0 with a page header";
  size_t menuitems = ITEMS(MENU(t)).size();
  for (const std::string &l : t.BODY) {
    EXPECT_LE(l.size(), BODYWIDTH) << l;
    if (!l.empty() && l[0] == '>') {
      EXPECT_GT(l.size(), 1u) << "an empty centred line";
    }
    for (unsigned char c : l) EXPECT_TRUE(c >= 32 && c < 127) << "not a printable character: " << l;
  }
  for (const TEXTPAGE &p : PAGES(t)) {
    const std::string &head = t.BODY[p.HEAD];
    SCOPED_TRACE(head);
    ASSERT_GE(head.size(), 4u);
    ASSERT_TRUE(ISDIGIT(head[1])) << "the menu item selected first";
    EXPECT_LT(size_t(head[1] - '0'), menuitems);
    EXPECT_TRUE(ISDIGIT(head[3])) << "the launch digit";
    // A bare header as the file's last line would be skipped: the reader starts over there.
    EXPECT_FALSE(p.LINES.empty());
    EXPECT_LE(p.LINES.size(), PAGELINES);
  }
}

TEST_P(GuideText, EveryListEntryFindsItsPageAndFitsTheList) {
  if (!GetParam().LIST) GTEST_SKIP() << "read from its first line only";
  GUIDETEXT t = READGUIDETEXT(GetParam().DOSNAME);
  ASSERT_GE(t.HEADER[2].size(), 5u);
  ASSERT_TRUE(ISDIGIT(t.HEADER[2][4]));
  int np = t.HEADER[2][4] - '0';
  ASSERT_LE(np, 7) << "at most 8 entries";
  int y = 36; // the list's first row; every item takes two line steps of 9, three with two lines
  for (int k = 0; k <= np; k++) {
    std::string title = QUOTED(t.HEADER[3 + k]);
    SCOPED_TRACE(title);
    EXPECT_FALSE(title.empty());
    size_t star = title.find('*');
    EXPECT_EQ(title.find('*', star == std::string::npos ? star : star + 1), std::string::npos)
        << "at most one line break";
    // The item is drawn at x = 32 behind a mark and a blank, its second line under its text.
    std::string first = title.substr(0, star),
                second = star == std::string::npos ? "" : title.substr(star + 1);
    EXPECT_LE(32 + 8 * int(2 + first.size()), 320);
    EXPECT_LE(32 + 8 * int(2 + second.size()), 320);
    int bottom = y + (star == std::string::npos ? 8 : 9 + 8);
    EXPECT_LT(bottom, PROMPTTOP) << "the list runs into the prompts";
    y += (star == std::string::npos ? 2 : 3) * 9;

    long first_page = FIRSTPAGEOF(t, k);
    ASSERT_GE(first_page, 0) << "entry " << k << " has no page";
    EXPECT_TRUE(ISHEAD(t.BODY[first_page]))
        << "entry " << k << " would open at a text line: " << t.BODY[first_page];
  }
}

INSTANTIATE_TEST_SUITE_P(Disk, GuideText,
                         testing::Values(TEXTCASE{"QBProgs.Txt", true},
                                         TEXTCASE{"QBLetter.Txt", true},
                                         TEXTCASE{"QBCredit.TXT", false}),
                         [](const testing::TestParamInfo<TEXTCASE> &info) {
                           std::string name = info.param.DOSNAME;
                           return name.substr(0, name.find('.'));
                         });

// The launcher starts kiv, arux, mk and vs for the digits 0 to 3: each program page must carry the
// digit of the program it describes, and choosing its first menu item must end the reading.
TEST(GuidePrograms, PagesCarryTheLaunchDigitOfTheirProgram) {
  GUIDETEXT t = READGUIDETEXT("QBProgs.Txt");
  EXPECT_NE(MENU(t), "NEXT/EXIT/") << "with that menu item 0 pages on and never starts a program";
  const char *names[4] = {"KIV", "ARUX", "GLOBORAMA", "VOSSICUM"};
  std::set<int> digits;
  for (const TEXTPAGE &p : PAGES(t)) {
    const std::string &head = t.BODY[p.HEAD];
    SCOPED_TRACE(head);
    int d = head[3] - '0';
    ASSERT_TRUE(d >= 0 && d <= 3);
    digits.insert(d);
    ASSERT_FALSE(p.LINES.empty());
    EXPECT_NE(p.LINES[0].find(names[d]), std::string::npos)
        << "the page is titled for another program";
  }
  EXPECT_EQ(digits, (std::set<int>{0, 1, 2, 3}));
  ASSERT_EQ(t.HEADER[2][4], '3');
  for (int d = 0; d <= 3; d++) {
    std::string title = QUOTED(t.HEADER[3 + d]);
    EXPECT_EQ(title.rfind(names[d], 0), 0u) << "list entry " << d << " is " << title;
  }
}

// The Guide's pictures as the screen shows them: one colour number per pixel.
std::vector<int> UNPACKPICTURE(const std::string &DOSNAME) {
  std::vector<uint8_t> px = DISKFILES::DISKPICTURE(DOSNAME);
  return std::vector<int>(px.begin(), px.end());
}

struct AREA {
  const char *NAME;
  int X1, Y1, X2, Y2; // inclusive
};

// A box a pupil can point at: its outline is drawn in one colour on the area's very edge, and no
// pixel just outside the area has that colour, so the box ends exactly where the area ends.
void EXPECTBOXON(const std::vector<int> &PIC, const AREA &A) {
  auto at = [&](int x, int y) { return PIC[y * 320 + x]; };
  int edge = at(A.X1, A.Y1);
  std::vector<std::string> faults;
  auto check = [&](bool ok, const char *what, int x, int y) {
    if (!ok && faults.size() < 5)
      faults.push_back(std::string(what) + " at " + std::to_string(x) + "," + std::to_string(y));
  };
  for (int x = A.X1; x <= A.X2; x++) {
    check(at(x, A.Y1) == edge && at(x, A.Y2) == edge, "outline broken", x, A.Y1);
    check(A.Y1 == 0 || at(x, A.Y1 - 1) != edge, "outline colour above the area", x, A.Y1 - 1);
    check(A.Y2 == 199 || at(x, A.Y2 + 1) != edge, "outline colour below the area", x, A.Y2 + 1);
  }
  for (int y = A.Y1; y <= A.Y2; y++) {
    check(at(A.X1, y) == edge && at(A.X2, y) == edge, "outline broken", A.X1, y);
    check(A.X1 == 0 || at(A.X1 - 1, y) != edge, "outline colour left of the area", A.X1 - 1, y);
    check(A.X2 == 319 || at(A.X2 + 1, y) != edge, "outline colour right of the area", A.X2 + 1, y);
  }
  EXPECT_TRUE(faults.empty()) << A.NAME << ": " << faults[0];
}

void EXPECTBLACKFROM(const std::vector<int> &PIC, int ROW) {
  int lit = 0;
  for (int i = ROW * 320; i < 320 * 200; i++) lit += PIC[i] != 0;
  EXPECT_EQ(lit, 0) << "pixels under the prompts from row " << ROW << " are not black";
}

TEST(GuidePictures, GuidePictureBoxesStandOnTheZones) {
  std::vector<int> pic = UNPACKPICTURE("QBGuide.Pak");
  const AREA zones[] = {{"programs", 28, 22, 189, 69},       {"letters", 194, 22, 292, 50},
                        {"credits", 194, 55, 292, 69},       {"computer stuff", 0, 73, 189, 85},
                        {"hand tutorial", 28, 90, 158, 105}, {"leave", 226, 90, 292, 105}};
  for (const AREA &z : zones) EXPECTBOXON(pic, z);
  EXPECTBLACKFROM(pic, 140);
}

TEST(GuidePictures, TutorialDinosaursBoxIsTheTarget) {
  std::vector<int> pic = UNPACKPICTURE("QBHelp.Pak");
  // The Hand's top-left corner must be at 0..145, 32..53 when ENTER is pressed.
  EXPECTBOXON(pic, {"dinosaurs", 0, 32, 145, 53});
  EXPECTBLACKFROM(pic, 138);
}

// The Guide's pictures as a CGA display shows them, through the Guide's table.
std::vector<int> ASCGA(std::vector<int> PIC) {
  std::vector<int> t = DISKFILES::CGATABLE();
  for (int &c : PIC) c = t[size_t(c)];
  return PIC;
}

// The CGA colours in a rectangle (inclusive), and the one most of its pixels have.
std::set<int> COLOURSIN(const std::vector<int> &PIC, const AREA &A) {
  std::set<int> c;
  for (int y = A.Y1; y <= A.Y2; y++)
    for (int x = A.X1; x <= A.X2; x++) c.insert(PIC[y * 320 + x]);
  return c;
}
int MOSTOF(const std::vector<int> &PIC, const AREA &A) {
  int n[16] = {};
  for (int y = A.Y1; y <= A.Y2; y++)
    for (int x = A.X1; x <= A.X2; x++) n[PIC[y * 320 + x]]++;
  return int(std::max_element(n, n + 16) - n);
}

TEST(GuidePictures, BoxesStandOnTheZonesInCgaToo) {
  std::vector<int> guide = ASCGA(UNPACKPICTURE("QBGuide.Pak"));
  const AREA zones[] = {{"programs", 28, 22, 189, 69},       {"letters", 194, 22, 292, 50},
                        {"credits", 194, 55, 292, 69},       {"computer stuff", 0, 73, 189, 85},
                        {"hand tutorial", 28, 90, 158, 105}, {"leave", 226, 90, 292, 105}};
  for (const AREA &z : zones) EXPECTBOXON(guide, z);
  EXPECTBOXON(ASCGA(UNPACKPICTURE("QBHelp.Pak")), {"dinosaurs", 0, 32, 145, 53});
}

// What a pupil must recognise keeps its parts in four colours: the four programs' symbols show
// more than a blot on the box (the flag its stripes and pole, the globe its land, the glass its
// rim and handle), and the ground under the flowers is not the sky's colour.
TEST(GuidePictures, SymbolsKeepTheirPartsInCga) {
  std::vector<int> guide = ASCGA(UNPACKPICTURE("QBGuide.Pak"));
  const int box = MOSTOF(guide, {"programs", 28, 22, 189, 69});
  struct SYMBOL {
    AREA AT;
    size_t COLOURS; // at least, the box's own among them
  };
  const SYMBOL symbols[] = {{{"flag", 38, 45, 61, 64}, 4},
                            {{"robot", 80, 44, 97, 64}, 4},
                            {{"globe", 120, 44, 140, 64}, 3},
                            {{"glass", 158, 44, 180, 65}, 3}};
  for (const SYMBOL &s : symbols) {
    std::set<int> c = COLOURSIN(guide, s.AT);
    EXPECT_GE(c.size(), s.COLOURS) << s.AT.NAME << " melts into one colour";
  }
  for (int k = 0; k < 5; k++) // along the handle, from the rim down to the right
    EXPECT_NE(guide[(59 + k) * 320 + 172 + k], box) << "the glass's handle is the box's colour";
  EXPECT_NE(MOSTOF(guide, {"ground", 0, 130, 319, 139}), MOSTOF(guide, {"sky", 0, 110, 319, 119}));
  std::vector<int> help = ASCGA(UNPACKPICTURE("QBHelp.Pak"));
  EXPECT_GE(COLOURSIN(help, {"dinosaur", 6, 35, 30, 50}).size(), 2u);
  EXPECT_NE(MOSTOF(help, {"books", 0, 114, 319, 129}), MOSTOF(help, {"wall", 0, 56, 319, 61}));
}

// On a four-colour display the title's sky is cyan, as the bee's wings and their white lines were:
// the line under the name keeps a black shadow, and the wings are white with a black outline.
TEST(GuidePictures, TitleLineAndWingsStandOffTheSkyInCga) {
  std::vector<int> ega = UNPACKPICTURE("QBTitle.Pak");
  std::vector<int> cga = ASCGA(ega);
  const int sky = MOSTOF(cga, {"sky", 260, 38, 319, 45});
  int letters = 0;
  for (int y = 38; y <= 44; y++)
    for (int x = 72; x <= 247; x++) {
      if (ega[y * 320 + x] != 15) continue;
      letters++;
      int below = (y + 1) * 320 + x + 1;
      EXPECT_TRUE(ega[below] == 15 || cga[below] == 0) << "no shadow at " << x + 1 << "," << y + 1;
    }
  EXPECT_GT(letters, 200) << "THE MAGAZINE ON A DISK is not there";
  for (int x : {210, 238}) { // the front wing and the back one
    EXPECT_NE(cga[56 * 320 + x], sky) << "the wing at " << x << " is the sky's colour";
    int k = x;
    while (k < 319 && cga[56 * 320 + k] != sky && cga[56 * 320 + k] != 0) k++;
    EXPECT_EQ(cga[56 * 320 + k], 0) << "the wing at " << x << " has no outline";
  }
}

TEST(GuidePictures, TitleFitsTheLoadBuffer) {
  UNPACKPICTURE("QBTitle.Pak");
}

} // namespace
