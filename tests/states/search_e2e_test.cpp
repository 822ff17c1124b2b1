// The search menu's screens on the disk's own entries: the combined search's counts, the refusals
// when nothing is found, looking at entries, the word search and the list with its paging, in both
// display modes where the screens differ.
#include "kivplay.h"
#include "testscreen.h"

#include <gtest/gtest.h>

namespace {

using namespace KIVPLAY;

std::string KEYS(const std::string &key, int n) {
  return n > 0 ? "key " + key + " x" + std::to_string(n) + "\n" : "";
}

// In the search menu: item I of it.
std::string ITEM(int i) {
  return KEYS("DOWN", i - 1) + "key ENTER\n";
}
// From the search menu: subcategory SUB of group G chosen, back in the search menu.
std::string CATEGORY(int g, int sub) {
  return ITEM(1) + ITEM(g) + ITEM(sub) + "key ESC\n";
}
const std::string CLEAR = ITEM(6);
const std::string OUT = "key ESC\n" + QUIT;

TEST(KivSearch, CountsCombineOverTheGroupsOnTheDisksEntries) {
  PLAYED p = PLAY(TOMAIN + TOSEARCH + CATEGORY(1, 5) + "snap northeast\n" + CATEGORY(6, 7) +
                  "snap with13\n" + ITEM(1) + ITEM(1) + "snap cleared\n" + ITEM(8) + "key ESC\n" +
                  "snap alone13\n" + CLEAR + "snap all\n" + OUT);
  EXPECT_EQ(p.RUN.EXITCODE, 0) << p.RUN.STDERR;
  EXPECT_EQ(FOUNDCOUNT(p.SNAP("northeast")), 33);
  // The northeastern original states' past entries: CT DE MD MA NH NJ NY PA RI.
  EXPECT_EQ(FOUNDCOUNT(p.SNAP("with13")), 9);
  // "Clear Category" in Location, reached through its menu's last item.
  EXPECT_TRUE(CENTRED(p.SNAP("cleared"), 48, "Location", 0));
  EXPECT_EQ(FOUNDCOUNT(p.SNAP("alone13")), 13);
  EXPECT_EQ(FOUNDCOUNT(p.SNAP("all")), 150);
}

TEST(KivSearch, NothingFoundRefusesReadingListingAndPrinting) {
  for (bool cga : {false, true}) {
    std::vector<std::string> extra;
    if (cga) extra.push_back("--display=cga");
    std::string script = TOMAIN + TOSEARCH + CATEGORY(1, 1) + CATEGORY(6, 7) + "snap none\n";
    script += ITEM(2) + R"(
      snap look
      key ESC
      key ENTER
    )";
    script += ITEM(4) + R"(
      snap list
      key ENTER
    )";
    script += ITEM(5) + R"(
      snap print
      key ENTER
    )";
    script += ITEM(1) + R"(
      snap cats
      key ESC
    )";
    PLAYED p = PLAY(script + OUT, extra);
    EXPECT_EQ(p.RUN.EXITCODE, 0) << p.RUN.STDERR;
    EXPECT_EQ(FOUNDCOUNT(p.SNAP("none")), 0) << cga;
    for (const char *s : {"look", "list", "print"}) {
      EXPECT_TRUE(CENTRED(p.SNAP(s), 179, "No entries were found.", 0, cga)) << s << cga;
      EXPECT_TRUE(CENTRED(p.SNAP(s), 188, "Press ENTER to continue.", 0, cga)) << s << cga;
    }
    // Choose Categories is always allowed.
    EXPECT_TRUE(CENTRED(p.SNAP("cats"), 48, "Choose Categories", 0, cga)) << cga;
  }
}

