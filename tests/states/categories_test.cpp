// The category groups and the combined search: every subcategory's member count and its menu, a
// choice replacing the group's earlier one, "Clear Category", the intersection over the groups,
// and the labels of the group menu.
#include "kivtest.h"

#include "suite/qbunit.h"

#include <algorithm>

namespace {

using namespace KIVTEST;

class KivCategories : public KIVFIXTURE {};

void (*const GROUPMENUS[7])() = {KIV::DOLOCATION, KIV::DOFACTS,   KIV::DONATURE, KIV::DOPEOPLE,
                                 KIV::DOLOOK,     KIV::DOHISTORY, KIV::DOALLHERE};

// Item I (1-based) of group G's menu chosen with the arrow keys.
void CHOOSE(int g, int item) {
  FEED(KEYS(HK_DOWN, item - 1) + KEYS(HK_ENTER));
  ASSERT_TRUE(RUNS(GROUPMENUS[g - 1]));
}

struct SUB {
  int G;
  const char *LABEL;
  int COUNT;
};

// The counts of the groups' tables; Vermont's three entries make the Northeast 33.
const SUB SUBS[] = {
    {1, "Pacific", 9},
    {1, "West", 24},
    {1, "Central", 27},
    {1, "South", 27},
    {1, "Northeast", 33},
    {1, "East Central", 24},
    {1, "Noncontiguous", 6},
    {2, "Fauna (animals)", 50},
    {2, "Flora (plants)", 50},
    {2, "Capital city", 51},
    {2, "Statistics", 50},
    {2, "State names", 51},
    {2, "State natives", 46},
    {3, "Weather", 9},
    {3, "Resources", 7},
    {3, "Directions", 7},
    {3, "Borders", 3},
    {3, "Natural features", 16},
    {4, "Structures", 25},
    {4, "Activities", 14},
    {4, "Possessions", 4},
    {4, "Professions", 5},
    {4, "Most & Biggest", 33},
    {4, "Communities", 9},
    {4, "Firsts in History", 17},
    {5, "Politicians/Military", 30},
    {5, "Celebrities", 7},
    {5, "Artists/Musicians", 36},
    {5, "Scientists/Doctors", 11},
    {5, "Businesspeople", 3},
    {5, "Sportspeople", 10},
    {5, "Heroes/Other", 21},
    {6, "Moments in history", 39},
    {6, "Original settlers", 49},
    {6, "Wars", 29},
    {6, "Ancient history", 10},
    {6, "Entrance to union", 50},
    {6, "The arts", 16},
    {6, "Original 13 states", 13},
    {7, "Parks/natural wonders", 39},
    {7, "Manmade wonders", 18},
    {7, "Museums/cultural centers", 19},
    {7, "Industries", 51},
    {7, "Annual events/festivals", 18},
    {7, "Sights to see", 37},
    {7, "Sports", 25},
};

TEST_F(KivCategories, EverySubcategoryAloneFindsItsMembersAndClearCategoryDropsIt) {
  int item = 0, group = 0;
  for (const SUB &s : SUBS) {
    if (s.G != group) {
      group = s.G;
      item = 0;
    }
    item++;
    KIV::CLEARLIST();
    CHOOSE(s.G, item);
    EXPECT_EQ(KIV::COMBCAT[s.G].str(), s.LABEL);
    EXPECT_EQ(KIV::NUME(), s.COUNT) << s.LABEL;
    EXPECT_EQ(QBUNIT::MTEXT[item].str(), s.LABEL);
  }
  // "Clear Category" is the item after the last subcategory.
  CHOOSE(7, 8);
  EXPECT_EQ(KIV::NUME(), 150);
  EXPECT_TRUE(KIV::COMBCAT[7].empty());
}

TEST_F(KivCategories, RulesAndRegionsNameTheRightEntries) {
  CHOOSE(1, 5); // Northeast: Vermont is state 45
  std::vector<int> f = FOUND();
  for (int e : {45, 95, 145, 7, 57, 107}) EXPECT_NE(std::find(f.begin(), f.end(), e), f.end()) << e;
  KIV::CLEARLIST();
  CHOOSE(2, 6); // State natives
  f = FOUND();
  for (int e : {9, 11, 26, 34, 41, 51}) EXPECT_EQ(std::find(f.begin(), f.end(), e), f.end()) << e;
  for (int e : {1, 50, 83}) EXPECT_NE(std::find(f.begin(), f.end(), e), f.end()) << e;
  KIV::CLEARLIST();
  CHOOSE(2, 3); // Capital city: the present entries and Santa Fe's past
  f = FOUND();
  EXPECT_EQ(f.front(), 31);
  EXPECT_EQ(f[1], 51);
  EXPECT_EQ(f.back(), 100);
}

TEST_F(KivCategories, GroupsCombineAndAChoiceReplacesTheGroupsLastOne) {
  CHOOSE(1, 1); // Pacific
  CHOOSE(1, 2); // then West: West alone
  EXPECT_EQ(KIV::NUME(), 24);
  EXPECT_EQ(KIV::COMBCAT[1].str(), "West");
  CHOOSE(1, 1);
  CHOOSE(6, 7); // Pacific and Original 13 states have nothing in common
  EXPECT_EQ(KIV::NUME(), 0);
  CHOOSE(6, 3); // Pacific and Wars: California's past
  EXPECT_EQ(FOUND(), std::vector<int>({5}));
  // ESC leaves a group as it was; clearing one group keeps the others.
  FEED(KEYS(HK_DOWN) + KEYS(HK_ESC));
  ASSERT_TRUE(RUNS(KIV::DOHISTORY));
  EXPECT_EQ(KIV::COMBCAT[6].str(), "Wars");
  KIV::ZEROCOMBSTR(8);
  KIV::COMBSTR[8][37] = 1;
  KIV::COMBSTR[8][5] = 1;
  CHOOSE(6, 8);
  EXPECT_EQ(FOUND(), std::vector<int>({5, 37}));
  KIV::CLEARLIST();
  EXPECT_EQ(KIV::NUME(), 150);
}

TEST_F(KivCategories, MemberCodesOutsideTheEntriesAreIgnored) {
  KIV::ZEROCOMBSTR(3);
  const uint8_t set[] = {0, 1, 150, 151, 200, 255};
  KIV::SETSTR(3, set, 6);
  EXPECT_EQ(FOUND(), std::vector<int>({1, 150}));
  EXPECT_EQ(KIV::COMBSTR[3].length(), 150);
}

TEST_F(KivCategories, LabelsLongerThanTheScreenLoseTheirLastWords) {
  CHOOSE(3, 5); // Super States/Nature: Natural features, 37 characters
  CHOOSE(7, 3); // It's All Here: Museums/cultural centers, 39
  CHOOSE(5, 1); // Look Who's Here: Politicians/Military, 37
  FEED(SNAP() + KEYS(HK_ESC));
  ASSERT_TRUE(RUNS(KIV::CHOOSECATS));
  EXPECT_EQ(QBUNIT::MTEXT[1].str(), "Location");
  EXPECT_EQ(QBUNIT::MTEXT[3].str(), "Super States/Nature: Natural features");
  EXPECT_EQ(QBUNIT::MTEXT[5].str(), "Look Who's Here: Politicians/Military");
  EXPECT_EQ(QBUNIT::MTEXT[7].str(), "It's All Here: Museums/cultural");
  // The count in the top bar is drawn with the menu.
  EXPECT_EQ(TEXTAT(SNAPS()[0], 48, 4, 28, 0), "Number of Entries Found: 1  "); // entry 110
}

} // namespace
