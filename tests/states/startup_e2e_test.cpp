// Start-up, the title, the introduction, the instructions, the main menu and the quit question,
// in both display modes.
#include "kivplay.h"
#include "testscreen.h"

#include <gtest/gtest.h>

namespace {

using namespace KIVPLAY;

// The script presses ESC and a letter on the title before ENTER, so two equal title snapshots show
// that neither key leaves it. On the introduction ESC leads on to the main menu, where QUIT then
// starts.
TEST(KivStartup, TitleWaitsForEnterThenTheIntroductionLeadsToTheMainMenu) {
  PLAYED p = PLAY(R"(
    snap title
    key ESC
    key a
    snap stillTitle
    key ENTER
    snap intro
    key ESC
    snap main
  )" + QUIT);
  EXPECT_EQ(p.RUN.EXITCODE, 0) << p.RUN.STDERR;
  auto title = p.SNAP("title");
  EXPECT_TRUE(CENTRED(title, 70, "KIV:  A Database", 15));
  EXPECT_TRUE(CENTRED(title, 100, "\"Unionara\"", 15));
  EXPECT_TRUE(CENTRED(title, 192, "Press ENTER to continue.", 9));
  // A missing snapshot ends the test here, so the comparison below has a real picture behind it.
  ASSERT_FALSE(title.empty());
  EXPECT_EQ(TESTSCREEN::DIFFERENCE(p.SNAP("stillTitle"), title), "");
  auto intro = p.SNAP("intro");
  EXPECT_TRUE(CENTRED(intro, 0, "Welcome to Unionara!", 15));
  EXPECT_EQ(TEXTAT(intro, 0, 18, 37, 10), "Unionara is a database of facts about");
  EXPECT_TRUE(CENTRED(intro, 179, "Press ENTER to continue or", 0));
  EXPECT_TRUE(CENTRED(intro, 188, "ESC to quit.", 0));
  auto main = p.SNAP("main");
  EXPECT_TRUE(CENTRED(main, 48, "Unionara Main Menu", 0));
  // The menu's rows lie ten pixels apart, at 66, 76 and 86. The chosen row is looked for in colour
  // 15 and the others in 0, so a bar on the wrong item fails here.
  EXPECT_TRUE(CENTRED(main, 66, "Search the Database", 15)); // under the highlight
  EXPECT_TRUE(CENTRED(main, 76, "Solve Unionara Puzzles", 0));
  EXPECT_TRUE(CENTRED(main, 86, "Instructions", 0));
  EXPECT_EQ(TEXTAT(main, 8, 179, 36, 0), "Use the arrows to choose, then press");
  EXPECT_EQ(TEXTAT(main, 8, 188, 26, 0), "ENTER.  Press ESC to quit.");
}

TEST(KivStartup, QuitQuestionYesEndsWithZeroNoPutsTheMenuBack) {
  for (bool cga : {false, true}) {
    std::vector<std::string> extra;
    if (cga) extra.push_back("--display=cga");
    // QUIT is not appended: the script's own last ESC and y must end the program, so exit code 0
    // belongs to the answer Y. The x before n is neither answer.
    PLAYED p = PLAY(TOMAIN + R"(
      snap main
      key ESC
      snap ask
      key x
      key n
      snap back
      key ESC
      key y
    )",
                    extra);
    EXPECT_EQ(p.RUN.EXITCODE, 0) << p.RUN.STDERR;
    EXPECT_TRUE(CENTRED(p.SNAP("ask"), 184, "Are you sure you want to quit? Y/N", 0, cga)) << cga;
    ASSERT_FALSE(p.SNAP("main").empty());
    // The question at row 184 lies across the menu's two prompt lines at 179 and 188, so an equal
    // picture shows that N restores what was drawn over.
    EXPECT_EQ(TESTSCREEN::DIFFERENCE(p.SNAP("back"), p.SNAP("main")), "") << cga;
  }
}

