// The programs in a real window under a private X server, driven by xdotool as a pupil would
// drive them: the pointer lands on the frame pixel under it at every size, keys reach the keyboard
// unit, the Guide's Hand reaches every zone and its lists by mouse, fullscreen and back keeps the
// picture whole, a four-colour screen shows its palette's colours, closing the window ends the
// program with 0, and a signal ends it, and the suite, by that signal.
#include "harness.h"
#include "runtime/video.h"
#include "testscreen.h"
#include "xsession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace XSESSION;
using TESTSCREEN::IMAGE;
using TESTSCREEN::TEXTAT;

class Window : public ::testing::Test {
protected:
  void SetUp() override {
    if (!AVAILABLE()) GTEST_SKIP() << "Xvfb or xdotool is not installed";
    ASSERT_TRUE(STARTX());
  }
};

// The last "at X Y left B" line the input probe printed.
std::string LASTAT(const WINDOW &w) {
  std::string out = HARNESS::READFILE(w.DIR + "/stdout.txt"), last;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);)
    if (line.compare(0, 3, "at ") == 0) last = line;
  return last;
}

// The probe's report once it is WANT, or the last one after two seconds: the probe answers in
// real time, later on a busy machine.
std::string AWAIT(const WINDOW &w, const std::string &want) {
  std::string got;
  for (int t = 0; t < 2000; t += 25) {
    got = LASTAT(w);
    if (got == want) break;
    PAUSE(25);
  }
  return got;
}

std::string AT(int fx, int fy, int left = 0) {
  return "at " + std::to_string(2 * fx) + " " + std::to_string(fy) + " left " +
         std::to_string(left);
}

// The probe follows the mouse after an 'm'.
WINDOW PROBE(const std::vector<std::string> &options) {
  std::vector<std::string> o = options;
  o.push_back("--mouse=yes");
  WINDOW w = LAUNCH(INPUTPROBE_EXE, "inputprobe", o);
  KEYS(w, "m");
  return w;
}

struct FRAMEPOINT {
  int FX, FY;
};
const FRAMEPOINT CORNERS[] = {{0, 0}, {319, 0}, {0, 199}, {319, 199}, {160, 100}, {37, 151}};

TEST_F(Window, ThePointerGivesTheFramePixelUnderItAtEveryScale) {
  for (int scale : {1, 2, 3}) {
    WINDOW w = PROBE({"--scale=" + std::to_string(scale)});
    ASSERT_FALSE(w.ID.empty());
    int ww, wh;
    SIZE(w, ww, wh);
    EXPECT_EQ(ww, 320 * scale);
    EXPECT_EQ(wh, 240 * scale);
    for (auto p : CORNERS) {
      POINTATFRAME(w, p.FX, p.FY);
      EXPECT_EQ(AWAIT(w, AT(p.FX, p.FY)), AT(p.FX, p.FY))
          << "scale " << scale << " at " << p.FX << "," << p.FY;
    }
    CLOSE(w);
    EXPECT_EQ(EXITCODE(w, 10000), 0);
  }
}

TEST_F(Window, AfterAResizeTheBarsCountAsTheNearestEdge) {
  WINDOW w = PROBE({"--scale=2"});
  ASSERT_FALSE(w.ID.empty());
  // Wider than 4:3: bars left and right.
  RESIZE(w, 1000, 450);
  for (auto p : CORNERS) {
    POINTATFRAME(w, p.FX, p.FY);
    EXPECT_EQ(AWAIT(w, AT(p.FX, p.FY)), AT(p.FX, p.FY)) << "wide, at " << p.FX << "," << p.FY;
  }
  POINTAT(w, 5, 225);
  EXPECT_EQ(AWAIT(w, AT(0, 100)), AT(0, 100));
  POINTAT(w, 995, 10);
  EXPECT_EQ(AWAIT(w, AT(319, 4)), AT(319, 4));
  // Taller than 4:3: bars above and below.
  RESIZE(w, 400, 700);
  for (auto p : CORNERS) {
    POINTATFRAME(w, p.FX, p.FY);
    EXPECT_EQ(AWAIT(w, AT(p.FX, p.FY)), AT(p.FX, p.FY)) << "tall, at " << p.FX << "," << p.FY;
  }
  POINTAT(w, 200, 3);
  EXPECT_EQ(AWAIT(w, AT(160, 0)), AT(160, 0));
  POINTAT(w, 0, 697);
  EXPECT_EQ(AWAIT(w, AT(0, 199)), AT(0, 199));
  CLICK(1);
  EXPECT_EQ(AWAIT(w, AT(0, 199)), AT(0, 199));
  CLOSE(w);
  EXPECT_EQ(EXITCODE(w, 10000), 0);
}

