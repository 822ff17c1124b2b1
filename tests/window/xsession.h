// A real window for the tests: a private X server (Xvfb), a program started in it, and xdotool to
// move the pointer, click and type as a pupil would. The frame is read back through the program's
// F12 screenshot, which the program itself never sees.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace XSESSION {

// Whether Xvfb and xdotool are installed.
bool AVAILABLE();
// Starts a private X server of W x H pixels (once per test process); false when it cannot.
bool STARTX(int w = 1280, int h = 1024);

struct WINDOW {
  int PID = -1;
  std::string ID;  // the X window
  std::string DIR; // the program's work folder (a copy of the disk); screenshots land here
};

// Starts PROGRAM of the disk with OPTIONS in a fresh copy of the disk and waits for its window,
// titled TITLE, to be mapped.
WINDOW LAUNCH(const std::string &program, const std::string &title,
              const std::vector<std::string> &options);
// The window titled TITLE that a program started by FROM's program (the launcher) opened: its
// folder is FROM's, its process not the test's to wait for (PID -1). The X server may give it the
// window number of a program that has ended, so only the title tells it.
WINDOW FIND(const std::string &title, const WINDOW &from);
// The window's size in pixels.
void SIZE(const WINDOW &w, int &width, int &height);
// Resizes the window.
void RESIZE(const WINDOW &w, int width, int height);
// Moves the pointer to window pixel (X, Y).
void POINTAT(const WINDOW &w, int x, int y);
// Whether a window manager runs on the server (fullscreen needs one).
bool WINDOWMANAGER();
// The window pixel in the middle of those that show frame pixel (FX, FY) in a window of WW x WH.
void FRAMETOWINDOW(int ww, int wh, int fx, int fy, int &x, int &y);
// Moves the pointer onto the middle of frame pixel (FX, FY), as the window shows the frame now.
void POINTATFRAME(const WINDOW &w, int fx, int fy);
// Button 1 (left) or 3 (right) pressed and released.
void CLICK(int button);
// Keys as xdotool names them ("Return", "Down", "alt+Return", "a").
void KEYS(const WINDOW &w, const std::string &keys);
// One key, and back at once (KEYS lets the program answer).
void PRESS(const WINDOW &w, const std::string &key);
// Lets the program answer: real time passes.
void PAUSE(int ms);
// The frame as colour numbers, through the F12 screenshot; empty when none came.
std::vector<uint8_t> FRAME(WINDOW &w);
// The window's own pixels (0xRRGGBB, row by row), as the X server holds them.
std::vector<uint32_t> WINDOWPIXELS(const WINDOW &w, int &width, int &height);
// The process that owns the window, as the window says; -1 when it does not say.
int WINDOWPID(const WINDOW &w);
// Closes the window as the window manager's close button does.
void CLOSE(const WINDOW &w);
// Waits up to MS for the program to end; its exit code, or -1 when it is still running (then it
// is killed).
int EXITCODE(WINDOW &w, int ms);

} // namespace XSESSION
