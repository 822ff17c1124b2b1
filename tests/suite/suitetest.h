// Shared set-up of the suite services' tests: a child process running on a fresh headless PC and a
// drive folder with the disk's font and system icons.
#pragma once

#include "harness.h"
#include "testscreen.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace SUITETEST {

// What a child PC left behind: its exit code, the text its body returned, and its folder (the
// drive, with the snapshots of the script).
struct CHILD {
  int CODE = -1;
  std::string OUT;
  std::string DIR;
};

// A fresh drive folder holding the disk's font and the system icons.
std::string FRESHDRIVE();
// Runs BODY in a child process whose current drive is a fresh drive folder, on a headless PC whose
// input and disk follow SCRIPT, with EXTRA host options (--display=cga). The display is started and
// the suite services' unit has run its start-up before BODY runs; BODY's result comes back in OUT.
CHILD RUN(const std::string &script, const std::function<std::string()> &body,
          const std::vector<std::string> &extra = {});

// The bytes of a file; empty when missing (tests/support/harness.h).
using HARNESS::READBYTES;
// The screens, pattern and pictures of the toolkit (tests/support/testscreen.h).
using TESTSCREEN::CGA;
using TESTSCREEN::DIFFERENCE;
using TESTSCREEN::EGA;
using TESTSCREEN::PATTERN;
using TESTSCREEN::PATTERNCOLOUR;
using TESTSCREEN::PATTERNPICTURE;
using TESTSCREEN::PICTURE;
using TESTSCREEN::SCREEN;

} // namespace SUITETEST