// The keys the probe reported through GETKEY, in order.
std::vector<int> KEYSGOT(const WINDOW &w) {
  std::vector<int> keys;
  std::istringstream in(HARNESS::READFILE(w.DIR + "/stdout.txt"));
  for (std::string line; std::getline(in, line);)
    if (line.compare(0, 4, "key ") == 0) keys.push_back(std::atoi(line.c_str() + 4));
  return keys;
}

TEST_F(Window, TypedKeysReachTheKeyboardUnitExtendedKeysIncluded) {
  WINDOW w = LAUNCH(INPUTPROBE_EXE, "inputprobe", {"--scale=1"});
  ASSERT_FALSE(w.ID.empty());
  KEYS(w, "a shift+b question Return Escape BackSpace Up Down Left Right Home End Prior Next "
          "Delete F1 F10 KP_Home q");
  EXPECT_EQ(EXITCODE(w, 10000), 0);
  // Num Lock is forced off by the unit, so the keypad's 7 is Home.
  std::vector<int> want = {'a', 'B', '?', 13,  27,  8,   200, 208, 203, 205,
                           199, 207, 201, 209, 211, 187, 196, 199, 'q'};
  EXPECT_EQ(KEYSGOT(w), want);
}

// The frame once OK says it is the one awaited, or the last one after five seconds: the program
// answers in real time, later on a busy machine.
template <typename F> std::vector<uint8_t> FRAMEUNTIL(WINDOW &w, F ok) {
  std::vector<uint8_t> frame;
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (std::chrono::steady_clock::now() < end) {
    frame = FRAME(w);
    if (!frame.empty() && ok(frame)) break;
    PAUSE(100);
  }
  return frame;
}

bool MOUSEQUESTION(const std::vector<uint8_t> &f) {
  return TEXTAT(f, 104, 72, 14, 0) == "Use the Mouse?";
}

// The Guide, answered Yes to "Use the Mouse?" at the scale given, at its picture.
WINDOW GUIDE(int scale) {
  WINDOW w = LAUNCH("qbg", "Quillabee Guide", {"--scale=" + std::to_string(scale), "--mouse=yes"});
  FRAMEUNTIL(w, MOUSEQUESTION); // after the title picture
  KEYS(w, "Return");
  FRAMEUNTIL(w, [](const std::vector<uint8_t> &f) { return !MOUSEQUESTION(f); });
  return w;
}

void CLICKAT(const WINDOW &w, int fx, int fy, int button = 1) {
  POINTATFRAME(w, fx, fy);
  CLICK(button);
  PAUSE(300);
}

// Clicks at frame pixel (FX, FY) until the screen OK awaits comes (three tries): a click while the
// program is busy loading is missed, as on the PC.
template <typename F> IMAGE CLICKUNTIL(WINDOW &w, int fx, int fy, F ok, int button = 1) {
  IMAGE frame;
  for (int attempt = 0; attempt < 3; attempt++) {
    CLICKAT(w, fx, fy, button);
    frame = FRAMEUNTIL(w, ok);
    if (!frame.empty() && ok(frame)) break;
  }
  return frame;
}

// The zones' middles: programs, letters, credits, computer stuff, Hand tutorial, leave.
const FRAMEPOINT ZONEMIDDLES[] = {{108, 45}, {243, 36}, {243, 62}, {94, 79}, {93, 97}, {259, 97}};

