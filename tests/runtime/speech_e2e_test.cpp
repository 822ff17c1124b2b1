// The screen read aloud, checked through the speech log of headless runs of the programs from the
// disk: what each program's pupil hears, when, and that speech changes nothing the program shows
// or sounds.
#include "harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct HEARD {
  double T = 0;
  std::string KIND, TEXT;
};

struct SPOKEN {
  HARNESS::RUN RUN;
  std::vector<HEARD> LOG;
  // The utterances as "kind: text", from the first one of TEXT on (all without it).
  std::vector<std::string> FROM(const std::string &text = "") const {
    std::vector<std::string> out;
    for (const HEARD &h : LOG)
      if (!out.empty() || text.empty() || h.TEXT == text) out.push_back(h.KIND + ": " + h.TEXT);
    return out;
  }
  // The first utterance of TEXT; T is -1 when there is none.
  HEARD FIND(const std::string &text) const {
    for (const HEARD &h : LOG)
      if (h.TEXT == text) return h;
    return {-1, "", ""};
  }
  bool SAYS(const std::string &part) const {
    return std::any_of(LOG.begin(), LOG.end(),
                       [&](const HEARD &h) { return h.TEXT.find(part) != std::string::npos; });
  }
};

std::vector<HEARD> READLOG(const std::string &path) {
  std::vector<HEARD> log;
  std::istringstream in(HARNESS::READFILE(path));
  std::string line;
  while (std::getline(in, line)) {
    HEARD h;
    std::istringstream l(line);
    l >> h.T >> h.KIND;
    std::getline(l, h.TEXT);
    if (!h.TEXT.empty() && h.TEXT[0] == ' ') h.TEXT.erase(0, 1);
    log.push_back(h);
  }
  return log;
}

SPOKEN SPEAK(const std::string &program, const std::string &script,
             std::vector<std::string> extra = {}) {
  extra.push_back("--speak");
  extra.push_back("--speech-log=speech.log");
  SPOKEN s{HARNESS::RUNPROGRAM(program, script, extra), {}};
  s.LOG = READLOG(s.RUN.DIR + "/speech.log");
  return s;
}

using LINES = std::vector<std::string>;

// The first n of LINES.
LINES FIRST(const LINES &lines, size_t n) {
  return LINES(lines.begin(), lines.begin() + long(std::min(n, lines.size())));
}

TEST(SpeechLog, TheGuidesMouseQuestionThenYesAsTheChoiceAndDownSaysNo) {
  SPOKEN s = SPEAK("qbg", R"(
    wait 3000
    key DOWN
  )",
                   {"--mouse=yes"});
  EXPECT_EQ(s.FROM(), (LINES{"screen: Use the Mouse?", "screen: Yes", "screen: No",
                             "screen: Use the arrow keys to choose, then press",
                             "screen: ENTER. Select YES to use the Mouse",
                             "screen: or NO to use the keyboard.", "choice: Yes", "choice: No"}));
  // The question is read once the title picture's time is over and the program waits.
  EXPECT_GE(s.FIND("Use the Mouse?").T, 2500);
}

TEST(SpeechLog, TheGuidesZonesAreNamedAsTheHandEntersThemByKeysAndByMouse) {
  // Up from the start at (0, 160) through the tutorial's and the computer's zones to the programs.
  SPOKEN keys = SPEAK("qbg", R"(
    key RIGHT x7
    key UP x34
    key DOWN x2
  )");
  EXPECT_EQ(FIRST(keys.FROM("Type ? for Help."), 4),
            (LINES{"screen: Type ? for Help.", "zone: Hand Tutorial", "zone: Computer Stuff",
                   "zone: Programs"}));
  EXPECT_EQ(keys.FROM("Type ? for Help.").size(), 4u);
  SPOKEN mouse = SPEAK("qbg", R"(
    key ENTER
    mouse 200 30
    mouse 210 32
    mouse 20 180
    mouse 240 95
    mouse 200 30
  )",
                       {"--mouse=yes"});
  EXPECT_EQ(mouse.FROM("zone: Letters").size(), 0u);
  LINES zones;
  for (const HEARD &h : mouse.LOG)
    if (h.KIND == "zone") zones.push_back(h.TEXT);
  EXPECT_EQ(zones, (LINES{"Letters", "Leave", "Letters"}));
}

