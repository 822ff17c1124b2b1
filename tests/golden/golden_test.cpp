// The golden pictures: each program's first screen and one screen inside it, in both display modes,
// run headless from the disk and compared pixel for pixel, as a person sees them, with the PNGs of
// tests/golden/ (<program>-<screen>-<mode>.png). A screen that differs, or has no golden picture
// yet, is written beside it as <program>-<screen>-<mode>-actual.png to be looked at; accept.sh
// makes the pictures looked at the golden ones.
#include "harness.h"

#include "tools/pngread.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string GOLDEN = std::string(QB_SOURCE_DIR) + "/tests/golden";

struct GOLDENRUN {
  std::string PROGRAM;
  std::string SCRIPT; // snaps "title" and INNER
  std::string INNER;  // the screen inside the program
};

// Headless with no mouse: no program asks about one.
const GOLDENRUN RUNS[] = {
    {.PROGRAM = "qbg",
     .SCRIPT = R"(
      snap title
      wait 2500
      snap guide
    )",
     .INNER = "guide"},
    {.PROGRAM = "kiv",
     .SCRIPT = R"(
      snap title
      key ENTER
      key ENTER
      snap menu
    )",
     .INNER = "menu"},
    {.PROGRAM = "arux",
     .SCRIPT = R"(
      snap title
      key ENTER
      wait 100
      type Y
      key ENTER
      wait 100
      snap room
    )",
     .INNER = "room"},
    {.PROGRAM = "mk",
     .SCRIPT = R"(
      snap title
      key ENTER
      key ENTER
      key ENTER
      snap choose
    )",
     .INNER = "choose"},
    {.PROGRAM = "vs",
     .SCRIPT = R"(
      snap title
      key ENTER
      key N
      key DOWN
      key ENTER
      type ANN
      key ENTER
      key Y
      key P
      snap scene
    )",
     .INNER = "scene"},
};

struct GOLDENCASE {
  GOLDENRUN RUN;
  std::string MODE; // ega or cga
};

void PrintTo(const GOLDENCASE &c, std::ostream *os) {
  *os << c.RUN.PROGRAM << " in " << c.MODE;
}

std::vector<GOLDENCASE> CASES() {
  std::vector<GOLDENCASE> cases;
  for (const GOLDENRUN &r : RUNS)
    for (const char *mode : {"ega", "cga"}) cases.push_back({r, mode});
  return cases;
}

// "" when the snapshot SNAP shows what the golden picture NAME.png shows; else what differs, with
// the snapshot written as NAME-actual.png. A stale NAME-actual.png goes once the two agree.
std::string COMPARE(const std::string &snap, const std::string &name) {
  std::string golden = GOLDEN + "/" + name + ".png", actual = GOLDEN + "/" + name + "-actual.png";
  PNGREAD::IMAGE got, want;
  std::string err;
  if (!PNGREAD::READPNGSIZED(snap, 320, 200, got, err)) return "the snapshot: " + err;
  std::string what;
  if (!PNGREAD::READPNG(golden, want, err)) {
    what = "no golden picture " + golden;
  } else if (want.W != got.W || want.H != got.H) {
    what = golden + " is " + std::to_string(want.W) + " x " + std::to_string(want.H);
  } else {
    int differ = 0, first = -1;
    for (size_t i = 0; i < got.RGB.size(); i += 3)
      if (got.RGB[i] != want.RGB[i] || got.RGB[i + 1] != want.RGB[i + 1] ||
          got.RGB[i + 2] != want.RGB[i + 2]) {
        if (differ++ == 0) first = int(i / 3);
      }
    if (differ == 0) {
      std::remove(actual.c_str());
      return "";
    }
    what = golden + ": " + std::to_string(differ) + " pixels differ, the first at (" +
           std::to_string(first % 320) + ", " + std::to_string(first / 320) + ")";
  }
  std::error_code ec;
  fs::copy_file(snap, actual, fs::copy_options::overwrite_existing, ec);
  if (ec) return what + "; " + actual + " could not be written: " + ec.message();
  return what + "\n  the screen now: " + actual +
         "\n  meant? look at it, then: sh tests/golden/accept.sh " + name;
}

class GoldenScreens : public testing::TestWithParam<GOLDENCASE> {};

TEST_P(GoldenScreens, FirstAndInnerScreenAsTheGoldenPictures) {
  const GOLDENCASE &c = GetParam();
  HARNESS::RUN r =
      HARNESS::RUNPROGRAM(c.RUN.PROGRAM, c.RUN.SCRIPT, {"--display=" + c.MODE, "--mouse=no"},
                          "golden-" + c.RUN.PROGRAM + "-" + c.MODE);
  ASSERT_EQ(r.EXITCODE, 124) << r.STDERR;
  for (const std::string &screen : {std::string("title"), c.RUN.INNER}) {
    const std::string name = c.RUN.PROGRAM + "-" + screen + "-" + c.MODE;
    std::string why = COMPARE(r.DIR + "/" + screen + ".png", name);
    if (!why.empty()) ADD_FAILURE() << why;
  }
}

INSTANTIATE_TEST_SUITE_P(Disk, GoldenScreens, testing::ValuesIn(CASES()),
                         [](const testing::TestParamInfo<GOLDENCASE> &info) {
                           return info.param.RUN.PROGRAM + "_" + info.param.MODE;
                         });

} // namespace