int DIFFERENT(const std::vector<uint8_t> &a, const std::vector<uint8_t> &b) {
  if (a.empty() || a.size() != b.size()) return -1;
  int n = 0;
  for (size_t i = 0; i < a.size(); i++) n += a[i] != b[i];
  return n;
}

TEST_F(Window, TheHandReachesEveryZoneAndLeaveEndsWithZero) {
  WINDOW w = GUIDE(3);
  ASSERT_FALSE(w.ID.empty());
  POINTATFRAME(w, 300, 190);
  std::vector<uint8_t> guide = FRAME(w);
  ASSERT_FALSE(guide.empty());
  for (int z = 0; z < 5; z++) {
    // Each zone opens a screen of its own in place of the Guide picture.
    IMAGE screen = CLICKUNTIL(w, ZONEMIDDLES[z].FX, ZONEMIDDLES[z].FY,
                              [&](const IMAGE &f) { return DIFFERENT(f, guide) > 20000; });
    EXPECT_GT(DIFFERENT(screen, guide), 20000) << "zone " << z;
    CLICK(3);
    POINTATFRAME(w, 300, 190);
    std::vector<uint8_t> back =
        FRAMEUNTIL(w, [&](const std::vector<uint8_t> &f) { return DIFFERENT(f, guide) < 100; });
    EXPECT_LT(DIFFERENT(back, guide), 100) << "back from zone " << z;
  }
  CLICKAT(w, ZONEMIDDLES[5].FX, ZONEMIDDLES[5].FY);
  EXPECT_EQ(EXITCODE(w, 10000), 0);
}

// A program's page: START in its menu row, in whichever colour the Hand leaves it.
bool PAGEMENU(const IMAGE &f) {
  for (int fg = 0; fg < 16; fg++)
    if (TEXTAT(f, 56, 180, 5, fg) == "START") return true;
  return false;
}

TEST_F(Window, EachProgramInTheListIsPickedByItsLineAtTwoSizes) {
  struct PICK {
    int ITEM, SCALE, CODE;
  };
  // KIV, ARUX, GLOBORAMA, VOSSICUM: launch codes 2 to 5; the list's four bands of 50 rows.
  for (PICK p : {PICK{0, 2, 2}, PICK{1, 3, 3}, PICK{2, 2, 4}, PICK{3, 3, 5}}) {
    WINDOW w = GUIDE(p.SCALE);
    ASSERT_FALSE(w.ID.empty());
    if (p.ITEM % 2) {
      RESIZE(w, 900, 420);
      PAUSE(200);
    }
    IMAGE list = CLICKUNTIL(w, ZONEMIDDLES[0].FX, ZONEMIDDLES[0].FY,
                            [](const IMAGE &f) { return TEXTAT(f, 128, 0, 8, 15) == "PROGRAMS"; });
    EXPECT_EQ(TEXTAT(list, 128, 0, 8, 15), "PROGRAMS");
    IMAGE page = CLICKUNTIL(w, 160, 50 * p.ITEM + 25, PAGEMENU);
    EXPECT_TRUE(PAGEMENU(page));
    CLICKAT(w, 20, 100); // START, the page menu's first band
    EXPECT_EQ(EXITCODE(w, 10000), p.CODE) << "item " << p.ITEM;
  }
}

// How many frame pixels the window shows in another colour than the frame holds.
int WRONGPIXELS(WINDOW &w) {
  std::vector<uint8_t> frame = FRAME(w);
  PAUSE(800); // the screenshot's sign over the window's border gone
  int ww = 0, wh = 0;
  std::vector<uint32_t> px = WINDOWPIXELS(w, ww, wh);
  if (frame.empty() || px.empty()) return -1;
  int wrong = 0;
  for (int fy = 0; fy < 200; fy++)
    for (int fx = 0; fx < 320; fx++) {
      int x, y;
      FRAMETOWINDOW(ww, wh, fx, fy, x, y);
      wrong += px[size_t(y) * size_t(ww) + size_t(x)] != PC::EGARGB[frame[size_t(fy) * 320 + fx]];
    }
  return wrong;
}