TEST(SpeechLog, AStatesEntryIsReadTopToBottom) {
  SPOKEN s = SPEAK("kiv", R"(
    key ENTER
    key ENTER
    key ENTER
    key DOWN
    key ENTER
  )");
  EXPECT_EQ(FIRST(s.FROM("Entry number 1 of 150"), 5),
            (LINES{"screen: Entry number 1 of 150", "screen: Alabama: The Past",
                   "screen: People have lived in Alabama for",
                   "screen: thousands of years. Early hunters camped",
                   "screen: in Russell Cave, and about 800 years ago"}));
  EXPECT_EQ(s.FROM("Entry number 1 of 150").back(), "screen: ESC to quit.");
}

TEST(SpeechLog, AWordTypedIntoTheWordSearchIsSpokenACharacterAtATime) {
  SPOKEN s = SPEAK("kiv", R"(
    key ENTER
    key ENTER
    key ENTER
    key DOWN x2
    key ENTER
    type go ld
  )");
  EXPECT_EQ(s.FROM("Type the word(s) you want to find and"),
            (LINES{"screen: Type the word(s) you want to find and",
                   "screen: press ENTER, or type ESC to exit.", "typed: G", "typed: O",
                   "typed: space", "typed: L", "typed: D"}));
}

TEST(SpeechLog, AnAdventureRoomIsReadOnceTheManCanMoveInIt) {
  SPOKEN s = SPEAK("arux", R"(
    key ENTER
    type N
    key ENTER
    type TOM
    key ENTER
    type Y
    key ENTER
    type N
    key ENTER
    key ENTER
    key ENTER
    key ENTER
    key ENTER
    key W
    wait 6000
    snap next
  )");
  HEARD first = s.FIND("You wake up with a yawn. The store is");
  HEARD next = s.FIND("RADIO AND TV. Televisions of every");
  ASSERT_GE(first.T, 0);
  ASSERT_GE(next.T, 0);
  // The man walks for a while between the two rooms; the next room's text comes whole, once.
  EXPECT_GT(next.T, first.T + 1000);
  LINES room = FIRST(s.FROM("RADIO AND TV. Televisions of every"), 8);
  EXPECT_EQ(room.back(), "screen: Press ENTER to continue or ESC to quit.");
  for (const HEARD &h : s.LOG) {
    if (h.TEXT.find("RADIO AND TV") != std::string::npos) {
      EXPECT_EQ(h.T, next.T);
    }
  }
}

TEST(SpeechLog, F11SaysTheScreenAgainAndShiftF11SwitchesTheSpeechOffAndOn) {
  const std::string script = R"(
    wait 3000
    key DOWN
    key F11
    key SHIFT+F11
    key UP
    key SHIFT+F11
    key ENTER
    snap guide
  )";
  SPOKEN s = SPEAK("qbg", script, {"--mouse=yes"});
  const LINES screen = {"screen: Use the Mouse?",
                        "screen: Yes",
                        "screen: No",
                        "screen: Use the arrow keys to choose, then press",
                        "screen: ENTER. Select YES to use the Mouse",
                        "screen: or NO to use the keyboard."};
  LINES want = screen;
  want.push_back("choice: Yes");
  want.push_back("choice: No");
  // F11: the whole screen and the choice; nothing while the speech is off; switched on, the
  // screen as it is then.
  want.insert(want.end(), screen.begin(), screen.end());
  want.push_back("choice: No");
  want.insert(want.end(), screen.begin(), screen.end());
  want.push_back("choice: Yes");
  EXPECT_EQ(FIRST(s.FROM(), want.size()), want);
  EXPECT_EQ(s.FROM().at(want.size()), "screen: Point to what you want to do.");
  // The program saw none of the three keys: Yes was taken, as without them.
  HARNESS::RUN plain = HARNESS::RUNPROGRAM(
      "qbg", "wait 3000\nkey DOWN\nkey UP\nkey ENTER\nsnap guide\n", {"--mouse=yes"});
  EXPECT_TRUE(plain.SNAP("guide") == s.RUN.SNAP("guide"));
  EXPECT_FALSE(plain.SNAP("guide").empty());
}

