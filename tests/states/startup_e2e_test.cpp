// Start-up, the title, the introduction, the instructions, the main menu and the quit question,
// in both display modes.
#include "kivplay.h"
#include "testscreen.h"

#include <gtest/gtest.h>

namespace {

using namespace KIVPLAY;

TEST(KivStartup, TitleWaitsForEnterThenTheIntroductionLeadsToTheMainMenu) {
  PLAYED p = PLAY("snap title\nkey ESC\nkey a\nsnap stillTitle\nkey ENTER\nsnap intro\nkey ESC\n"
                  "snap main\n" +
                  QUIT);
  EXPECT_EQ(p.RUN.EXITCODE, 0) << p.RUN.STDERR;
  auto title = p.SNAP("title");
  EXPECT_TRUE(CENTRED(title, 70, "KIV:  A Database", 15));
  EXPECT_TRUE(CENTRED(title, 100, "\"Unionara\"", 15));
  EXPECT_TRUE(CENTRED(title, 192, "Press ENTER to continue.", 9));
  ASSERT_FALSE(title.empty());
  EXPECT_EQ(TESTSCREEN::DIFFERENCE(p.SNAP("stillTitle"), title), "");
  auto intro = p.SNAP("intro");
  EXPECT_TRUE(CENTRED(intro, 0, "Welcome to Unionara!", 15));
  EXPECT_EQ(TEXTAT(intro, 0, 18, 37, 10), "Unionara is a database of facts about");
  EXPECT_TRUE(CENTRED(intro, 179, "Press ENTER to continue or", 0));
  EXPECT_TRUE(CENTRED(intro, 188, "ESC to quit.", 0));
  auto main = p.SNAP("main");
  EXPECT_TRUE(CENTRED(main, 48, "Unionara Main Menu", 0));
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
    PLAYED p = PLAY(TOMAIN + "snap main\nkey ESC\nsnap ask\nkey x\nkey n\nsnap back\nkey ESC\n" +
                        "key y\n",
                    extra);
    EXPECT_EQ(p.RUN.EXITCODE, 0) << p.RUN.STDERR;
    EXPECT_TRUE(CENTRED(p.SNAP("ask"), 184, "Are you sure you want to quit? Y/N", 0, cga)) << cga;
    ASSERT_FALSE(p.SNAP("main").empty());
    EXPECT_EQ(TESTSCREEN::DIFFERENCE(p.SNAP("back"), p.SNAP("main")), "") << cga;
  }
}

TEST(KivStartup, InstructionsShowThreePagesAndEscapeEndsThemAtOnce) {
  PLAYED p = PLAY(TOMAIN +
                  "key DOWN\nkey DOWN\nkey ENTER\nsnap page1\nkey ENTER\nsnap page2\n"
                  "key ENTER\nsnap page3\nkey ENTER\nsnap main\nkey DOWN\nkey DOWN\n"
                  "key ENTER\nkey ENTER\nkey ESC\nsnap main2\n" +
                  QUIT);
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
    PLAYED p = PLAY(TOMAIN + TOSEARCH + "snap search\nkey ESC\nsnap main\n" + QUIT, extra);
    EXPECT_EQ(p.RUN.EXITCODE, 0) << p.RUN.STDERR;
    auto s = p.SNAP("search");
    EXPECT_TRUE(CENTRED(s, 4, "Number of Entries Found: 150", 0, cga)) << cga;
    EXPECT_TRUE(CENTRED(s, 58, " Search the Database ", 0, cga)) << cga;
    EXPECT_TRUE(CENTRED(p.SNAP("main"), 48, "Unionara Main Menu", 0, cga)) << cga;
  }
}

TEST(KivStartup, ThePuzzlesComeBackToTheDatabaseWithEveryCategoryCleared) {
  // The name, then ESC at the story's first page and Y to the database question.
  PLAYED p = PLAY(TOMAIN + "key DOWN\nkey ENTER\ntype A\nkey ENTER\nkey y\nkey ENTER\nkey ESC\n" +
                  "key y\nkey ENTER\nsnap after\nkey ESC\n" + QUIT);
  EXPECT_EQ(p.RUN.EXITCODE, 0) << p.RUN.STDERR;
  EXPECT_EQ(FOUNDCOUNT(p.SNAP("after")), 150);
}

} // namespace

namespace {

TEST(KivStartup, TheIntroductionWaitsForAFitDisk) {
  struct CASE {
    const char *FAULT, *MENDED, *LINE;
  } cases[] = {{"eject", "insert", "Please insert the Quillabee disk"},
               {"protect", "unprotect", "Please remove the write  "}};
  for (const CASE &c : cases) {
    PLAYED p = PLAY(std::string("disk ") + c.FAULT + "\nkey ENTER\nsnap message\nkey ENTER\n" +
                    "snap still\ndisk " + c.MENDED + "\nkey ENTER\nsnap intro\nkey ENTER\n" + QUIT);
    EXPECT_EQ(p.RUN.EXITCODE, 0) << p.RUN.STDERR;
    EXPECT_TRUE(CENTRED(p.SNAP("message"), 94, c.LINE, 0)) << c.FAULT;
    EXPECT_TRUE(CENTRED(p.SNAP("still"), 94, c.LINE, 0)) << c.FAULT;
    EXPECT_TRUE(CENTRED(p.SNAP("intro"), 0, "Welcome to Unionara!", 15)) << c.FAULT;
  }
}

} // namespace