TEST_F(Window, FullscreenAndBackKeepsTheWindowAndThePictureWhole) {
  if (!WINDOWMANAGER()) GTEST_SKIP() << "no window manager (openbox) to make a window fullscreen";
  WINDOW w = GUIDE(2);
  ASSERT_FALSE(w.ID.empty());
  POINTATFRAME(w, 300, 190);
  EXPECT_EQ(WRONGPIXELS(w), 0);
  KEYS(w, "alt+Return");
  PAUSE(500);
  EXPECT_EQ(WRONGPIXELS(w), 0) << "fullscreen";
  KEYS(w, "alt+Return");
  PAUSE(500);
  int ww, wh;
  SIZE(w, ww, wh);
  EXPECT_EQ(ww, 640);
  EXPECT_EQ(wh, 480);
  EXPECT_EQ(WRONGPIXELS(w), 0) << "back in the window";
  CLOSE(w);
  EXPECT_EQ(EXITCODE(w, 10000), 0);
}

// The window's pixels on its border, each white or not.
int WHITEBORDER(const WINDOW &w) {
  int ww = 0, wh = 0, white = 0;
  std::vector<uint32_t> px = WINDOWPIXELS(w, ww, wh);
  if (px.empty()) return -1;
  for (int x = 0; x < ww; x++)
    white +=
        (px[size_t(x)] == 0xFFFFFF) + (px[size_t(wh - 1) * size_t(ww) + size_t(x)] == 0xFFFFFF);
  for (int y = 0; y < wh; y++)
    white += (px[size_t(y) * size_t(ww)] == 0xFFFFFF) +
             (px[size_t(y) * size_t(ww) + size_t(ww - 1)] == 0xFFFFFF);
  return white;
}

TEST_F(Window, AScreenshotFlashesTheWindowsBorderAndLeavesTheFrameAlone) {
  WINDOW w = GUIDE(2);
  ASSERT_FALSE(w.ID.empty());
  POINTATFRAME(w, 300, 190);
  PAUSE(300);
  int ww, wh;
  SIZE(w, ww, wh);
  int border = 2 * (ww + wh);
  ASSERT_LT(WHITEBORDER(w), border / 4); // the Guide's picture: blue and black at its edges
  PRESS(w, "F12");
  int most = 0;
  for (int t = 0; t < 1000 && most < border; t += 20) {
    most = std::max(most, WHITEBORDER(w));
    PAUSE(20);
  }
  EXPECT_EQ(most, border) << "no white border after F12";
  PAUSE(800);
  EXPECT_LT(WHITEBORDER(w), border / 4) << "the border stays white";
  // What was saved is the frame itself (an EGA picture), and the window shows it again.
  EXPECT_EQ(WRONGPIXELS(w), 0);
  CLOSE(w);
  EXPECT_EQ(EXITCODE(w, 10000), 0);
}