TEST(KivSearch, LookAtEntriesShowsTheFoundEntriesInRisingOrderWithTheCounter) {
  // Pacific: California, Oregon and Washington, three entries each.
  std::string script = TOMAIN + TOSEARCH + CATEGORY(1, 1) + ITEM(2) + R"(
    snap e1
    key ENTER
    snap e2
    key ENTER
    key ENTER
    snap e4
    key ESC
    snap back
  )";
  script += ITEM(2) + KEYS("ENTER", 9) + "snap done\n";
  PLAYED p = PLAY(script + OUT);
  EXPECT_EQ(p.RUN.EXITCODE, 0) << p.RUN.STDERR;
  auto e1 = p.SNAP("e1");
  EXPECT_TRUE(CENTRED(e1, 4, "Entry number 1 of 9", 0));
  EXPECT_TRUE(CENTRED(e1, 20, "California: The Past", 15));
  EXPECT_EQ(TEXTAT(e1, 0, 28, 16, 10), "The Chumash, Miw");
  EXPECT_TRUE(CENTRED(e1, 179, "Press ENTER to continue or", 0));
  EXPECT_TRUE(CENTRED(p.SNAP("e2"), 4, "Entry number 2 of 9", 0));
  EXPECT_TRUE(CENTRED(p.SNAP("e2"), 20, "Oregon: The Past", 15));
  EXPECT_TRUE(CENTRED(p.SNAP("e4"), 20, "California: The Present", 15));
  EXPECT_EQ(FOUNDCOUNT(p.SNAP("back")), 9);
  EXPECT_TRUE(CENTRED(p.SNAP("done"), 58, " Search the Database ", 0));
}

TEST(KivSearch, WordSearchNarrowsTheFoundListAndCombinesWithTheCategories) {
  for (bool cga : {false, true}) {
    std::vector<std::string> extra;
    if (cga) extra.push_back("--display=cga");
    std::string script = TOMAIN + TOSEARCH + ITEM(3) + R"(
      type mardi gras
      snap typed
      key ENTER
      snap result
      key ENTER
      snap found
    )";
    script += CATEGORY(1, 1) + "snap pacific\n";
    script += ITEM(3) + R"(
      type gold
      key ENTER
      snap gold
      key ENTER
    )";
    script += ITEM(2) + R"(
      snap first
      key ESC
    )";
    PLAYED p = PLAY(script + OUT, extra);
    EXPECT_EQ(p.RUN.EXITCODE, 0) << p.RUN.STDERR;
    auto typed = p.SNAP("typed");
    EXPECT_TRUE(CENTRED(typed, 0, "Word Search", cga ? 3 : 15, cga)) << cga;
    EXPECT_EQ(TEXTAT(typed, 8, 77, 10, cga ? 3 : 15), "MARDI GRAS") << cga;
    EXPECT_EQ(TEXTAT(typed, 8, 179, 37, 0), "Type the word(s) you want to find and") << cga;
    auto result = p.SNAP("result");
    EXPECT_EQ(TEXTAT(result, 0, 110, 23, cga ? 2 : 7), "Looking for: MARDI GRAS") << cga;
    // Louisiana's past and fun-fact entries speak of Mardi Gras.
    EXPECT_EQ(TEXTAT(result, 0, 130, 26, cga ? 3 : 15), "Number of Entries Found: 2") << cga;
    EXPECT_EQ(FOUNDCOUNT(p.SNAP("found")), 2) << cga;
    // Louisiana is in the South, not the Pacific.
    EXPECT_EQ(FOUNDCOUNT(p.SNAP("pacific")), 0) << cga;
    // A new search looks at the Pacific's nine entries again: California's past, present and fun
    // facts, and Washington's willow goldfinch.
    EXPECT_EQ(TEXTAT(p.SNAP("gold"), 0, 130, 26, cga ? 3 : 15), "Number of Entries Found: 4")
        << cga;
    EXPECT_TRUE(CENTRED(p.SNAP("first"), 20, "California: The Past", cga ? 3 : 15, cga)) << cga;
  }
}

// The text of menu row I (1-based) of a menu with its top at Y: highlighted or not.
std::string ROW(const std::vector<uint8_t> &snap, int top, int i, const std::string &want) {
  int y = top + 16 + 10 * i;
  for (int fg : {0, 15})
    if (CENTRED(snap, y, want, fg)) return want;
  return TEXTAT(snap, 0, y, 40, 0);
}