TEST(SpeechLog, InATextEntryF11SaysWhatStandsInTheFieldAndAgainTheScreen) {
  SPOKEN s = SPEAK("kiv", R"(
    key ENTER
    key ENTER
    key ENTER
    key DOWN x2
    key ENTER
    type go
    key F11
    key F11
    key BACKSPACE
    wait 200
    key F11
    key BACKSPACE
    type g
  )");
  // The second F11 reads the whole screen, what stands in the field in its place. The erased
  // letter goes at the cursor's next step; typed again at once, it is said again.
  EXPECT_EQ(s.FROM("GO"),
            (LINES{"typed: GO", "screen: Word Search", "screen: GO",
                   "screen: Type the word(s) you want to find and",
                   "screen: press ENTER, or type ESC to exit.", "typed: G", "typed: G"}));
}

TEST(SpeechLog, WhatIsTypedWhileTheSpeechIsOffIsNotSaidWhenItComesOn) {
  SPOKEN s = SPEAK("kiv", R"(
    key ENTER
    key ENTER
    key ENTER
    key DOWN x2
    key ENTER
    key SHIFT+F11
    type go
    key SHIFT+F11
  )");
  for (const HEARD &h : s.LOG) EXPECT_NE(h.KIND, "typed") << h.TEXT;
  EXPECT_EQ(FIRST(s.FROM("GO"), 1), LINES{"screen: GO"});
}

// The mystery's title, no sound, its story item, the name SAM, the story's pages, the questions.
const std::string TOQUESTION = R"(
  key ENTER
  key N
  key DOWN
  key ENTER
  type SAM
  key ENTER
  key Y
  key Q
  wait 4000
)";

TEST(SpeechLog, AMysteryQuestionIsReadOnceItIsTypedOutWhole) {
  SPOKEN s = SPEAK("vs", TOQUESTION + "key B\nwait 10000\nsnap next\n");
  HEARD q = s.FIND("When was the meteorite taken?");
  ASSERT_GE(q.T, 0);
  EXPECT_EQ(s.FIND("QUESTION #1").T, q.T);
  EXPECT_EQ(s.FIND("C after 6 pm").T, q.T);
  // Nothing of it before: the typing is not read a letter at a time.
  for (const HEARD &h : s.LOG) {
    if (h.T < q.T) {
      EXPECT_EQ(std::string("When was").find(h.TEXT), std::string::npos) << h.TEXT;
    }
  }
  EXPECT_GE(s.FIND("QUESTION #2").T, q.T);
}

TEST(SpeechLog, TheFocusPuzzlesPictureIsNeverDescribed) {
  SPOKEN s = SPEAK("mk", R"(
    key ENTER
    key ENTER
    key ENTER
    key ENTER
    key RIGHT x3
    type japan
    key ENTER
  )");
  HEARD asked = s.FIND("In Which Country Can You Find This?");
  HEARD typed = s.FIND("J");
  ASSERT_GE(asked.T, 0);
  EXPECT_EQ(typed.KIND, "typed");
  // Between the question and the answer nothing is said of the picture as it sharpens.
  for (const HEARD &h : s.LOG)
    if (h.T > asked.T && h.T < typed.T) ADD_FAILURE() << h.T << " " << h.KIND << " " << h.TEXT;
  for (const char *w : {"Japan", "JAPAN", "agoda"})
    for (const HEARD &h : s.LOG) {
      if (h.T < typed.T) {
        EXPECT_EQ(h.TEXT.find(w), std::string::npos) << h.TEXT;
      }
    }
  EXPECT_TRUE(s.SAYS("CONGRATULATIONS! YOU SOLVED THE PUZZLE!"));
}