// The launcher runs each program as its child: so does this test, with the launcher's mark set.
TEST_F(Window, FullscreenAndTheSizeStayAcrossTheLaunchersRoundTrip) {
  if (!WINDOWMANAGER()) GTEST_SKIP() << "no window manager (openbox) to make a window fullscreen";
  std::string state = HARNESS::WORKFOLDER("window-state");
  setenv("XDG_STATE_HOME", state.c_str(), 1);
  setenv("QUILLABEE_LAUNCHER", "1", 1);
  int sw = 0, sh = 0;
  {
    WINDOW guide = GUIDE(2);
    ASSERT_FALSE(guide.ID.empty());
    KEYS(guide, "alt+Return");
    PAUSE(500);
    SIZE(guide, sw, sh);
    EXPECT_EQ(sw, 1280); // the screen's size
    EXPECT_EQ(sh, 1024);
    CLOSE(guide);
    EXPECT_EQ(EXITCODE(guide, 10000), 0);
  }
  {
    // The program opens fullscreen, as the Guide was; back in a window it has the Guide's size.
    WINDOW kiv = LAUNCH("kiv", "KIV: A Database of Unionara", {"--scale=3"});
    ASSERT_FALSE(kiv.ID.empty());
    PAUSE(500);
    int w, h;
    SIZE(kiv, w, h);
    EXPECT_EQ(w, sw);
    EXPECT_EQ(h, sh);
    KEYS(kiv, "alt+Return");
    PAUSE(500);
    SIZE(kiv, w, h);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);
    RESIZE(kiv, 800, 600);
    CLOSE(kiv);
    EXPECT_EQ(EXITCODE(kiv, 10000), 0);
  }
  {
    // The Guide comes back as the program left it: in a window, at its size.
    WINDOW guide = LAUNCH("qbg", "Quillabee Guide", {"--scale=2", "--fullscreen"});
    ASSERT_FALSE(guide.ID.empty());
    PAUSE(500);
    int w, h;
    SIZE(guide, w, h);
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 600);
    CLOSE(guide);
    EXPECT_EQ(EXITCODE(guide, 10000), 0);
  }
  unsetenv("QUILLABEE_LAUNCHER");
  unsetenv("XDG_STATE_HOME");
  {
    // A program of no launcher's run opens as its options say.
    WINDOW guide = LAUNCH("qbg", "Quillabee Guide", {"--scale=2"});
    ASSERT_FALSE(guide.ID.empty());
    PAUSE(500);
    int w, h;
    SIZE(guide, w, h);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);
    CLOSE(guide);
    EXPECT_EQ(EXITCODE(guide, 10000), 0);
  }
}

// The colours the frame shows: which of the sixteen appear.
std::vector<int> COLOURSIN(const std::vector<uint8_t> &f) {
  std::vector<int> seen;
  for (uint8_t c : f)
    if (std::find(seen.begin(), seen.end(), c) == seen.end()) seen.push_back(c);
  std::sort(seen.begin(), seen.end());
  return seen;
}

// The EGA numbers of a CGA palette's colours, as the screenshot's colours read back.
std::vector<int> CGACOLOURS(int palette) {
  std::vector<int> numbers;
  for (uint32_t rgb : PC::CGARGB[palette])
    for (int c = 0; c < 16; c++)
      if (PC::EGARGB[c] == rgb) numbers.push_back(c);
  return numbers;
}

TEST_F(Window, AFourColourScreenShowsThePalettesColoursInTheWindow) {
  struct CASE {
    const char *PROGRAM, *TITLE;
    std::vector<std::string> OPTIONS;
  } cases[] = {
      {.PROGRAM = "qbg", .TITLE = "Quillabee Guide", .OPTIONS = {"--display=cga", "--scale=2"}},
      {.PROGRAM = "mk", .TITLE = "GLOBORAMA", .OPTIONS = {"--scale=3"}}, // four colours always
  };
  for (auto &c : cases) {
    WINDOW w = LAUNCH(c.PROGRAM, c.TITLE, c.OPTIONS);
    ASSERT_FALSE(w.ID.empty()) << c.PROGRAM;
    std::vector<uint8_t> frame =
        FRAMEUNTIL(w, [](const std::vector<uint8_t> &f) { return COLOURSIN(f).size() >= 3; });
    std::vector<int> colours = COLOURSIN(frame);
    EXPECT_GE(colours.size(), 3u) << c.PROGRAM;
    bool inone = false;
    for (int p = 0; p < 2; p++) {
      std::vector<int> pal = CGACOLOURS(p);
      inone = inone || std::all_of(colours.begin(), colours.end(), [&](int n) {
                return std::find(pal.begin(), pal.end(), n) != pal.end();
              });
    }
    EXPECT_TRUE(inone) << c.PROGRAM << ": colours of no CGA palette";
    EXPECT_EQ(WRONGPIXELS(w), 0) << c.PROGRAM;
    CLOSE(w);
    EXPECT_EQ(EXITCODE(w, 10000), 0) << c.PROGRAM;
  }
}

