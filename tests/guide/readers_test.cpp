// The text loader and the reading pages: what a text file leaves in memory, the name caches of
// both loaders, the disk check, paging with both menu forms, the lists and their launch codes,
// and files that break the layout rules.
#include "qbgtest.h"

#include "graphics/minigrx.h"
#include "runtime/dosfile.h"
#include "suite/qbunit.h"

#include <filesystem>

namespace {

using namespace QBGTEST;

class GuideReaders : public QBGFIXTURE {
protected:
  void SetUp() override {
    QBGFIXTURE::SetUp();
    SMALLHAND();
  }
};

// A Guide text file: the menu, the colour, the entry count, up to eight entries, then the body.
std::vector<std::string> GUIDEFILE(const std::string &menu, int colour, const std::string &np,
                                   const std::vector<std::string> &entries,
                                   const std::vector<std::string> &body) {
  std::vector<std::string> f = {"M:" + menu, "COL:" + std::to_string(colour), "NUM:" + np};
  for (size_t i = 0; i < 8; i++) f.push_back(i < entries.size() ? entries[i] : "-");
  f.insert(f.end(), body.begin(), body.end());
  return f;
}

// Three pages with the menu NEXT/EXIT/, each starting on its first item.
const std::vector<std::string> THREEPAGES = {
    "*0 0 first", "Page one", "second line", "in colour C", "*0 1",
    "Page two",   "",         ">centred",    "*0 2",        "Page three"};

// The text of row Y from x = 0 in colour FG.
std::string ROW(const std::vector<uint8_t> &screen, int y, size_t cells, int fg) {
  return TEXTAT(screen, 0, y, int(cells), fg, 0);
}

void READ(const std::string &name, int start) {
  QBG::DOREADME(name, start);
}

TEST_F(GuideReaders, LoadTextCutsLinesAndKeepsTwoHundred) {
  std::vector<std::string> body;
  for (int i = 0; i < 230; i++) body.push_back("line " + std::to_string(i));
  body[0] = std::string(45, 'b');
  std::vector<std::string> f = GUIDEFILE(std::string(90, 'm'), 11, "0", {}, body);
  WRITETEXT("long.txt", f);
  QBG::LOADTEXT("long.txt");
  EXPECT_EQ(QBG::CLINE[0].str(), "M:" + std::string(78, 'm'));
  EXPECT_EQ(QBG::CLINE[1].str(), "COL:11");
  EXPECT_EQ(QBG::TLINES[0].str(), std::string(40, 'b'));
  EXPECT_EQ(QBG::NUMLINES, 199);
  EXPECT_EQ(QBG::TLINES[199].str(), "line 199");

  WRITETEXT("short.txt", {"M:NEXT/EXIT/", "COL:3"});
  QBG::LOADTEXT("short.txt");
  EXPECT_EQ(QBG::NUMLINES, -1);
  EXPECT_EQ(QBG::CLINE[1].str(), "COL:3");
  EXPECT_EQ(QBG::CLINE[2].str(), "");
  EXPECT_EQ(QBG::CURTEXT.str(), "short.txt");
}

TEST_F(GuideReaders, LoadTextSkipsTheDiskForTheFileInMemoryInAnyCase) {
  WRITETEXT("cached.txt", GUIDEFILE("NEXT/EXIT/", 1, "0", {}, {"*0 0", "kept"}));
  QBG::LOADTEXT("cached.txt");
  REMOVEFILE("cached.txt");
  FEED({});
  EXPECT_TRUE(RUNS([] { QBG::LOADTEXT("CACHED.TXT"); }));
  EXPECT_EQ(QBG::TLINES[1].str(), "kept");
  // Another name goes to the disk, which does not have it: the loader asks for the disk.
  MINIGRX::CLS();
  EXPECT_FALSE(RUNS([] { QBG::LOADTEXT("missing.txt"); }));
  EXPECT_EQ(TEXTAT(CENTERX(32), 94, 32, 0, 7), "Please insert the Quillabee disk");
}

TEST_F(GuideReaders, DiskCheckShowsItsMessageUntilTheDiskIsMended) {
  struct CASE {
    int fault;
    const char *line;
  } cases[] = {{PC::IO_WRITEPROTECTED, "Please remove the write  "},
               {PC::IO_NOTREADY, "Please insert the Quillabee disk"}};
  for (auto &c : cases) {
    MINIGRX::SETCOLOR(15, 0);
    MINIGRX::CLS();
    PC::HOST::DISKFAULT = c.fault;
    // ENTER (or ESC, which the message does not take) does not help while the disk is bad.
    FEED(KEYS(HK_ENTER) + KEYS(HK_ESC) + SNAP());
    EXPECT_FALSE(RUNS([] { QBG::DISKCHECK("QBProgs.Txt"); }));
    ASSERT_EQ(SNAPS().size(), 1u);
    std::string line = c.line;
    EXPECT_EQ(TEXTAT(SNAPS()[0], CENTERX(int(line.size())), 94, int(line.size()), 0, 7), line);
    PC::HOST::DISKFAULT = 0;
    FEED({});
    EXPECT_TRUE(RUNS([] { QBG::DISKCHECK("QBProgs.Txt"); }));
  }
}

TEST_F(GuideReaders, PicturesComeBackWholeFromMemory) {
  for (bool ega : {true, false}) {
    PC::HOST::OPT.EGA = ega;
    QBG::INITIALIZE();
    std::filesystem::copy_file("QBGuide.Pak", "cached.pak",
                               std::filesystem::copy_options::overwrite_existing);
    QBG::LOADGRAPHIC("cached.pak");
    std::vector<uint8_t> first = SCREEN();
    REMOVEFILE("cached.pak");
    // The Hand's save area and a box overwrite the first page buffer and the screen.
    std::fill(MINIGRX::BUFF, MINIGRX::BUFF + MINIGRX::CSCREENARRSIZE, uint8_t(0x5A));
    MINIGRX::CLS();
    FEED({});
    EXPECT_TRUE(RUNS([] { QBG::LOADGRAPHIC("CACHED.PAK"); })) << ega;
    EXPECT_EQ(SCREEN(), first) << ega;
  }
}

TEST_F(GuideReaders, NextExitMenuPagesOnWithItsFirstItemAndWrapsAround) {
  WRITETEXT("pages.txt", GUIDEFILE("NEXT/EXIT/", 14, "0", {}, THREEPAGES));
  FEED(SNAP() + KEYS(HK_ENTER) + SNAP() + KEYS(HK_ENTER) + SNAP() + KEYS(HK_ENTER) + SNAP() +
       KEYS(HK_RIGHT) + KEYS(HK_ENTER));
  EXPECT_TRUE(RUNS([] { READ("pages.txt", 0); }));
  ASSERT_EQ(SNAPS().size(), 4u);
  EXPECT_EQ(ROW(SNAPS()[0], 0, 8, 15), "Page one");
  EXPECT_EQ(ROW(SNAPS()[1], 0, 8, 15), "Page two");
  EXPECT_EQ(ROW(SNAPS()[2], 0, 10, 15), "Page three");
  EXPECT_EQ(ROW(SNAPS()[3], 0, 8, 15), "Page one");
  // The menu stands at x = 216, its first item selected.
  EXPECT_EQ(TEXTAT(SNAPS()[0], 216, 180, 5, 15, 0), "\x06NEXT");
  EXPECT_EQ(TEXTAT(SNAPS()[0], 280, 180, 5, 7, 0), "\x07"
                                                   "EXIT");
  EXPECT_EQ(QBG::HS, 1);
  EXPECT_EQ(QBG::PAGE, 0);
}

TEST_F(GuideReaders, PageLinesTakeTheirColoursAndCentring) {
  WRITETEXT("pages.txt", GUIDEFILE("NEXT/EXIT/", 14, "0", {}, THREEPAGES));
  FEED(SNAP() + KEYS(HK_ENTER) + SNAP() + KEYS(HK_ESC));
  EXPECT_TRUE(RUNS([] { READ("pages.txt", 0); }));
  ASSERT_EQ(SNAPS().size(), 2u);
  EXPECT_EQ(ROW(SNAPS()[0], 8, 11, 15), "second line");
  EXPECT_EQ(ROW(SNAPS()[0], 16, 11, 14), "in colour C");
  EXPECT_TRUE(CENTRED(SNAPS()[1], 16, "centred", 14, 0));
  EXPECT_EQ(QBG::HS, -1);
  EXPECT_EQ(QBG::PAGE, 1);
}

TEST_F(GuideReaders, OtherMenusPageOnWithTheMiddleItem) {
  std::vector<std::string> body = {"*1 4", "About it", "*0 4", "How to play", "*1 5", "Other"};
  WRITETEXT("progs.txt", GUIDEFILE("START/MORE/EXIT/", 11, "0", {}, body));
  struct CASE {
    const char *what;
    EVENTS keys;
    int hs, page, snaps;
  } cases[] = {
      {.what = "MORE is selected first and pages on; START is selected next and leaves",
       .keys = SNAP() + KEYS(HK_ENTER) + SNAP() + KEYS(HK_ENTER),
       .hs = 0,
       .page = 4,
       .snaps = 2},
      {.what = "EXIT leaves",
       .keys = KEYS(HK_RIGHT) + KEYS(HK_ENTER),
       .hs = 2,
       .page = 4,
       .snaps = 0},
      {.what = "ESC leaves", .keys = KEYS(HK_ESC), .hs = -1, .page = 4, .snaps = 0},
      {.what = "past the second page comes the third",
       .keys = KEYS(HK_ENTER) + KEYS(HK_RIGHT) + KEYS(HK_ENTER) + SNAP() + KEYS(HK_ESC),
       .hs = -1,
       .page = 5,
       .snaps = 1},
  };
  for (auto &c : cases) {
    FEED(c.keys);
    EXPECT_TRUE(RUNS([] { READ("progs.txt", 0); })) << c.what;
    EXPECT_EQ(QBG::HS, c.hs) << c.what;
    EXPECT_EQ(QBG::PAGE, c.page) << c.what;
    ASSERT_EQ(int(SNAPS().size()), c.snaps) << c.what;
  }
  FEED(SNAP() + KEYS(HK_ENTER) + SNAP() + KEYS(HK_ESC));
  EXPECT_TRUE(RUNS([] { READ("progs.txt", 0); }));
  EXPECT_EQ(TEXTAT(SNAPS()[0], 48, 180, 6, 7, 0), "\x07START");
  EXPECT_EQ(TEXTAT(SNAPS()[0], 120, 180, 5, 15, 0), "\x06MORE");
  EXPECT_EQ(TEXTAT(SNAPS()[0], 184, 180, 5, 7, 0), "\x07"
                                                   "EXIT");
  EXPECT_EQ(TEXTAT(SNAPS()[1], 48, 180, 6, 15, 0), "\x06START");
}

TEST_F(GuideReaders, BrokenPagesAreCutOrReadSafely) {
  std::vector<std::string> body = {"*0 0"};
  for (int i = 0; i < 30; i++) body.push_back("long page line " + std::to_string(i));
  // A header without its digits, and a last page that is only a header.
  body.insert(body.end(), {"*", "short page", "*0 1"});
  WRITETEXT("broken.txt", GUIDEFILE("NEXT/EXIT/", 10, "0", {}, body));
  FEED(SNAP() + KEYS(HK_ENTER) + SNAP() + KEYS(HK_ENTER) + SNAP() + KEYS(HK_ESC));
  EXPECT_TRUE(RUNS([] { READ("broken.txt", 0); }));
  ASSERT_EQ(SNAPS().size(), 3u);
  // The long page shows its first 22 lines and leaves the rows above the menu free.
  EXPECT_EQ(ROW(SNAPS()[0], 168, 17, 10), "long page line 21");
  for (int y = 176; y < 179; y++)
    for (int x = 0; x < 320; x++) ASSERT_EQ(PIXEL(SNAPS()[0], x, y), 0) << x << "," << y;
  EXPECT_EQ(ROW(SNAPS()[1], 0, 10, 15), "short page");
  EXPECT_EQ(TEXTAT(SNAPS()[1], 216, 180, 5, 15, 0), "\x06NEXT");
  // The lone header at the end is never shown: reading starts over.
  EXPECT_EQ(ROW(SNAPS()[2], 0, 16, 15), "long page line 0");

  // An empty body shows an empty page with its menu.
  WRITETEXT("empty.txt", GUIDEFILE("NEXT/EXIT/", 10, "0", {}, {}));
  FEED(KEYS(HK_ENTER) + SNAP() + KEYS(HK_ESC));
  EXPECT_TRUE(RUNS([] { READ("empty.txt", 0); }));
  EXPECT_EQ(TEXTAT(SNAPS().at(0), 216, 180, 5, 15, 0), "\x06NEXT");
}

// The programs file of these tests: four entries, the third without a page, a text line that
// looks like a header of entry 1, and a page whose launch digit is no digit.
std::vector<std::string> PROGRAMSFILE(const std::string &np = "3") {
  return GUIDEFILE("START/MORE/EXIT/", 11, np,
                   {"0 \"Zero*first\"", "1 \"One\"", "2 \"Two\"", "3 \"Three\"", "4 \"Four\"",
                    "5 \"Five\"", "6 \"Six\"", "7 \"Seven\""},
                   {"*1 0", "Zero", "In 1 day", "*0 0", "Zero again", "*1 1", "One", "*0 3",
                    "Three", "*0 -", "No digit", "*0 4", "Four", "*0 7", "Seven"});
}

TEST_F(GuideReaders, ProgramsListOpensTheEntrysFirstPage) {
  WRITETEXT("QBProgs.Txt", PROGRAMSFILE());
  FEED(SNAP() + KEYS(HK_DOWN) + KEYS(HK_ENTER) + SNAP() + KEYS(HK_ESC) + SNAP() + KEYS(HK_ESC));
  EXPECT_TRUE(RUNS([] { QBG::DOPROGS(); }));
  ASSERT_EQ(SNAPS().size(), 3u);
  EXPECT_TRUE(CENTRED(SNAPS()[0], 0, "PROGRAMS", 15, 0));
  EXPECT_EQ(TEXTAT(SNAPS()[0], 32, 36, 6, 15, 0), "\x06 Zero");
  EXPECT_EQ(TEXTAT(SNAPS()[0], 32, 45, 7, 15, 0), "  first");
  EXPECT_EQ(TEXTAT(SNAPS()[0], 32, 63, 5, 11, 0), "\x07 One");
  EXPECT_TRUE(CENTRED(SNAPS()[0], 192, "Press ESC to return to the Guide", 15, 0));
  // The page of entry 1, not the text line of entry 0 that has a 1 at its fourth place.
  EXPECT_EQ(ROW(SNAPS()[1], 0, 3, 15), "One");
  // ESC in the page goes back to the list.
  EXPECT_TRUE(CENTRED(SNAPS()[2], 0, "PROGRAMS", 15, 0));
  EXPECT_EQ(QBG::FINDPAGE(1), 5);
  EXPECT_EQ(QBG::FINDPAGE(2), -1);
}

// Whether rows Y1 to Y2 of a screen are black across.
bool BLACKROWS(const std::vector<uint8_t> &screen, int y1, int y2) {
  for (int y = y1; y <= y2; y++)
    for (int x = 0; x < 320; x++)
      if (PIXEL(screen, x, y) != 0) return false;
  return true;
}

TEST_F(GuideReaders, ProgramsListTakesTheEntriesThatEndAboveThePrompts) {
  // A count of 9 asks for more than the eight the header holds, and eight do not fit: the list
  // ends with the fifth, the last whose Hand stays above the prompts at y = 147.
  WRITETEXT("QBProgs.Txt", PROGRAMSFILE("9"));
  FEED(SNAP() + KEYS(HK_UP) + SNAP() + KEYS(HK_ENTER) + SNAP() + KEYS(HK_ESC) + KEYS(HK_ESC));
  EXPECT_TRUE(RUNS([] { QBG::DOPROGS(); }));
  ASSERT_EQ(SNAPS().size(), 3u);
  EXPECT_EQ(TEXTAT(SNAPS()[0], 32, 117, 6, 11, 0), "\x07 Four");
  EXPECT_TRUE(BLACKROWS(SNAPS()[0], 125, 146));
  EXPECT_TRUE(BLACKROWS(SNAPS()[1], 131, 146)); // the Hand at the last entry
  EXPECT_EQ(ROW(SNAPS()[2], 0, 4, 15), "Four");
}

TEST_F(GuideReaders, ATitleThatHoldsASlashIsLaidOutAsTheItemsItBecomes) {
  // One entry whose title the chooser reads as seven items: the six that end above the prompts
  // are listed, and the Hand wraps to the sixth.
  WRITETEXT("QBLetter.Txt",
            GUIDEFILE("NEXT/EXIT/", 10, "0", {"0 \"A/B/C/D/E/F/G\""}, {"*0 0", "A"}));
  FEED(SNAP() + KEYS(HK_UP) + SNAP() + KEYS(HK_ESC));
  EXPECT_TRUE(RUNS([] { QBG::DOLETTERS(); }));
  ASSERT_EQ(SNAPS().size(), 2u);
  EXPECT_EQ(TEXTAT(SNAPS()[0], 32, 126, 3, 10, 0), "\x07 F");
  EXPECT_TRUE(BLACKROWS(SNAPS()[0], 135, 146));
  EXPECT_TRUE(BLACKROWS(SNAPS()[1], 140, 146)); // the Hand at F
  EXPECT_TRUE(CENTRED(SNAPS()[1], 147, "Point to the letter you want to read.", 15, 0));
}

TEST_F(GuideReaders, APageMenuKeepsTheItemsThatFitOnTheRow) {
  // The fourth item would run past the right edge: the menu is START, MORE and EXIT, and the
  // arrows wrap among them.
  WRITETEXT("menu.txt", GUIDEFILE("START/MORE/EXIT/AND A VERY LONG MENU ITEM/X/", 10, "0", {},
                                  {"*1 0", "a page"}));
  FEED(SNAP() + KEYS(HK_RIGHT, 2) + SNAP() + KEYS(HK_ENTER));
  EXPECT_TRUE(RUNS([] { READ("menu.txt", 0); }));
  ASSERT_EQ(SNAPS().size(), 2u);
  EXPECT_EQ(TEXTAT(SNAPS()[0], 184, 180, 5, 7, 0), std::string("\x07") + "EXIT");
  for (int y = 179; y < 194; y++)
    for (int x = 232; x < 320; x++) ASSERT_EQ(PIXEL(SNAPS()[0], x, y), 0) << x << "," << y;
  EXPECT_EQ(TEXTAT(SNAPS()[1], 48, 180, 6, 15, 0), "\x06START");
  EXPECT_EQ(QBG::HS, 0);
}

TEST_F(GuideReaders, AnEntryWithoutAPageShowsTheListAgain) {
  WRITETEXT("QBProgs.Txt", PROGRAMSFILE());
  FEED(KEYS(HK_DOWN, 2) + KEYS(HK_ENTER) + SNAP() + KEYS(HK_ESC));
  EXPECT_TRUE(RUNS([] { QBG::DOPROGS(); }));
  EXPECT_TRUE(CENTRED(SNAPS().at(0), 0, "PROGRAMS", 15, 0));
  EXPECT_EQ(TEXTAT(SNAPS().at(0), 32, 36, 6, 15, 0), "\x06 Zero");
}

TEST_F(GuideReaders, StartOnAProgramPageEndsWithTwoPlusItsDigit) {
  WRITETEXT("QBProgs.Txt", PROGRAMSFILE());
  // Entry 3: the page header *0 3 selects START.
  FEED(KEYS(HK_DOWN, 3) + KEYS(HK_ENTER) + KEYS(HK_ENTER));
  EXPECT_EXIT(QBG::DOPROGS(), ::testing::ExitedWithCode(5), "");
  // Entry 0 pages on to its second page, whose START starts program 0.
  FEED(KEYS(HK_ENTER) + KEYS(HK_ENTER) + KEYS(HK_ENTER));
  EXPECT_EXIT(QBG::DOPROGS(), ::testing::ExitedWithCode(2), "");
}

TEST_F(GuideReaders, AProgramPageWithoutALaunchDigitStartsNothing) {
  WRITETEXT("QBProgs.Txt", PROGRAMSFILE());
  // From entry 3's page, MORE pages on to the page whose header has no digit; START there.
  FEED(KEYS(HK_DOWN, 3) + KEYS(HK_ENTER) + KEYS(HK_RIGHT) + KEYS(HK_ENTER) + KEYS(HK_ENTER) +
       SNAP() + KEYS(HK_ESC));
  EXPECT_TRUE(RUNS([] { QBG::DOPROGS(); }));
  EXPECT_TRUE(CENTRED(SNAPS().at(0), 0, "PROGRAMS", 15, 0));
}

TEST_F(GuideReaders, LettersNeverStartAProgram) {
  WRITETEXT("QBLetter.Txt", GUIDEFILE("NEXT/EXIT/", 14, "1", {"0 \"Hello\"", "1 \"Bye\""},
                                      {"*0 0", "Hello there", "*0 1", "Bye now"}));
  FEED(SNAP() + KEYS(HK_DOWN) + KEYS(HK_ENTER) + SNAP() + KEYS(HK_RIGHT) + KEYS(HK_ENTER) + SNAP() +
       KEYS(HK_ENTER) + KEYS(HK_ESC) + SNAP() + KEYS(HK_ESC));
  EXPECT_TRUE(RUNS([] { QBG::DOLETTERS(); }));
  ASSERT_EQ(SNAPS().size(), 4u);
  EXPECT_TRUE(CENTRED(SNAPS()[0], 0, "LETTERS", 15, 0));
  EXPECT_TRUE(CENTRED(SNAPS()[0], 147, "Point to the letter you want to read.", 15, 0));
  EXPECT_EQ(TEXTAT(SNAPS()[0], 32, 54, 5, 14, 0), "\x07 Bye");
  EXPECT_EQ(ROW(SNAPS()[1], 0, 7, 15), "Bye now");
  EXPECT_TRUE(CENTRED(SNAPS()[2], 0, "LETTERS", 15, 0));
  // The first item of a letter's NEXT/EXIT/ menu pages on: entry 0 shows entry 1's page next.
  EXPECT_TRUE(CENTRED(SNAPS()[3], 0, "LETTERS", 15, 0));
}

} // namespace