// Every snapshot the script takes, as bytes.
std::vector<std::vector<uint8_t>> SNAPS(const HARNESS::RUN &r, int n) {
  std::vector<std::vector<uint8_t>> s;
  for (int i = 0; i < n; i++) s.push_back(r.SNAP("s" + std::to_string(i)));
  s.push_back(r.SNAP("final"));
  return s;
}

TEST(SpeechLog, SpeechOffWritesNothingAndSpeechOnChangesNothingTheProgramShowsOrSounds) {
  struct CASE {
    const char *PROGRAM;
    std::string SCRIPT;
    std::vector<std::string> EXTRA;
  };
  const CASE cases[] = {
      {"qbg",
       "wait 3000\nsnap s0\nkey DOWN\nsnap s1\nkey ENTER\nkey UP x20\nsnap s2\n"
       "key ENTER\nsnap s3\n",
       {"--mouse=yes"}},
      {"vs",
       "key ENTER\nkey Y\nsnap s0\nkey DOWN\nkey ENTER\ntype SAM\nkey ENTER\nsnap s1\nkey Y\n"
       "key Q\nwait 4000\nsnap s2\nkey A\nwait 4000\nsnap s3\n",
       {}},
      {"kiv",
       "key ENTER\nsnap s0\nkey ENTER\nkey ENTER\nsnap s1\nkey DOWN x2\nkey ENTER\ntype go\n"
       "snap s2\nkey ENTER\nsnap s3\n",
       {}},
      {"arux",
       "key ENTER\ntype N\nkey ENTER\nsnap s0\ntype TOM\nkey ENTER\ntype Y\nkey ENTER\ntype N\n"
       "key ENTER\nkey ENTER\nkey ENTER\nkey ENTER\nsnap s1\nkey ENTER\nsnap s2\nkey W\n"
       "wait 3000\nsnap s3\n",
       {}},
      {"mk",
       "key ENTER\nsnap s0\nkey ENTER\nkey ENTER\nsnap s1\nkey ENTER\nkey RIGHT\nsnap s2\n"
       "type japan\nkey ENTER\nsnap s3\n",
       {}},
  };
  for (const CASE &c : cases) {
    std::vector<std::string> off = c.EXTRA, on = c.EXTRA;
    off.push_back("--speech-log=speech.log");
    on.push_back("--speak");
    on.push_back("--speech-log=speech.log");
    HARNESS::RUN quiet = HARNESS::RUNPROGRAM(c.PROGRAM, c.SCRIPT, off);
    HARNESS::RUN spoken = HARNESS::RUNPROGRAM(c.PROGRAM, c.SCRIPT, on);
    EXPECT_EQ(HARNESS::READFILE(quiet.DIR + "/speech.log"), "") << c.PROGRAM;
    EXPECT_NE(HARNESS::READFILE(spoken.DIR + "/speech.log"), "") << c.PROGRAM;
    EXPECT_EQ(quiet.EXITCODE, spoken.EXITCODE) << c.PROGRAM;
    EXPECT_EQ(quiet.SOUNDLOG(), spoken.SOUNDLOG()) << c.PROGRAM;
    std::vector<std::vector<uint8_t>> a = SNAPS(quiet, 4), b = SNAPS(spoken, 4);
    for (size_t i = 0; i < a.size(); i++) {
      EXPECT_FALSE(a[i].empty()) << c.PROGRAM << " " << i;
      EXPECT_TRUE(a[i] == b[i]) << c.PROGRAM << " snapshot " << i;
    }
  }
}

} // namespace