// A signal that asks a program to end ends it from any screen within a second, by that signal, as
// the shell and the launcher see it.
TEST_F(Window, ASignalEndsTheProgramWithinASecondByThatSignal) {
  struct CASE {
    const char *SCREEN;
    int SIGNAL;
  } cases[] = {{.SCREEN = "the mouse question", .SIGNAL = SIGTERM},
               {.SCREEN = "the title, timed", .SIGNAL = SIGINT},
               {.SCREEN = "the Guide's picture", .SIGNAL = SIGHUP}};
  for (auto &c : cases) {
    WINDOW w = LAUNCH("qbg", "Quillabee Guide", {"--scale=1", "--mouse=yes"});
    ASSERT_FALSE(w.ID.empty()) << c.SCREEN;
    if (c.SIGNAL != SIGINT) FRAMEUNTIL(w, MOUSEQUESTION);
    if (c.SIGNAL == SIGHUP) {
      KEYS(w, "Return");
      FRAMEUNTIL(w, [](const std::vector<uint8_t> &f) { return !MOUSEQUESTION(f); });
    }
    kill(w.PID, c.SIGNAL);
    EXPECT_EQ(EXITCODE(w, 1000), 128 + c.SIGNAL) << c.SCREEN;
  }
}

TEST_F(Window, TheSuiteEndsWhenTheGuideEndsByASignal) {
  WINDOW w = LAUNCH("quillabee", "Quillabee Guide", {"--scale=1"});
  ASSERT_FALSE(w.ID.empty());
  FRAMEUNTIL(w, MOUSEQUESTION);
  int guide = WINDOWPID(w);
  ASSERT_GT(guide, 0);
  ASSERT_NE(guide, w.PID); // the Guide, not the launcher
  kill(guide, SIGTERM);
  EXPECT_EQ(EXITCODE(w, 1000), 128 + SIGTERM);
}

TEST_F(Window, TheLaunchersProgramOpensAsTheGuideWasAndTheGuideComesBackAsItWasLeft) {
  if (!WINDOWMANAGER()) GTEST_SKIP() << "no window manager (openbox) to make a window fullscreen";
  setenv("XDG_STATE_HOME", HARNESS::WORKFOLDER("launcher-state").c_str(), 1);
  WINDOW launcher = LAUNCH("quillabee", "Quillabee Guide", {"--scale=2", "--mouse=yes"});
  unsetenv("XDG_STATE_HOME");
  ASSERT_FALSE(launcher.ID.empty());
  FRAMEUNTIL(launcher, MOUSEQUESTION);
  KEYS(launcher, "Return");
  FRAMEUNTIL(launcher, [](const std::vector<uint8_t> &f) { return !MOUSEQUESTION(f); });
  KEYS(launcher, "alt+Return");
  PAUSE(500);
  int sw, sh;
  SIZE(launcher, sw, sh);
  // The states database, from the list of programs and its page.
  CLICKUNTIL(launcher, ZONEMIDDLES[0].FX, ZONEMIDDLES[0].FY,
             [](const IMAGE &f) { return TEXTAT(f, 128, 0, 8, 15) == "PROGRAMS"; });
  CLICKUNTIL(launcher, 160, 25, PAGEMENU);
  CLICKAT(launcher, 20, 100);
  WINDOW kiv = FIND("KIV: A Database of Unionara", launcher);
  ASSERT_FALSE(kiv.ID.empty());
  PAUSE(500);
  int w, h;
  SIZE(kiv, w, h);
  EXPECT_EQ(w, sw) << "not fullscreen as the Guide was";
  EXPECT_EQ(h, sh);
  KEYS(kiv, "alt+Return");
  PAUSE(500);
  CLOSE(kiv);
  WINDOW guide = FIND("Quillabee Guide", kiv);
  ASSERT_FALSE(guide.ID.empty());
  PAUSE(500);
  SIZE(guide, w, h);
  EXPECT_EQ(w, 640) << "not in a window as the program left it";
  EXPECT_EQ(h, 480);
  CLOSE(guide);
  EXPECT_EQ(EXITCODE(launcher, 10000), 0);
}

} // namespace
