// Shared helpers of the states database's end-to-end tests: a run of `kiv` from a fresh copy of
// the disk, its snapshots, and reading the screen's text back.
#pragma once

#include "harness.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace KIVPLAY {

// The work folder goes when the last copy of the run does, unless the test has failed.
struct PLAYED {
  HARNESS::RUN RUN;
  std::shared_ptr<void> CLEANUP;
  std::vector<uint8_t> SNAP(const std::string &name) const;
  // What LPT1 received.
  std::string PRINTED() const;
};

// Runs `kiv` headless with SCRIPT; EXTRA host options (--display=cga).
PLAYED PLAY(const std::string &script, const std::vector<std::string> &extra = {});

// Keys from start-up to the main menu: the title, then the introduction.
extern const std::string TOMAIN;
// From the main menu to the search menu.
extern const std::string TOSEARCH;
// ESC at the main menu, then Y.
extern const std::string QUIT;

// Whether TEXT is drawn centred at row Y in colour FG; CGA: the four-colour layout.
::testing::AssertionResult CENTRED(const std::vector<uint8_t> &snap, int y, const std::string &text,
                                   int fg, bool cga = false);
// The text of CELLS cells from (X, Y) in colour FG.
std::string TEXTAT(const std::vector<uint8_t> &snap, int x, int y, int cells, int fg);
// The found count in the top bar, or -1 when the bar does not read "Number of Entries Found: n".
int FOUNDCOUNT(const std::vector<uint8_t> &snap);

} // namespace KIVPLAY
