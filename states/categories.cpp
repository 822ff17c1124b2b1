// The category groups and the combined search. Each of seven groups holds at most one chosen
// subcategory; an eighth, with no menu, holds the word-search result or the entry picked from the
// list. An entry is found when every group lets it through.
#include "graphics/minigrx.h"
#include "states/kivad.h"
#include "suite/qbunit.h"

#include <string>

namespace KIV {

// Keeps one mask per group, a string with character N set to 1 where entry N passes and 0 where it
// does not, and finds entries by ANDing the masks. Choosing a subcategory rebuilds its group's
// mask from a static table, and clearing fills the mask with ones so the group no longer restricts
// anything. Menus change only masks and labels; the found list ELIST changes when CLEARLIST or one
// of the merges runs. Masks must be filled before a merge, so CLEARLIST has to come first. Masks
// count entries from 1, ELIST from 0.
PC::STR150 COMBSTR[GROUPS + 1];
PC::STR40 COMBCAT[GROUPS + 1];
bool ELIST[ENTRIES];

namespace {

// The member sets hold entry numbers (1-150) as unsigned bytes. A Location region holds state
// numbers k instead, each standing for the state's three entries k, k + 50 and k + 100.
constexpr uint8_t PACIFIC[] = {5, 37, 47};
// The seven region sets together hold each state from 1 to 50 exactly once, so each entry belongs
// to exactly one region. Moving a state means taking it out of one set and adding it to another.
constexpr uint8_t WEST[] = {3, 6, 12, 26, 28, 31, 44, 50};
constexpr uint8_t CENTRAL[] = {4, 15, 16, 23, 25, 27, 34, 36, 41};
constexpr uint8_t SOUTH[] = {1, 9, 10, 18, 24, 33, 40, 43, 46};
// Vermont (45) is a northeastern state.
constexpr uint8_t NORTHEAST[] = {7, 8, 19, 20, 21, 29, 30, 32, 38, 39, 45};
constexpr uint8_t EASTCENTRAL[] = {13, 14, 17, 22, 35, 42, 48, 49};
constexpr uint8_t NONCONTIGUOUS[] = {2, 11};

// Entry 31 lies outside the 51-100 range it is joined to, so it has to be added separately.
constexpr uint8_t CAPITALEXTRA[] = {31};
constexpr uint8_t NAMESEXTRA[] = {48};
constexpr uint8_t NATIVESEXTRA[] = {83};
// These five lie inside the range 1-50 and are taken out of it; with 83 added, "State natives"
// ends up with 50 - 5 + 1 = 46 entries.
constexpr uint8_t NATIVESEXCEPT[] = {9, 11, 26, 34, 41};
constexpr uint8_t SETTLERSEXCEPT[] = {48};

constexpr uint8_t WEATHER[] = {79, 102, 103, 111, 123, 126, 128, 129, 143};
constexpr uint8_t RESOURCES[] = {54, 102, 103, 127, 132, 138, 150};
constexpr uint8_t DIRECTIONS[] = {16, 102, 109, 111, 119, 121, 123};
constexpr uint8_t BORDERS[] = {106, 125, 142};
constexpr uint8_t NATURALFEATURES[] = {102, 103, 104, 105, 106, 110, 111, 112,
                                       114, 117, 129, 131, 137, 139, 144, 148};

constexpr uint8_t STRUCTURES[] = {101, 106, 107, 108, 113, 115, 118, 121, 124, 125, 126, 128, 129,
                                  130, 132, 133, 134, 135, 137, 140, 141, 144, 147, 149, 150};
constexpr uint8_t ACTIVITIES[] = {106, 112, 117, 122, 123, 124, 127,
                                  128, 131, 140, 142, 144, 146, 148};
constexpr uint8_t POSSESSIONS[] = {101, 107, 116, 119};
constexpr uint8_t PROFESSIONS[] = {46, 121, 128, 131, 132};
constexpr uint8_t MOSTBIGGEST[] = {35,  39,  101, 102, 103, 107, 108, 109, 110, 113, 115,
                                   116, 118, 119, 121, 122, 123, 127, 131, 133, 134, 135,
                                   136, 139, 142, 143, 144, 145, 146, 147, 148, 149, 150};
constexpr uint8_t COMMUNITIES[] = {9, 82, 103, 109, 127, 131, 134, 135, 143};
constexpr uint8_t FIRSTS[] = {7, 8, 9, 13, 17, 21, 28, 31, 32, 33, 34, 39, 40, 44, 50, 58, 99};

constexpr uint8_t POLITICIANS[] = {3,  4,  5,  6,  7,  10, 13, 15, 17, 19, 20, 21, 22,  24,  25,
                                   27, 29, 30, 32, 33, 35, 38, 40, 43, 45, 46, 96, 110, 141, 146};
constexpr uint8_t CELEBRITIES[] = {27, 44, 47, 49, 107, 115, 125};
constexpr uint8_t ARTISTS[] = {1,  5,  7,  8,   13,  14,  18,  19,  20,  23,  24,  25,
                               27, 28, 29, 30,  31,  35,  36,  37,  38,  39,  41,  42,
                               47, 48, 92, 109, 119, 120, 124, 128, 131, 132, 142, 145};
constexpr uint8_t SCIENTISTS[] = {5, 6, 14, 16, 20, 22, 25, 35, 48, 51, 75};
constexpr uint8_t BUSINESSPEOPLE[] = {8, 16, 22};
constexpr uint8_t SPORTSPEOPLE[] = {1, 4, 6, 10, 17, 20, 36, 37, 113, 130};
constexpr uint8_t HEROES[] = {2,  10, 12, 13, 15,  17,  26,  31,  36,  41, 42,
                              45, 48, 49, 50, 101, 103, 116, 119, 121, 127};

constexpr uint8_t MOMENTS[] = {2,  4,  5,  7,  8,  12, 13, 16, 17, 18,  20,  21,  23,
                               25, 26, 27, 28, 30, 31, 32, 33, 34, 36,  37,  38,  39,
                               40, 41, 43, 46, 47, 48, 50, 86, 98, 121, 138, 140, 148};
constexpr uint8_t WARS[] = {1,  3,  5,  6,  9,  10, 12, 13, 14, 16, 19, 20, 21, 22, 24,
                            26, 28, 29, 30, 31, 35, 40, 41, 42, 43, 44, 45, 46, 49};
constexpr uint8_t ANCIENT[] = {1, 2, 6, 11, 14, 15, 19, 28, 31, 37};
constexpr uint8_t ARTS[] = {23,  29,  38,  92,  109, 110, 116, 117,
                            118, 120, 125, 128, 132, 140, 142, 150};
constexpr uint8_t ORIGINAL13[] = {7, 8, 10, 20, 21, 29, 30, 32, 33, 38, 39, 40, 46};

constexpr uint8_t PARKS[] = {4,   9,   10,  11,  50,  84,  102, 103, 104, 105, 106, 108, 109,
                             110, 111, 112, 114, 117, 119, 120, 121, 122, 126, 129, 131, 132,
                             133, 134, 136, 137, 140, 141, 142, 143, 144, 145, 146, 148, 150};
constexpr uint8_t MANMADE[] = {6,   14,  15,  25,  34,  52,  101, 106, 118,
                               125, 126, 128, 131, 132, 141, 145, 147, 149};
constexpr uint8_t MUSEUMS[] = {36,  46,  82,  107, 108, 110, 114, 120, 121, 122,
                               123, 124, 129, 130, 139, 140, 146, 148, 149};
constexpr uint8_t INDUSTRIES[] = {41, 53, 54, 55, 57,  58,  59,  60,  61,  62,  63,  64, 65,
                                  66, 67, 69, 70, 71,  72,  73,  74,  75,  76,  77,  78, 80,
                                  81, 82, 83, 85, 86,  87,  88,  89,  90,  91,  93,  94, 95,
                                  96, 97, 98, 99, 100, 104, 105, 107, 124, 130, 135, 145};
constexpr uint8_t FESTIVALS[] = {18,  22,  104, 114, 117, 118, 123, 124, 125,
                                 130, 133, 135, 136, 137, 140, 142, 143, 145};
constexpr uint8_t SIGHTS[] = {39,  51,  101, 105, 107, 108, 109, 110, 113, 115, 116, 117, 118,
                              119, 120, 122, 125, 127, 128, 129, 130, 132, 133, 134, 135, 136,
                              137, 138, 139, 140, 141, 142, 145, 146, 147, 148, 149};
constexpr uint8_t SPORTS[] = {5,   56,  80,  95,  106, 110, 112, 113, 114, 115, 117, 120, 122,
                              123, 125, 128, 130, 132, 135, 136, 140, 144, 145, 148, 149};

// A subcategory's members: the entries of a stored set, or of a range by rule with a few more
// (SET) and a few taken out again (EXCEPT); for a region, SET holds whole states.
struct SUBCATEGORY {
  const char *LABEL;
  const uint8_t *SET = nullptr;
  int COUNT = 0;
  int FROM = 0, TO = 0;
  const uint8_t *EXCEPT = nullptr;
  int EXCEPTS = 0;
  bool STATES = false;
};

// N is deduced from the array, so COUNT follows the set when entries are added or removed.
template <int N> SUBCATEGORY STORED(const char *LABEL, const uint8_t (&SET)[N]) {
  return {LABEL, SET, N};
}
// Sets STATES, which makes CHOOSE expand each number into three entries instead of taking it as an
// entry itself.
template <int N> SUBCATEGORY REGION(const char *LABEL, const uint8_t (&SET)[N]) {
  return {LABEL, SET, N, 0, 0, nullptr, 0, true};
}
SUBCATEGORY RANGE(const char *LABEL, int FROM, int TO) {
  return {LABEL, nullptr, 0, FROM, TO};
}
template <int N>
SUBCATEGORY RANGEPLUS(const char *LABEL, int FROM, int TO, const uint8_t (&SET)[N]) {
  return {LABEL, SET, N, FROM, TO};
}
template <int N> SUBCATEGORY RANGEBUT(const char *LABEL, int FROM, int TO, const uint8_t (&EX)[N]) {
  return {LABEL, nullptr, 0, FROM, TO, EX, N};
}

constexpr int MAXSUB = 7;
// Only the first M elements of SUB are filled; the rest have a null LABEL, so loops must stop at M
// and not at MAXSUB.
struct GROUP {
  const char *TITLE;
  int M;
  SUBCATEGORY SUB[MAXSUB];
};

// Row G - 1 describes group G, and the order of a row's subcategories is their order in the menu.
// "State natives" is written out in full because it needs both an added set and an exception set,
// which no helper offers; its two counts must be kept in step with the arrays by hand.
const GROUP GROUPTABLE[7] = {
    {"Location",
     7,
     {REGION("Pacific", PACIFIC), REGION("West", WEST), REGION("Central", CENTRAL),
      REGION("South", SOUTH), REGION("Northeast", NORTHEAST), REGION("East Central", EASTCENTRAL),
      REGION("Noncontiguous", NONCONTIGUOUS)}},
    {"State Facts",
     6,
     {RANGE("Fauna (animals)", 51, 100),
      RANGE("Flora (plants)", 51, 100),
      RANGEPLUS("Capital city", 51, 100, CAPITALEXTRA),
      RANGE("Statistics", 51, 100),
      RANGEPLUS("State names", 51, 100, NAMESEXTRA),
      {"State natives", NATIVESEXTRA, 1, 1, 50, NATIVESEXCEPT, 5}}},
    {"Super States/Nature",
     5,
     {STORED("Weather", WEATHER), STORED("Resources", RESOURCES), STORED("Directions", DIRECTIONS),
      STORED("Borders", BORDERS), STORED("Natural features", NATURALFEATURES)}},
    {"Super States/People",
     7,
     {STORED("Structures", STRUCTURES), STORED("Activities", ACTIVITIES),
      STORED("Possessions", POSSESSIONS), STORED("Professions", PROFESSIONS),
      STORED("Most & Biggest", MOSTBIGGEST), STORED("Communities", COMMUNITIES),
      STORED("Firsts in History", FIRSTS)}},
    {"Look Who's Here",
     7,
     {STORED("Politicians/Military", POLITICIANS), STORED("Celebrities", CELEBRITIES),
      STORED("Artists/Musicians", ARTISTS), STORED("Scientists/Doctors", SCIENTISTS),
      STORED("Businesspeople", BUSINESSPEOPLE), STORED("Sportspeople", SPORTSPEOPLE),
      STORED("Heroes/Other", HEROES)}},
    {"State History",
     7,
     {STORED("Moments in history", MOMENTS), RANGEBUT("Original settlers", 1, 50, SETTLERSEXCEPT),
      STORED("Wars", WARS), STORED("Ancient history", ANCIENT), RANGE("Entrance to union", 1, 50),
      STORED("The arts", ARTS), STORED("Original 13 states", ORIGINAL13)}},
    {"It's All Here",
     7,
     {STORED("Parks/natural wonders", PARKS), STORED("Manmade wonders", MANMADE),
      STORED("Museums/cultural centers", MUSEUMS), STORED("Industries", INDUSTRIES),
      STORED("Annual events/festivals", FESTIVALS), STORED("Sights to see", SIGHTS),
      STORED("Sports", SPORTS)}},
};

// The mask must already have its full length of ENTRIES, since this overwrites one character and
// does not extend the string.
void PASS(int G, int N, char C) {
  if (N >= 1 && N <= ENTRIES) COMBSTR[G][N] = C;
}

// Group G lets the subcategory's members through and nothing else.
void CHOOSE(int G, const SUBCATEGORY &SUB) {
  COMBCAT[G] = SUB.LABEL;
  // Starting from all zeros drops the members of an earlier choice, so a new subcategory replaces
  // the old one rather than adding to it.
  ZEROCOMBSTR(G);
  // With FROM at 0 the test N >= 1 fails at once and the loop adds nothing.
  for (int N = SUB.FROM; N >= 1 && N <= SUB.TO; N++) PASS(G, N, 1);
  if (SUB.STATES) {
    // Pacific state 5 gives entries 5, 55 and 105. State 50 gives 150 as its last, which is still
    // within ENTRIES.
    for (int I = 0; I < SUB.COUNT; I++)
      for (int E = 0; E < 3; E++) PASS(G, SUB.SET[I] + 50 * E, 1);
  } else {
    SETSTR(G, SUB.SET, SUB.COUNT);
  }
  // Exceptions come last so that they win over both the range and the set.
  for (int I = 0; I < SUB.EXCEPTS; I++) PASS(G, SUB.EXCEPT[I], 0);
}

// S is 0-free only after a real choice: 1 to M picks a subcategory, M + 1 clears the group, and
// anything below 1 leaves the group's mask and label as they were.
void GROUPMENU(int G) {
  const GROUP &GR = GROUPTABLE[G - 1];
  MINIGRX::SETCOLOR(0, 0);
  MINIGRX::BAR(0, 32, 319, 170);
  REDRAWNUMFOUND();
  QBUNIT::MTEXT[0] = GR.TITLE;
  for (int I = 0; I < GR.M; I++) QBUNIT::MTEXT[I + 1] = GR.SUB[I].LABEL;
  QBUNIT::MTEXT[GR.M + 1] = "Clear Category";
  QBUNIT::MENU(160, 40, GR.M + 1, std::string_view(&KESC, 1), KEY, S, true, false);
  if (S < 1) return;
  if (S <= GR.M)
    CHOOSE(G, GR.SUB[S - 1]);
  else
    CLEARCOMBSTR(G);
}

} // namespace

// All ones make the group neutral in a merge, while the empty label tells CHOOSECATS that nothing
// is chosen.
void CLEARCOMBSTR(int G) {
  COMBCAT[G] = "";
  COMBSTR[G] = std::string(ENTRIES, char(1));
}

// Leaves the group letting nothing through, and does not touch its label. Used as the base to
// which members are then added.
void ZEROCOMBSTR(int G) {
  COMBSTR[G] = std::string(ENTRIES, char(0));
}

// Codes outside 1-150 name no entry and are passed over.
void SETSTR(int G, const uint8_t *SET, int COUNT) {
  for (int I = 0; I < COUNT; I++) PASS(G, SET[I], 1);
}

// Returns the whole search to its open state, with every entry listed and no group restricting.
void CLEARLIST() {
  for (int I = 0; I < ENTRIES; I++) ELIST[I] = true;
  for (int G = 1; G <= GROUPS; G++) {
    COMBCAT[G] = "";
    CLEARCOMBSTR(G);
  }
}

namespace {

// Rewrites ELIST from groups 1 to LASTGROUP and returns how many entries passed. With Pacific and
// "Natural features" chosen and the other groups open, only 105 and 137 are in both masks, so the
// result is 2. With no group restricting, it is ENTRIES.
int MERGE(int LASTGROUP) {
  int COUNT = 0;
  for (int N = 1; N <= ENTRIES; N++) {
    bool FOUND = true;
    for (int G = 1; G <= LASTGROUP; G++)
      if (COMBSTR[G][N] != 1) FOUND = false;
    // N counts from 1 as the masks do, so entry 1 goes to ELIST[0].
    ELIST[N - 1] = FOUND;
    COUNT += FOUND;
  }
  return COUNT;
}

} // namespace

int NUME() {
  return MERGE(GROUPS);
}

// Leaves the eighth group out, so ELIST shows what the category menus alone let through. It
// overwrites the result of an earlier NUME, and the count is dropped.
void MERGE7() {
  MERGE(7);
}

// This and the six functions after it fix the group number, giving CHOOSECATS parameterless
// functions it can call from a table.
void DOLOCATION() {
  GROUPMENU(1);
}
void DOFACTS() {
  GROUPMENU(2);
}
void DONATURE() {
  GROUPMENU(3);
}
void DOPEOPLE() {
  GROUPMENU(4);
}
void DOLOOK() {
  GROUPMENU(5);
}
void DOHISTORY() {
  GROUPMENU(6);
}
void DOALLHERE() {
  GROUPMENU(7);
}

// A label that would make the menu wider than the screen loses words from its end.
void CHOOSECATS() {
  // The order must match GROUPTABLE, because the menu's row number picks both the title and the
  // function.
  static void (*const MENUS[7])() = {DOLOCATION, DOFACTS,   DONATURE, DOPEOPLE,
                                     DOLOOK,     DOHISTORY, DOALLHERE};
  // Labels are rebuilt on each pass, so a choice just made in a submenu shows on return. Leaving a
  // submenu comes back here; only leaving this menu ends the loop.
  for (;;) {
    MINIGRX::SETCOLOR(0, 0);
    MINIGRX::BAR(0, 32, 319, 170);
    REDRAWNUMFOUND();
    QBUNIT::MTEXT[0] = "Choose Categories";
    for (int I = 1; I <= 7; I++) {
      PC::STR80 LABEL = GROUPTABLE[I - 1].TITLE;
      if (!COMBCAT[I].empty()) {
        LABEL = PC::CONCAT(LABEL, ": ", COMBCAT[I]);
        if (LABEL.length() > 37) {
          // Characters go from the end until the label is shorter than 37 and ends in a blank or
          // slash. "It's All Here: Museums/cultural centers" has 39 characters, is cut back to the
          // blank at 32, and becomes "It's All Here: Museums/cultural". Indexing counts from 1, so
          // LABEL[LABEL.length()] is the last character.
          while (LABEL.length() > 0 &&
                 ((LABEL[LABEL.length()] != ' ' && LABEL[LABEL.length()] != '/') ||
                  LABEL.length() >= 37))
            PC::DELETE(LABEL, LABEL.length(), 1);
          // Removes the blank or slash at which the loop stopped.
          PC::DELETE(LABEL, LABEL.length(), 1);
        }
      }
      QBUNIT::MTEXT[I] = LABEL;
    }
    QBUNIT::MENU(160, 40, 7, std::string_view(&KESC, 1), KEY, S, true, false);
    if (S < 1) return;
    MENUS[S - 1]();
  }
}

} // namespace KIV