TEST(KivSearch, TenTitlesMakeOneMenuAndElevenAPagedOne) {
  // Sportspeople: ten entries.
  PLAYED p = PLAY(TOMAIN + TOSEARCH + CATEGORY(5, 6) + ITEM(4) + R"(
    snap ten
    key UP
    key DOWN x12
    snap tenlast
    key ESC
    snap esc
  )" + OUT);
  EXPECT_EQ(p.RUN.EXITCODE, 0) << p.RUN.STDERR;
  auto ten = p.SNAP("ten");
  EXPECT_TRUE(CENTRED(ten, 38, "List of Entries", 0)); // top row 75 - 5 x 9 = 30
  EXPECT_EQ(ROW(ten, 30, 1, "Alabama: Past"), "Alabama: Past");
  EXPECT_EQ(ROW(ten, 30, 10, "New Jersey: Fun Facts"), "New Jersey: Fun Facts");
  EXPECT_EQ(TEXTAT(ten, 8, 179, 34, 0), "Use the arrow keys to choose, then");
  // The bar stops on the last row.
  EXPECT_TRUE(CENTRED(p.SNAP("tenlast"), 30 + 16 + 100, "New Jersey: Fun Facts", 15));
  EXPECT_EQ(FOUNDCOUNT(p.SNAP("esc")), 10);

  // Scientists/Doctors: eleven entries.
  const char *titles[11] = {"California: Past", "Colorado: Past",   "Indiana: Past",
                            "Kansas: Past",     "Maryland: Past",   "Michigan: Past",
                            "Missouri: Past",   "Ohio: Past",       "West Virginia: Past",
                            "Alabama: Present", "Missouri: Present"};
  p = PLAY(TOMAIN + TOSEARCH + CATEGORY(5, 4) + ITEM(4) + R"(
    snap p1
    key PGDN
    snap p2
    key PGDN
    snap p3
    key PGUP
    snap p4
    key UP
    snap p5
    key DOWN x9
    key DOWN
    snap p6
    key DOWN
    key ENTER
    snap read
    key ENTER
    snap back
  )" + OUT);
  EXPECT_EQ(p.RUN.EXITCODE, 0) << p.RUN.STDERR;
  auto p1 = p.SNAP("p1");
  EXPECT_TRUE(CENTRED(p1, 36, "     List of Entries     ", 0));
  for (int i = 0; i < 10; i++) EXPECT_EQ(ROW(p1, 28, i + 1, titles[i]), titles[i]);
  EXPECT_EQ(TEXTAT(p1, 8, 179, 37, 0), "Use arrows to choose, then ENTER. Use");
  EXPECT_EQ(TEXTAT(p1, 8, 188, 37, 0), "PgUp/PgDn for more. Type ESC to exit.");
  auto p2 = p.SNAP("p2");
  EXPECT_EQ(ROW(p2, 28, 1, titles[9]), titles[9]);
  EXPECT_EQ(ROW(p2, 28, 2, titles[10]), titles[10]);
  EXPECT_EQ(TEXTAT(p2, 56, 28 + 16 + 30, 20, 0), std::string(20, ' '));
  auto p3 = p.SNAP("p3");
  EXPECT_EQ(ROW(p3, 28, 1, titles[10]), titles[10]);
  auto p4 = p.SNAP("p4");
  for (int i = 0; i < 10; i++) EXPECT_EQ(ROW(p4, 28, i + 1, titles[i + 1]), titles[i + 1]);
  // Up on the first row pages back to the first page.
  auto p5 = p.SNAP("p5");
  EXPECT_EQ(ROW(p5, 28, 1, titles[0]), titles[0]);
  // Down on the last row pages on.
  EXPECT_EQ(ROW(p.SNAP("p6"), 28, 1, titles[9]), titles[9]);
  // The second row of that page is the eleventh title: its entry is read, without the counter.
  auto read = p.SNAP("read");
  EXPECT_TRUE(CENTRED(read, 20, "Missouri: The Present", 15));
  int lit = 0;
  for (int y = 0; y < 20; y++)
    for (int x = 0; x < 320; x++) lit += TESTSCREEN::PIXEL(read, x, y) != 0;
  EXPECT_EQ(lit, 0);
  EXPECT_EQ(FOUNDCOUNT(p.SNAP("back")), 11);
}

} // namespace