// Two DOWNs take the bar from the first item to the third. The first pass turns the pages with
// ENTER, the second leaves page two with ESC, and both must land on the main menu.
TEST(KivStartup, InstructionsShowThreePagesAndEscapeEndsThemAtOnce) {
  PLAYED p = PLAY(TOMAIN + R"(
    key DOWN
    key DOWN
    key ENTER
    snap page1
    key ENTER
    snap page2
    key ENTER
    snap page3
    key ENTER
    snap main
    key DOWN
    key DOWN
    key ENTER
    key ENTER
    key ESC
    snap main2
  )" + QUIT);
  EXPECT_EQ(p.RUN.EXITCODE, 0) << p.RUN.STDERR;
  EXPECT_TRUE(CENTRED(p.SNAP("page1"), 0, "How to Use Unionara  (1 of 3)", 15));
  EXPECT_TRUE(CENTRED(p.SNAP("page2"), 0, "Categories and Searching  (2 of 3)", 15));
  EXPECT_TRUE(CENTRED(p.SNAP("page3"), 0, "Lists, Printing, Puzzles  (3 of 3)", 15));
  // The prompt is drawn with the first page only and stays.
  EXPECT_TRUE(CENTRED(p.SNAP("page3"), 179, "Press ENTER to continue or", 0));
  EXPECT_TRUE(CENTRED(p.SNAP("main"), 48, "Unionara Main Menu", 0));
  EXPECT_TRUE(CENTRED(p.SNAP("main2"), 48, "Unionara Main Menu", 0));
}

TEST(KivStartup, SearchMenuShowsTheCountAndEscapeGoesBackToTheMainMenu) {
  for (bool cga : {false, true}) {
    std::vector<std::string> extra;
    if (cga) extra.push_back("--display=cga");
    PLAYED p = PLAY(TOMAIN + TOSEARCH + R"(
      snap search
      key ESC
      snap main
    )" + QUIT,
                    extra);
    EXPECT_EQ(p.RUN.EXITCODE, 0) << p.RUN.STDERR;
    auto s = p.SNAP("search");
    // With no category chosen the whole database counts: six entry files of 25 entries make 150.
    EXPECT_TRUE(CENTRED(s, 4, "Number of Entries Found: 150", 0, cga)) << cga;
    EXPECT_TRUE(CENTRED(s, 58, " Search the Database ", 0, cga)) << cga;
    EXPECT_TRUE(CENTRED(p.SNAP("main"), 48, "Unionara Main Menu", 0, cga)) << cga;
  }
}

TEST(KivStartup, ThePuzzlesComeBackToTheDatabaseWithEveryCategoryCleared) {
  // The name, then ESC at the story's first page and Y to the database question.
  PLAYED p = PLAY(TOMAIN + R"(
    key DOWN
    key ENTER
    type A
    key ENTER
    key y
    key ENTER
    key ESC
    key y
    key ENTER
    snap after
    key ESC
  )" + QUIT);
  EXPECT_EQ(p.RUN.EXITCODE, 0) << p.RUN.STDERR;
  // The count stands on the search menu, so the puzzles return there and not to the main menu.
  // That is why the script needs one more ESC before QUIT.
  EXPECT_EQ(FOUNDCOUNT(p.SNAP("after")), 150);
}

} // namespace

namespace {

TEST(KivStartup, TheIntroductionWaitsForAFitDisk) {
  struct CASE {
    // FAULT and MENDED complete the script's "disk" commands. The two blanks ending the second
    // LINE belong to it: they make 25 characters, as long as "protection from the disk.", and the
    // length decides where centred text starts.
    const char *FAULT, *MENDED, *LINE;
  } cases[] = {{"eject", "insert", "Please insert the Quillabee disk"},
               {"protect", "unprotect", "Please remove the write  "}};
  for (const CASE &c : cases) {
    std::string script = std::string("disk ") + c.FAULT + R"(
      key ENTER
      snap message
      key ENTER
      snap still
    )";
    // Mending the disk does not close the message by itself; the ENTER after it makes the program
    // try again.
    script += std::string("disk ") + c.MENDED + R"(
      key ENTER
      snap intro
      key ENTER
    )";
    PLAYED p = PLAY(script + QUIT);
    EXPECT_EQ(p.RUN.EXITCODE, 0) << p.RUN.STDERR;
    EXPECT_TRUE(CENTRED(p.SNAP("message"), 94, c.LINE, 0)) << c.FAULT;
    EXPECT_TRUE(CENTRED(p.SNAP("still"), 94, c.LINE, 0)) << c.FAULT;
    EXPECT_TRUE(CENTRED(p.SNAP("intro"), 0, "Welcome to Unionara!", 15)) << c.FAULT;
  }
}

} // namespace
