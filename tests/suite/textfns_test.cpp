// The four text functions.
#include "suite/qbunit.h"

#include <gtest/gtest.h>

TEST(TextFunctions, Upline) {
  EXPECT_EQ(QBUNIT::UPLINE("a1b"), "A1B");
  EXPECT_EQ(QBUNIT::UPLINE("New York, ny!"), "NEW YORK, NY!");
  EXPECT_EQ(QBUNIT::UPLINE(""), "");
  // A byte beyond ASCII passes through unchanged.
  EXPECT_EQ(QBUNIT::UPLINE(std::string(1, char(200))), std::string(1, char(200)));
}

TEST(TextFunctions, Instr) {
  EXPECT_EQ(QBUNIT::INSTR(-42), "-42");
  EXPECT_EQ(QBUNIT::INSTR(0), "0");
  EXPECT_EQ(QBUNIT::INSTR(150), "150");
  // The two ends of the 16-bit range.
  EXPECT_EQ(QBUNIT::INSTR(-32768), "-32768");
  EXPECT_EQ(QBUNIT::INSTR(32767), "32767");
}

TEST(TextFunctions, Fiq) {
  // The text between the first two quotes counts; with fewer than two the result is empty.
  struct {
    const char *S, *WANT;
  } cases[] = {{"Capital \"Little Rock\" on the river", "Little Rock"},
               {"one \" quote", ""},
               {"no quotes", ""},
               {"\"\" empty", ""},
               {"\"a\"b\"c\"", "a"},
               {"end \"open", ""}};
  for (auto &c : cases) EXPECT_EQ(QBUNIT::FIQ(c.S), c.WANT) << c.S;
}

TEST(TextFunctions, Fip) {
  // A closing parenthesis with no opening one anywhere gives the text before it, "word". If an
  // opening one follows later, the result is empty, as it is when the closing one is absent.
  struct {
    const char *S, *WANT;
  } cases[] = {{"Look at the (clock) again", "clock"}, {"()", ""},           {"no parentheses", ""},
               {"closed) before (opened", ""},         {"(a) and (b)", "a"}, {"(open only", ""},
               {"word) without its opening", "word"}};
  for (auto &c : cases) EXPECT_EQ(QBUNIT::FIP(c.S), c.WANT) << c.S;
}
