// The script parser: each command's form, what it stands for on the timeline, and the lines it
// refuses.
#include "runtime/headless/script.h"
#include "runtime/host.h"

#include <gtest/gtest.h>

using namespace PC::HEADLESS;
using namespace PC::HOST;

namespace {

// A command as "KIND A B xCOUNT TEXT" for comparing.
std::string SHOW(const CMD &c) {
  // Indexed by c.KIND, so the names must stand in the order of the enum's values. A kind added to
  // the enum needs its name here too, or the lookup reads past the array's end.
  static const char *kinds[] = {"key",  "type",      "mouse",   "buttons", "wait",
                                "snap", "typeahead", "numlock", "disk",    "printer"};
  std::string s =
      std::string(kinds[c.KIND]) + " " + std::to_string(c.A) + " " + std::to_string(c.B);
  // A count of 1 is left out: "key q" shows as "key 113 0", while "key F10 x3" ends in " x3".
  if (c.COUNT != 1) s += " x" + std::to_string(c.COUNT);
  if (!c.TEXT.empty()) s += " '" + c.TEXT + "'";
  return s;
}

// A refused script fails the test here with the parser's message but does not stop it, so the
// caller's remaining cases still run.
std::vector<std::string> PARSED(const std::string &text) {
  std::vector<CMD> out;
  std::string error;
  EXPECT_TRUE(PARSESCRIPT(text, out, error)) << text << ": " << error;
  std::vector<std::string> shown;
  for (const CMD &c : out) shown.push_back(SHOW(c));
  return shown;
}

} // namespace

// One line need not give one entry: "click right" gives a press and a release, and "type " with no
// text gives none. For buttons, A is a mask (left 1, right 2, both 3) and B is 1 for down, 0 for
// up. A # opens a comment only at the start of a line, after any indentation; elsewhere it is a
// key or text, and the trailing space of "type A#b c " is kept.
TEST(Script, EveryCommandReadsAsItsTimelineEntry) {
  struct {
    const char *TEXT;
    std::vector<std::string> CMDS;
  } cases[] = {
      {"key ENTER", {"key " + std::to_string(HK_ENTER) + " 0"}},
      {"key F10 x3", {"key " + std::to_string(HK_F1 + 9) + " 0 x3"}},
      {"key F11\nkey SHIFT+F11",
       {"key " + std::to_string(HK_F11) + " 0", "key " + std::to_string(HK_SHIFTF11) + " 0"}},
      {"key KP7", {"key " + std::to_string(HK_KP0 + 7) + " 0"}},
      {"key #\nkey y x1000000", {"key 35 0", "key 121 0 x1000000"}},
      {"key SPACE", {"key 32 0"}},
      {"type A#b c ", {"type 0 0 'A#b c '"}},
      {"type ", {}},
      {"mouse 319 199\nmouse -5 250", {"mouse 319 199", "mouse -5 250"}},
      {"press both\nrelease left", {"buttons 3 1", "buttons 1 0"}},
      {"click right", {"buttons 2 1", "buttons 2 0"}},
      {"wait 0\nwait 86400000", {"wait 0 0", "wait 86400000 0"}},
      {"snap title-1", {"snap 0 0 'title-1'"}},
      {"typeahead ESC x2", {"typeahead " + std::to_string(HK_ESC) + " 0 x2"}},
      {"numlock off\nnumlock on", {"numlock 0 0", "numlock 1 0"}},
      {"disk unprotect\ndisk protect\ndisk eject\ndisk insert",
       {"disk 0 0", "disk 1 0", "disk 2 0", "disk 3 0"}},
      {"printer online\nprinter offline", {"printer 0 0", "printer 1 0"}},
      // Comments, blank lines, indentation and DOS line ends.
      {"# a comment\n\n   key q\r\n\t# another\r\n", {"key 113 0"}},
  };
  for (auto &c : cases) EXPECT_EQ(PARSED(c.TEXT), c.CMDS) << c.TEXT;
}

// Several cases sit just past a limit: F0 and F12 around F1 to F11, x1000001, and 86400001 ms, one
// more than 24 * 60 * 60 * 1000. The twenty-digit repeat does not fit in 64 bits and must still be
// reported as too large, not wrapped round to a small count.
TEST(Script, BadLinesAreRefusedWithTheirNumber) {
  struct {
    const char *TEXT, *ERROR;
  } cases[] = {
      {"jump 3", "line 1: unknown command: jump"},
      {"key", "line 1: key NAME [xN] expected"},
      {"key NOPE", "line 1: bad key name: NOPE"},
      {"key F12", "line 1: bad key name: F12"},
      {"key F0", "line 1: bad key name: F0"},
      {"key a b c", "line 1: key NAME [xN] expected"},
      {"key a x0", "line 1: bad repeat: x0"},
      {"key a 3", "line 1: bad repeat: 3"},
      {"\nkey a x1000001", "line 2: repeat beyond 1000000: x1000001"},
      {"key a x99999999999999999999", "line 1: repeat beyond 1000000: x99999999999999999999"},
      {"type \x01", "line 1: unprintable character in type"},
      {"mouse 1", "line 1: mouse X Y expected"},
      {"mouse 10001 0", "line 1: mouse X Y expected"},
      {"mouse a b", "line 1: mouse X Y expected"},
      {"click both", "line 1: click left|right expected"},
      {"press middle", "line 1: press left|right|both expected"},
      {"wait", "line 1: wait MS expected"},
      {"wait -1", "line 1: wait MS expected"},
      {"wait 86400001", "line 1: wait beyond a virtual day: 86400001"},
      {"snap", "line 1: snap NAME expected"},
      {"snap a/b", "line 1: snap NAME expected"},
      {"snap .hidden", "line 1: snap NAME expected"},
      {"numlock maybe", "line 1: numlock on|off expected"},
      {"disk format", "line 1: disk protect|unprotect|eject|insert expected"},
      {"printer", "line 1: printer offline|online expected"},
      {"Key ENTER", "line 1: unknown command: Key"},
  };
  for (auto &c : cases) {
    // Fresh for each case, so a message left by the line before cannot satisfy the comparison.
    std::vector<CMD> out;
    std::string error;
    EXPECT_FALSE(PARSESCRIPT(c.TEXT, out, error)) << c.TEXT;
    EXPECT_EQ(error, c.ERROR) << c.TEXT;
  }
}

// Names are matched by case, and -1 means no such key. The space character is refused as a name;
// scripts spell it SPACE.
TEST(Script, KeyNamesAndEventCounts) {
  EXPECT_EQ(KEYNAME("ENTER"), HK_ENTER);
  EXPECT_EQ(KEYNAME("KPDOT"), HK_KPDOT);
  EXPECT_EQ(KEYNAME("F1"), HK_F1);
  EXPECT_EQ(KEYNAME("~"), '~');
  EXPECT_EQ(KEYNAME("enter"), -1);
  EXPECT_EQ(KEYNAME(" "), -1);
  std::vector<CMD> out;
  std::string error;
  // Asserted, since the counts below mean nothing if the script was refused.
  ASSERT_TRUE(PARSESCRIPT("key a x7\ntype abc\nsnap s\nclick left\n", out, error));
  std::vector<int> counts;
  for (const CMD &c : out) counts.push_back(EVENTCOUNT(c));
  // x7 counts 7, "abc" one for each character, the snapshot none, and the click 1 for its press
  // and 1 for its release.
  EXPECT_EQ(counts, (std::vector<int>{7, 3, 0, 1, 1}));
}
