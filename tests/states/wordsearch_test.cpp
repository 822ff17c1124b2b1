// The word search over entry files of its own: phrases across a line break, letter case, matches
// inside words and on header lines, the line past a file's end, an empty search, ESC, and a second
// search over what the categories let through.
#include "kivtest.h"

#include <map>

namespace {

using namespace KIVTEST;

class KivWordSearch : public KIVFIXTURE {
protected:
  std::string FOLDER() const override { return "kiv-words"; }
  void SetUp() override {
    KIVFIXTURE::SetUp();
    ENTRIES({});
  }

  // The six entry files, entry n holding "*k", a heading and one line "Entry text." unless BODIES
  // gives its lines; FILLER more lines after the last entry of the file of each entry listed.
  static void ENTRIES(const std::map<int, std::vector<std::string>> &bodies,
                      const std::map<int, int> &filler = {}) {
    static const char *files[6] = {"KIVPast1.TXT", "KIVPast2.TXT", "KIVPres1.TXT",
                                   "KIVPres2.TXT", "KIVFun1.TXT",  "KIVFun2.TXT"};
    for (int f = 0; f < 6; f++) {
      std::vector<std::string> lines;
      for (int n = 25 * f + 1; n <= 25 * f + 25; n++) {
        lines.push_back("*" + std::to_string((n - 1) % 50 + 1));
        lines.push_back(">Heading");
        auto b = bodies.find(n);
        if (b == bodies.end())
          lines.push_back("Entry text.");
        else
          lines.insert(lines.end(), b->second.begin(), b->second.end());
        auto fl = filler.find(n);
        if (fl != filler.end())
          for (int i = 0; i < fl->second; i++) lines.push_back("filler");
      }
      WRITETEXT(files[f], lines);
    }
    KIV::CURTEXT = "";
  }

  // Types TEXT and ENTER, then confirms the count; the found entries.
  static std::vector<int> SEARCH(const std::string &text) {
    FEED(TYPE(text) + KEYS(HK_ENTER) + SNAP() + KEYS(HK_ENTER));
    EXPECT_TRUE(RUNS(KIV::WORDSEARCH));
    return FOUND();
  }
};

TEST_F(KivWordSearch, PhrasesAreFoundInAnyCaseAndAcrossALineBreak) {
  ENTRIES({{3, {"The Mardi", "Gras parade"}}, {60, {"a MARDI GRAS ball"}}, {70, {"mardi  gras"}}});
  EXPECT_EQ(SEARCH("mardi gras"), std::vector<int>({3, 60}));
  auto s = SNAPS()[0];
  EXPECT_EQ(TEXTAT(s, 0, 110, 23, 7, 0), "Looking for: MARDI GRAS");
  EXPECT_EQ(TEXTAT(s, 0, 130, 26, 15, 0), "Number of Entries Found: 2");
  EXPECT_EQ(TEXTAT(s, 8, 77, 10, 15, 1), "MARDI GRAS");
}

TEST_F(KivWordSearch, ShortTextsMatchInsideWordsAndDigitsMatchHeaderLines) {
  ENTRIES({{10, {"Cottonwood trees"}}});
  EXPECT_EQ(SEARCH("TON"), std::vector<int>({10}));
  // "*12" heads entry 12 and follows entry 11; "*12" of the present file heads entry 62.
  std::vector<int> f = SEARCH("12");
  EXPECT_EQ(f, std::vector<int>({11, 12, 61, 62, 111, 112}));
}

TEST_F(KivWordSearch, AnEmptySearchFindsNothingAndEscapeKeepsTheLastResult) {
  ENTRIES({{7, {"Only here: QUILL"}}});
  EXPECT_EQ(SEARCH("QUILL"), std::vector<int>({7}));
  FEED(TYPE("ENTRY") + KEYS(HK_ESC));
  ASSERT_TRUE(RUNS(KIV::WORDSEARCH));
  EXPECT_EQ(FOUND(), std::vector<int>({7}));
  EXPECT_EQ(SEARCH(""), std::vector<int>());
}

TEST_F(KivWordSearch, ASecondSearchLooksAtWhatTheCategoriesLetThroughNotAtTheFirstResult) {
  ENTRIES({{5, {"gold rush"}}, {37, {"gold and silver"}}, {20, {"gold coast"}}});
  EXPECT_EQ(SEARCH("RUSH"), std::vector<int>({5}));
  FEED(KEYS(HK_ENTER)); // Location: Pacific
  ASSERT_TRUE(RUNS(KIV::DOLOCATION));
  EXPECT_EQ(SEARCH("GOLD"), std::vector<int>({5, 37}));
}

TEST_F(KivWordSearch, TheLastLineOfAFileIsSearchedAloneNotWithALineOfAnEarlierFile) {
  // The first file is longer; its line just past the end of the second file reads "BETA".
  ENTRIES({{50, {"ends with ALPHA"}}}, {{25, 200}});
  KIV::LOADTEXT("KIVPast2.TXT");
  const int shortend = KIV::NUMLINES + 1;
  KIV::LOADTEXT("KIVPast1.TXT");
  ASSERT_GT(KIV::NUMLINES, shortend);
  // Put BETA where the stale line would be and search across the end of KIVPast2.
  std::vector<std::string> first;
  for (int i = 0; i <= KIV::NUMLINES; i++) first.push_back(KIV::TLINES[i].str());
  first[size_t(shortend)] = "BETA";
  WRITETEXT("KIVPast1.TXT", first);
  KIV::CURTEXT = "";
  EXPECT_EQ(SEARCH("ALPHA BETA"), std::vector<int>());
  EXPECT_EQ(SEARCH("ALPHA"), std::vector<int>({50}));
}

} // namespace
