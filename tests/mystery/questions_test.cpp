// The question screen: the questions in order with their pauses, the answer list, the keys, the
// six judged together, changing an answer, the final question and leaving and coming back.
#include "vstest.h"

#include <cmath>

namespace {

using namespace VSTEST;
using namespace ZPLIRKO;

// Each test starts with the case open and the question screen next. It queues events with FEED,
// lets DOQUEST run until it is left, then checks the snapshots, the answers and the screen asked
// for in NEXT.
class VsQuestions : public VSFIXTURE {
protected:
  void SetUp() override {
    VSFIXTURE::SetUp();
    STARTCASE();
    NEXT = QUEST;
  }
};

// The screen once the program has typed what it types in answer to the event before: questions,
// verdicts and boxes come a character every 39 ms.
EVENTS TYPED() {
  // 4000 ms covers the longest single text here: question 1 takes 66 characters x 39 ms = 2574 ms,
  // and a later question with its 1500 ms pause takes 1500 + 38 x 39 = 2982 ms.
  return FEEDHOST::WAIT(4000) + SNAP();
}

// The characters of question Q's four lines in the fixture case.
int TYPED(int q) {
  // The three terms are the lengths of the box lines the tests expect: the first line differs by
  // question, then "A  first   B  second" is 20 and "C  third" is 8. So q = 0 gives 66, q = 6
  // gives 46 and the others 38.
  return (q == 0 ? 38 : q == 6 ? 18 : 10) + 20 + 8;
}

bool TAB(const SCREENSHOT &s, const std::string &title) {
  return CENTRED(s, 2, title, 0, 15);
}

bool ANSWERROW(const SCREENSHOT &s, int q, const std::string &statement) {
  // Rows are 9 pixels apart from y = 89, and the final question's row stands one row further down:
  // q = 5 is at 134, q = 6 at 89 + 54 + 9 = 152. The number is q + 1, because q counts from 0.
  int y = 89 + 9 * q + (q == 6 ? 9 : 0);
  return TEXTAT(s, 0, y, 2, 15) == std::to_string(q + 1) + ">" && ROWIS(s, 16, y, statement, 10);
}

// A message row inside the frame, which ends at x = 312.
bool BOXROW(const SCREENSHOT &s, int x, int y, const std::string &text) {
  // From x = 16 there are 37 cells, from x = 8 there are 38. The text is padded with spaces to
  // that width, so a leftover from a longer message fails the check. The text must not be longer
  // than the cells, since the padding is an unsigned difference.
  int cells = (312 - x) / 8;
  return TEXTAT(s, x, y, cells, 15) == text + std::string(size_t(cells) - text.size(), ' ');
}

// A line of the question box, which holds 38 cells from x = 8.
bool BOXLINE(const SCREENSHOT &s, int y, const std::string &text) {
  // Padded like BOXROW, to a fixed 38 cells; the text may fill them all, as the first line of
  // question 1 does, but not exceed them.
  return TEXTAT(s, 8, y, 38, 10) == text + std::string(38 - text.size(), ' ');
}

TEST_F(VsQuestions, AQuestionIsTypedIntoTheBoxWithItsPromptsUnderTheList) {
  // The whole session is queued before DOQUEST starts: wait and snapshot first, then the ESC that
  // makes it return with NEXT set to INTRO.
  FEED(TYPED() + KEYS(HK_ESC));
  EXPECT_TRUE(RUNS(DOQUEST));
  EXPECT_EQ(NEXT, INTRO);
  const SCREENSHOT &s = SNAPS().at(0);
  EXPECT_TRUE(TAB(s, "QUESTION  #1"));
  EXPECT_TRUE(BOXLINE(s, 12, "Question 1, the longest line of them a"));
  EXPECT_TRUE(BOXLINE(s, 21, "A  first   B  second"));
  EXPECT_TRUE(BOXLINE(s, 30, "C  third"));
  EXPECT_TRUE(ROWIS(s, 0, 182, "Type A, B or C.", 15));
  EXPECT_TRUE(ROWIS(s, 0, 192, "Prompt two of question 1.", 15));
  // No heading before the first answer; the rows of the list are numbered.
  EXPECT_TRUE(ROWIS(s, 0, 62, "", 15));
  for (int q = 0; q < 7; q++) EXPECT_TRUE(ANSWERROW(s, q, "")) << q;
  // The frame: grey between two dark grey outlines.
  EXPECT_EQ(PIXEL(s, 4, 30), 7);
  EXPECT_EQ(PIXEL(s, 3, 30), 8);
  EXPECT_EQ(PIXEL(s, 5, 30), 8);
}

// The first answer brings the heading, 1500 ms later the list and 1500 ms after that the next
// question; later answers only the second pause. Each character takes 39 ms.
TEST_F(VsQuestions, PausesAfterTheFirstAndLaterAnswers) {
  // The callback notes the time of each poll. While the program types or pauses it does not poll,
  // so its busy time shows up as a gap between two neighbouring entries.
  std::vector<double> polls;
  // The snapshot once the third question is typed.
  FEED(KEYS('A') + KEYS('A') + FEEDHOST::WAIT(1500 + 39 * TYPED(2)) + SNAP() + KEYS(HK_ESC),
       [&](double t) { polls.push_back(t); });
  EXPECT_TRUE(RUNS(DOQUEST));
  std::vector<double> gaps;
  // Steps over 100 ms are the program's own busy time; shorter ones are ordinary polling while it
  // waits for a key. One such gap is expected after each of the two answers.
  for (size_t i = 1; i < polls.size(); i++)
    if (polls[i] - polls[i - 1] > 100) gaps.push_back(polls[i] - polls[i - 1]);
  ASSERT_EQ(gaps.size(), 2u);
  // 3000 + 39 x 38 = 4482 ms: both pauses and then question 2. The next gap lacks the heading's
  // pause, so it is 1500 + 1482 = 2982 ms.
  EXPECT_NEAR(gaps[0], 3000 + 39 * TYPED(1), 1.0);
  EXPECT_NEAR(gaps[1], 1500 + 39 * TYPED(2), 1.0);
  const SCREENSHOT &s = SNAPS().at(0);
  EXPECT_TRUE(ROWIS(s, 0, 62, "Detective SAM", 15));
  EXPECT_TRUE(ROWIS(s, 0, 71, "believes that:", 15));
  EXPECT_TRUE(ANSWERROW(s, 0, "Q1 answer A"));
  EXPECT_TRUE(ANSWERROW(s, 1, "Q2 answer A"));
  EXPECT_TRUE(TAB(s, "QUESTION  #3"));
  EXPECT_FALSE(FQ);
}

TEST_F(VsQuestions, OnlyAnswerKeysAnswerAndLowerCaseWorks) {
  // F7 sends the scan code of A.
  FEED(KEYS('x') + KEYS('D') + KEYS('1') + KEYS(HK_F1 + 6) + KEYS(HK_DOWN) + KEYS('c') + TYPED() +
       KEYS(HK_ESC));
  EXPECT_TRUE(RUNS(DOQUEST));
  // Answers are stored as 0, 1 and 2 for A, B and C, with -1 for a question not answered. Had one
  // of the earlier keys counted as an answer, 'c' would have landed on question 2 and the next
  // check would fail.
  EXPECT_EQ(QANSWRS[0], 2);
  EXPECT_EQ(QANSWRS[1], -1);
  EXPECT_TRUE(ANSWERROW(SNAPS().at(0), 0, "Q1 answer C"));
}

TEST_F(VsQuestions, LeavingKeepsTheAnswersAndComingBackGoesOn) {
  struct CASE {
    int key;
    int16_t next;
  } cases[] = {{'s', STORY}, {'P', PICTURE}, {HK_ESC, INTRO}};
  // DOQUEST changes NEXT when it is left, so each way out starts again from the same two answers
  // and from QUEST.
  for (auto &c : cases) {
    ANSWERS({0, 1});
    FQ = false;
    NEXT = QUEST;
    FEED(KEYS(c.key));
    EXPECT_TRUE(RUNS(DOQUEST)) << c.key;
    EXPECT_EQ(NEXT, c.next) << c.key;
  }
  // The answers are not set again here: what the second visit shows is what the last round of the
  // loop left behind.
  NEXT = QUEST;
  FEED(TYPED() + KEYS(HK_ESC));
  EXPECT_TRUE(RUNS(DOQUEST));
  const SCREENSHOT &s = SNAPS().at(0);
  EXPECT_TRUE(TAB(s, "QUESTION  #3"));
  EXPECT_TRUE(ROWIS(s, 0, 62, "Detective SAM", 15));
  EXPECT_TRUE(ANSWERROW(s, 0, "Q1 answer A"));
  EXPECT_TRUE(ANSWERROW(s, 1, "Q2 answer B"));
  EXPECT_TRUE(ANSWERROW(s, 2, ""));
}

TEST_F(VsQuestions, AWrongDeductionIsChangedAndTheSixAreThenFoundCorrect) {
  // A, or 0, is the right answer to every question of the fixture case, so only the third is
  // wrong. The sixth is still open, and the first key fed answers it and brings on the judging.
  ANSWERS({0, 0, 1, 0, 0});
  FQ = false;
  // The snapshots follow the path: wrong, ENTER, all must be correct, ENTER, which one to change,
  // 3, question 3 again, A, all correct, ENTER, final question. Answers 4 to 6 are kept, so the
  // new third answer leads straight back to the judging.
  FEED(KEYS('A') + TYPED() + KEYS(HK_ENTER) + TYPED() + KEYS(HK_ENTER) + TYPED() + KEYS(HK_DOWN) +
       KEYS('9') + KEYS('3') + TYPED() + KEYS('A') + TYPED() + KEYS(HK_ENTER) + TYPED() +
       KEYS(HK_ESC));
  EXPECT_TRUE(RUNS(DOQUEST));
  ASSERT_EQ(SNAPS().size(), 6u);
  const SCREENSHOT &wrong = SNAPS()[0], &must = SNAPS()[1], &change = SNAPS()[2],
                   &again = SNAPS()[3], &good = SNAPS()[4], &final = SNAPS()[5];
  EXPECT_TRUE(BOXROW(wrong, 16, 20, "According to my circuits, at least"));
  EXPECT_TRUE(BOXROW(wrong, 16, 29, "one of your answers is wrong."));
  EXPECT_TRUE(CENTRED(wrong, 192, "Press ENTER to continue.", 15));
  EXPECT_TRUE(ANSWERROW(wrong, 5, "Q6 answer A"));
  EXPECT_TRUE(BOXROW(must, 16, 20, "In order to solve this Mystery all"));
  EXPECT_TRUE(BOXROW(must, 16, 29, "of your answers must be correct."));
  EXPECT_TRUE(BOXROW(change, 16, 20, "Type the number of the answer you"));
  EXPECT_TRUE(BOXROW(change, 16, 29, "would like to change."));
  EXPECT_TRUE(ROWIS(change, 8, 182, "Type a number (1-6), P for Picture,", 15));
  EXPECT_TRUE(ROWIS(change, 8, 192, "S for Story, or ESC to quit.", 15));
  // Down (the scan code of P) and 9 do nothing; 3 erases answer 3 and asks question 3 again.
  EXPECT_TRUE(TAB(again, "QUESTION  #3"));
  EXPECT_TRUE(ANSWERROW(again, 2, ""));
  EXPECT_TRUE(ANSWERROW(again, 3, "Q4 answer A"));
  EXPECT_TRUE(CENTRED(good, 23, "All of your deductions are correct!", 15));
  EXPECT_TRUE(ANSWERROW(good, 2, "Q3 answer A"));
  EXPECT_TRUE(TAB(final, "FINAL QUESTION"));
  EXPECT_TRUE(BOXLINE(final, 12, "The final question"));
  // The announcement has been made, and DAC remembers it, so that a later visit goes directly to
  // the final question.
  EXPECT_TRUE(DAC);
  EXPECT_EQ(NEXT, INTRO);
}

// The five stored answers are right, so the verdict can only come from the B just typed: the
// judging has to include the newest answer.
TEST_F(VsQuestions, AWrongSixthDeductionAloneIsFoundWrong) {
  ANSWERS({0, 0, 0, 0, 0});
  FQ = false;
  FEED(KEYS('B') + TYPED() + KEYS(HK_ENTER, 2) + KEYS('p'));
  EXPECT_TRUE(RUNS(DOQUEST));
  ASSERT_EQ(SNAPS().size(), 1u);
  EXPECT_TRUE(BOXROW(SNAPS()[0], 16, 20, "According to my circuits, at least"));
  EXPECT_TRUE(ANSWERROW(SNAPS()[0], 5, "Q6 answer B"));
  EXPECT_EQ(NEXT, PICTURE);
}

TEST_F(VsQuestions, TheChangeMessageLetsThePupilLeave) {
  // With six answers stored there is nothing left to ask, so DOQUEST opens with the verdict. The
  // two ENTERs lead past it to the change message, where 'p' leaves.
  ANSWERS({1, 0, 0, 0, 0, 0});
  FQ = false;
  FEED(KEYS(HK_ENTER, 2) + KEYS('p'));
  EXPECT_TRUE(RUNS(DOQUEST));
  EXPECT_EQ(NEXT, PICTURE);
  EXPECT_EQ(QANSWRS[0], 1);
  // Coming back judges the six again.
  NEXT = QUEST;
  FEED(TYPED() + KEYS(HK_ENTER, 2) + KEYS(HK_ESC));
  EXPECT_TRUE(RUNS(DOQUEST));
  EXPECT_TRUE(BOXROW(SNAPS().at(0), 16, 20, "According to my circuits, at least"));
}

TEST_F(VsQuestions, TheDeductionsAreAnnouncedOncePerRun) {
  ANSWERS({0, 0, 0, 0, 0, 0});
  FQ = false;
  // With DAC already set, six right answers bring up the final question without the message and
  // without an ENTER.
  DAC = true;
  FEED(TYPED() + KEYS(HK_ESC));
  EXPECT_TRUE(RUNS(DOQUEST));
  EXPECT_TRUE(TAB(SNAPS().at(0), "FINAL QUESTION"));
}

// These tests begin at the final question: six right answers are stored and their announcement is
// marked as made, so the first key fed is the final answer. A is right; B and C are wrong.
class VsFinal : public VsQuestions {
protected:
  void SetUp() override {
    // The base set-up has to come first: it starts the case, and the lines after it replace the
    // state of that fresh case.
    VsQuestions::SetUp();
    ANSWERS({0, 0, 0, 0, 0, 0});
    FQ = false;
    DAC = true;
  }
};

TEST_F(VsFinal, AWrongFinalAnswerIsAskedAgain) {
  FEED(KEYS('B') + TYPED() + KEYS('Y') + TYPED() + KEYS(HK_ESC));
  EXPECT_TRUE(RUNS(DOQUEST));
  ASSERT_EQ(SNAPS().size(), 2u);
  const SCREENSHOT &no = SNAPS()[0], &again = SNAPS()[1];
  EXPECT_TRUE(BOXROW(no, 16, 20, "That is not the correct answer."));
  EXPECT_TRUE(BOXROW(no, 16, 29, "Do you want to try again? Y/N"));
  EXPECT_TRUE(CENTRED(no, 192, "Type Y or N.", 15));
  EXPECT_TRUE(ANSWERROW(no, 6, "Q7 answer B"));
  EXPECT_TRUE(TAB(again, "FINAL QUESTION"));
  EXPECT_TRUE(ANSWERROW(again, 6, ""));
  // One wrong final answer clears FIRSTTRY, which later selects the second ending. Y also erases
  // the answer, so its row is empty again.
  EXPECT_FALSE(FIRSTTRY);
  EXPECT_EQ(QANSWRS[6], -1);
}

// N to trying again and N to quitting is trying again, not a question 255.
TEST_F(VsFinal, NoToTryingAgainAndNoToQuittingAsksTheFinalQuestionAgain) {
  // B is wrong, the first N declines another try and brings the question about quitting, and the
  // second N declines that too. The final question is then typed anew with its answer erased.
  FEED(KEYS('B') + KEYS('N') + TYPED() + KEYS('N') + TYPED() + KEYS(HK_ESC));
  EXPECT_TRUE(RUNS(DOQUEST));
  ASSERT_EQ(SNAPS().size(), 2u);
  EXPECT_TRUE(CENTRED(SNAPS()[0], 23, "Are you sure you want to quit? Y/N", 15));
  EXPECT_TRUE(TAB(SNAPS()[1], "FINAL QUESTION"));
  EXPECT_TRUE(BOXLINE(SNAPS()[1], 12, "The final question"));
  EXPECT_EQ(NQ, 6);
  EXPECT_EQ(QANSWRS[6], -1);
  EXPECT_EQ(NEXT, INTRO);
}

TEST_F(VsFinal, SolvedAtTheFirstTryEndsWithTheFirstEnding) {
  FEED(KEYS('A') + TYPED() + KEYS(HK_ENTER) + TYPED() + KEYS('n') + TYPED() + KEYS(HK_ENTER) +
       TYPED() + KEYS(HK_ENTER));
  EXPECT_TRUE(RUNS(DOQUEST));
  EXPECT_EQ(NEXT, DONE);
  // The last ENTER closes the second page of the ending; no event may remain, so no page was
  // skipped.
  EXPECT_EQ(EVENTSLEFT(), 0);
  ASSERT_EQ(SNAPS().size(), 4u);
  const SCREENSHOT &solved = SNAPS()[0], &offer = SNAPS()[1], &end1 = SNAPS()[2],
                   &end2 = SNAPS()[3];
  EXPECT_TRUE(CENTRED(solved, 12, "Congratulations!", 0, 15));
  EXPECT_TRUE(CENTRED(solved, 30, "You've solved the VOSSICUM!", 0, 15));
  EXPECT_EQ(PIXEL(solved, 2, 2), 15);
  EXPECT_TRUE(CENTRED(solved, 192, "Press ENTER to continue.", 15));
  EXPECT_TRUE(BOXROW(offer, 8, 19, "Would you like to compare your answers"));
  EXPECT_TRUE(BOXROW(offer, 8, 27, "with mine? Y/N"));
  EXPECT_TRUE(CENTRED(offer, 192, "Type Y or N.", 15));
  EXPECT_TRUE(ROWIS(end1, 0, 0, "First ending, page one.", 12));
  EXPECT_TRUE(ROWIS(end1, 0, 8, "", 12));
  EXPECT_TRUE(CENTRED(end1, 192, "Press ENTER to continue.", 15));
  EXPECT_EQ(PIXEL(end1, 10, 187), 8);
  EXPECT_EQ(PIXEL(end1, 10, 188), 7);
  EXPECT_TRUE(ROWIS(end2, 0, 0, "First ending, page two.", 12));
}

TEST_F(VsFinal, SolvedAfterAWrongFinalAnswerEndsWithTheSecondEnding) {
  // The wrong C comes first, Y asks again and A solves it. N declines the comparison, and the last
  // two ENTERs turn the two pages of the ending.
  FEED(KEYS('C') + KEYS('Y') + KEYS('A') + KEYS(HK_ENTER) + KEYS('N') + TYPED() + KEYS(HK_ENTER) +
       KEYS(HK_ENTER));
  EXPECT_TRUE(RUNS(DOQUEST));
  EXPECT_EQ(NEXT, DONE);
  EXPECT_TRUE(ROWIS(SNAPS().at(0), 0, 0, "Second ending, page one.", 12));
}

// Each page clears the box first, so no tail of the longer first question stays on the second.
TEST_F(VsFinal, ComparePagesShowEachQuestionBesideItsExplanation) {
  EVENTS e = KEYS('A') + KEYS(HK_ENTER) + KEYS('Y');
  // One snapshot and one ENTER for each of the seven compare pages; the eighth snapshot is the
  // ending's first page, and two more ENTERs finish its two pages.
  for (int q = 0; q < 7; q++) e = e + TYPED() + KEYS(HK_ENTER);
  FEED(e + TYPED() + KEYS(HK_ENTER, 2));
  EXPECT_TRUE(RUNS(DOQUEST));
  EXPECT_EQ(NEXT, DONE);
  ASSERT_EQ(SNAPS().size(), 8u);
  for (int q = 0; q < 7; q++) {
    const SCREENSHOT &s = SNAPS()[size_t(q)];
    EXPECT_TRUE(TAB(s, q < 6 ? "QUESTION  #" + std::to_string(q + 1) : "FINAL QUESTION")) << q;
    std::string first = q == 0   ? "Question 1, the longest line of them a"
                        : q == 6 ? "The final question"
                                 : "Question " + std::to_string(q + 1);
    EXPECT_TRUE(BOXLINE(s, 12, first)) << q;
    EXPECT_TRUE(BOXLINE(s, 21, "A  first   B  second")) << q;
    EXPECT_TRUE(ROWIS(s, 0, 63, "Compare " + std::to_string(q + 1) + " line one.", 15)) << q;
    EXPECT_TRUE(ROWIS(s, 0, 72, "Compare " + std::to_string(q + 1) + " line two.", 15)) << q;
    EXPECT_TRUE(ROWIS(s, 0, 81, "", 15)) << q;
    EXPECT_TRUE(CENTRED(s, 192, "Press ENTER to continue.", 15)) << q;
  }
  EXPECT_TRUE(ROWIS(SNAPS()[7], 0, 0, "First ending, page one.", 12));
}

// The question texts wait in lines 100-199 while the compare file is read: only its first 100
// lines are taken.
TEST_F(VsFinal, ALongCompareFileLeavesTheQuestionsAlone) {
  std::vector<std::string> lines = {"*"};
  for (int q = 0; q < 7; q++) {
    if (q) lines.push_back("*");
    for (int l = 0; l < 30; l++) lines.push_back("Section " + std::to_string(q + 1));
  }
  WRITETEXT("VSCmpr.TXT", lines);
  EVENTS e = KEYS('A') + KEYS(HK_ENTER) + KEYS('Y');
  for (int q = 0; q < 7; q++) e = e + TYPED() + KEYS(HK_ENTER);
  FEED(e + KEYS(HK_ENTER, 2));
  EXPECT_TRUE(RUNS(DOQUEST));
  ASSERT_EQ(SNAPS().size(), 7u);
  EXPECT_TRUE(ROWIS(SNAPS()[0], 0, 63, "Section 1", 15));
  // Thirteen lines fit above the separator.
  EXPECT_TRUE(ROWIS(SNAPS()[0], 0, 63 + 9 * 12, "Section 1", 15));
  // A fourteenth line would start at y = 63 + 9 x 13 = 180, so no pixel in the text's colour 15
  // may appear in these rows.
  for (int x = 0; x < 320; x++)
    for (int y = 180; y < 184; y++) ASSERT_NE(PIXEL(SNAPS()[0], x, y), 15) << x << "," << y;
  // Compare lines read past the hundredth would have replaced the waiting question texts, and the
  // last question's box would show it.
  EXPECT_TRUE(BOXLINE(SNAPS()[6], 12, "The final question"));
  EXPECT_TRUE(ROWIS(SNAPS()[3], 0, 63, "Section 4", 15));
}

TEST_F(VsFinal, AnEndingsLastHeaderWithNothingAfterItShowsNoPage) {
  // Each "*" starts a page, and the last one has no text after it. An empty third page would need
  // one more ENTER than the two fed for the ending.
  WRITETEXT("VSEnd1.Txt", {"*", "Page one.", "*", "Page two.", "*"});
  FEED(KEYS('A') + KEYS(HK_ENTER) + KEYS('N') + KEYS(HK_ENTER) + TYPED() + KEYS(HK_ENTER));
  EXPECT_TRUE(RUNS(DOQUEST));
  EXPECT_EQ(NEXT, DONE);
  EXPECT_EQ(EVENTSLEFT(), 0);
  EXPECT_TRUE(ROWIS(SNAPS().at(0), 0, 0, "Page two.", 12));
}

TEST_F(VsQuestions, ClickPrintTypesThirtyNineMillisecondsACharacter) {
  // The typing pace must not depend on the sound setting: five characters take exactly 5 x 39 =
  // 195 ms either way.
  for (bool sound : {false, true}) {
    SOUNDFLAG = sound;
    FEED({});
    uint32_t t0 = NOWMS();
    CLICKPRINT(8, 12, "CLUES");
    EXPECT_EQ(NOWMS() - t0, 5u * 39u) << sound;
    EXPECT_TRUE(ROWIS(SCREEN(), 8, 12, "CLUES", 15, 0)) << sound;
  }
}

} // namespace
