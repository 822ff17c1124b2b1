// What the screen reading says when a program waits, on a small screen drawn with MINIGRX in both
// modes: reading order, texts drawn over or cleared before the wait, texts already read, and a
// text shown in other colours where it stood as the choice.
#include "graphics/minigrx.h"
#include "runtime/host.h"
#include "runtime/speechhost.h"
#include "testscreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace MINIGRX;
using PC::HOST::SPEECHNOW;

namespace {

// The utterances as "kind: text".
std::vector<std::string> HEARD() {
  std::vector<std::string> out;
  for (const PC::HOST::UTTERANCE &u : SPEECHNOW())
    out.push_back(std::string(PC::HOST::SPEECHKINDNAME(u.KIND)) + ": " + u.TEXT);
  return out;
}

using LINES = std::vector<std::string>;

class SpeechReading : public ::testing::TestWithParam<int> {
protected:
  void SetUp() override {
    RESETCGATRANSFER();
    SETMODE(GetParam());
    std::vector<uint8_t> f = TESTSCREEN::TESTFONT();
    std::copy(f.begin(), f.end(), FONT);
    PC::HOST::SPEECHRESET();
    PC::HOST::OPT.SPEAK = true;
    SETCOLOR(15, 0);
  }
};
INSTANTIATE_TEST_SUITE_P(Modes, SpeechReading, ::testing::Values(EGAMODE, CGAMODE),
                         [](const ::testing::TestParamInfo<int> &i) {
                           return i.param == EGAMODE ? "EGA" : "CGA";
                         });

TEST_P(SpeechReading, TopToBottomThenLeftToRightOneUtteranceALine) {
  PRINT(0, 100, "last line");
  PRINT(160, 10, "and right");
  PRINT(0, 10, "first, left");
  PRINT(40, 50, "\x07 middle \x06");
  // A text a character at a time reads as one word.
  const char *typed = "Hello";
  for (int i = 0; i < 5; i++) PRINT(8 * i, 150, std::string(1, typed[i]));
  EXPECT_EQ(HEARD(), (LINES{"screen: first, left and right", "screen: middle", "screen: last line",
                            "screen: Hello"}));
}

TEST_P(SpeechReading, TextsOverwrittenBeforeTheWaitAreNotRead) {
  PRINT(0, 20, "cleared away");
  PRINT(0, 40, "Press ENTER to go on");
  PRINT(0, 60, "standing");
  PRINT(0, 80, "half covered");
  SETCOLOR(0, 0);
  BAR(0, 20, 319, 27);
  SETCOLOR(15, 0);
  PRINT(0, 40, "Press ESC to stop   ");
  SETCOLOR(4, 0);
  BAR(0, 80, 30, 83);
  // Drawn in the colour of its ground, a text clears what it covers and says nothing.
  PRINT(0, 100, "a text to go");
  SETCOLOR(0, 0);
  PRINT(0, 100, "a text to go");
  // A short text over the middle of a longer one: the rest of it still stands.
  SETCOLOR(15, 0);
  PRINT(0, 120, "Score: 10 points");
  PRINT(56, 120, "25");
  EXPECT_EQ(HEARD(),
            (LINES{"screen: Press ESC to stop", "screen: standing", "screen: Score: 25 points"}));
  PRINT(56, 120, "30");
  EXPECT_EQ(HEARD(), LINES{"screen: 30"});
}

TEST_P(SpeechReading, WhatWasReadIsNotReadAgainUnlessItWasGoneAndDrawnAnew) {
  PRINT(0, 0, "Title");
  PRINT(0, 20, "Question one");
  EXPECT_EQ(HEARD(), (LINES{"screen: Title", "screen: Question one"}));
  // The same text drawn again over itself is not new; one in a line once cleared is.
  PRINT(0, 0, "Title");
  SETCOLOR(0, 0);
  BAR(0, 20, 319, 27);
  EXPECT_EQ(HEARD(), LINES{});
  SETCOLOR(15, 0);
  PRINT(0, 20, "Question one");
  PRINT(0, 30, "Question two");
  EXPECT_EQ(HEARD(), (LINES{"screen: Question one", "screen: Question two"}));
  // Covered by a box and uncovered again: what it hid still stands, read before.
  std::vector<uint8_t> saved(32002);
  FGETIMAGE(0, 0, 319, 30, saved.data());
  SETCOLOR(7, 0);
  BAR(0, 0, 319, 30);
  EXPECT_EQ(HEARD(), LINES{});
  FPUTIMAGE(0, 0, saved.data(), 0);
  EXPECT_EQ(HEARD(), LINES{});
  // A screen cleared and drawn anew, a text in other colours where the same stood: new, no choice.
  SETCOLOR(15, 0);
  CLS();
  SETCOLOR(14, 0);
  PRINT(0, 20, "Question one");
  EXPECT_EQ(HEARD(), LINES{"screen: Question one"});
}

TEST_P(SpeechReading, AnInvertedItemIsTheChoiceAndAMoveReadsOnlyTheNewOne) {
  SETCOLOR(0, 15);
  PRINT(104, 72, "Use the Mouse?");
  PRINT(148, 82, "Yes");
  PRINT(148, 92, "No ");
  XBAR(40, 81, 280, 90);
  EXPECT_EQ(HEARD(), (LINES{"screen: Use the Mouse?", "screen: Yes", "screen: No", "choice: Yes"}));
  XBAR(40, 81, 280, 90);
  XBAR(40, 91, 280, 100);
  EXPECT_EQ(HEARD(), LINES{"choice: No"});
  EXPECT_EQ(HEARD(), LINES{});
  XBAR(40, 91, 280, 100);
  XBAR(40, 81, 280, 90);
  EXPECT_EQ(HEARD(), LINES{"choice: Yes"});
}

TEST_P(SpeechReading, AnItemRedrawnInOtherColoursIsTheChoice) {
  SETCOLOR(7, 0);
  PRINT(40, 20, "\x07 Programs");
  PRINT(40, 40, "\x07 Letters");
  SETCOLOR(14, 0);
  PRINT(40, 20, "\x06 Programs");
  EXPECT_EQ(HEARD(), (LINES{"screen: Programs", "screen: Letters", "choice: Programs"}));
  SETCOLOR(7, 0);
  PRINT(40, 20, "\x07 Programs");
  SETCOLOR(14, 0);
  PRINT(40, 40, "\x06 Letters");
  EXPECT_EQ(HEARD(), LINES{"choice: Letters"});
  // With only its mark drawn otherwise, in the same colours.
  SETCOLOR(7, 0);
  PRINT(40, 40, "\x07 Letters");
  PRINT(40, 20, "\x06 Programs");
  EXPECT_EQ(HEARD(), LINES{"choice: Programs"});
}

TEST_P(SpeechReading, AnArrowBeforeAnItemPointsAtTheChoice) {
  PRINT(24, 75, "Instructions");
  PRINT(24, 95, "The Case of the Missing Meteorite");
  SETCOLOR(12, 0);
  PRINT(8, 75, "\x1a");
  EXPECT_EQ(HEARD(), (LINES{"screen: Instructions", "screen: The Case of the Missing Meteorite",
                            "choice: Instructions"}));
  SETCOLOR(0, 0);
  BAR(8, 75, 15, 103);
  SETCOLOR(12, 0);
  PRINT(8, 95, "\x1a");
  EXPECT_EQ(HEARD(), LINES{"choice: The Case of the Missing Meteorite"});
}

} // namespace
