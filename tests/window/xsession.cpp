#include "xsession.h"

#include "harness.h"
#include "runtime/video.h"
#include "tools/pngread.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace XSESSION {

namespace {

int XPID = -1, WMPID = -1;

std::string RUNOUT(const std::string &command) {
  std::string out;
  if (FILE *p = popen(command.c_str(), "r")) {
    char buf[256];
    while (fgets(buf, sizeof buf, p)) out += buf;
    pclose(p);
  }
  while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
  return out;
}

void XDO(const std::string &args) {
  // xdotool's --sync waits for a change that may never come (the pointer already there): bounded.
  std::string out = RUNOUT("timeout 5 xdotool " + args + " 2>/dev/null");
  (void)out;
}

void STOPX() {
  if (WMPID > 0) kill(WMPID, SIGTERM);
  if (XPID > 0) kill(XPID, SIGTERM);
}

// Finds the window of TITLE and gives it the focus; a busy machine may take a while to start a
// program.
void AWAIT(WINDOW &w, const std::string &title) {
  for (int i = 0; i < 300 && w.ID.empty(); i++) {
    w.ID = RUNOUT("timeout 5 xdotool search --onlyvisible --name '^" + title +
                  "$' 2>/dev/null | head -n 1");
    if (w.ID.empty()) PAUSE(50);
  }
  if (!w.ID.empty()) {
    XDO("windowfocus --sync " + w.ID);
    PAUSE(200);
  }
}

} // namespace

bool AVAILABLE() {
  return std::system("command -v Xvfb >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1") == 0;
}

// One try at a server: its pid, with DISPLAY set, or -1.
static int TRYX(const std::string &geometry) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    std::freopen("/dev/null", "w", stderr);
    std::string fd = std::to_string(fds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", geometry.c_str(), "-nolisten",
           "tcp", static_cast<char *>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  char buf[32] = {0};
  ssize_t n = read(fds[0], buf, sizeof buf - 1);
  close(fds[0]);
  std::string display = ":" + std::string(buf, size_t(n > 0 ? n : 0));
  while (!display.empty() && display.back() == '\n') display.pop_back();
  // Servers started side by side may race for a display number: the one that answers is ours.
  for (int i = 0; n > 0 && i < 40; i++) {
    if (Display *d = XOpenDisplay(display.c_str())) {
      XCloseDisplay(d);
      setenv("DISPLAY", display.c_str(), 1);
      return pid;
    }
    PAUSE(50);
  }
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  return -1;
}

bool STARTX(int w, int h) {
  if (XPID > 0) return true;
  std::string geometry = std::to_string(w) + "x" + std::to_string(h) + "x24";
  for (int attempt = 0; attempt < 3 && XPID < 0; attempt++) XPID = TRYX(geometry);
  if (XPID < 0) return false;
  std::atexit(STOPX);
  // A window manager, where there is one, as on a pupil's desktop: fullscreen is its business.
  if (std::system("command -v openbox >/dev/null 2>&1") == 0) {
    pid_t wm = fork();
    if (wm == 0) {
      std::freopen("/dev/null", "w", stderr);
      std::freopen("/dev/null", "w", stdout);
      execlp("openbox", "openbox", "--sm-disable", static_cast<char *>(nullptr));
      _exit(127);
    }
    WMPID = wm;
    PAUSE(500);
  }
  return true;
}

bool WINDOWMANAGER() {
  return WMPID > 0;
}

WINDOW LAUNCH(const std::string &program, const std::string &title,
              const std::vector<std::string> &options) {
  WINDOW w;
  std::string base = program.substr(program.find_last_of('/') + 1);
  w.DIR = HARNESS::FRESHDISK("window-" + base);
  pid_t pid = fork();
  if (pid == 0) {
    if (chdir(w.DIR.c_str()) != 0) _exit(200);
    std::freopen((w.DIR + "/stderr.txt").c_str(), "w", stderr);
    std::freopen((w.DIR + "/stdout.txt").c_str(), "w", stdout);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Screenshots beside the program, whatever the machine's user-dirs.dirs says; no settings but
    // the test's.
    setenv("XDG_PICTURES_DIR", w.DIR.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (w.DIR + "/.config").c_str(), 1);
    setenv("XDG_CONFIG_DIRS", (w.DIR + "/.xdg").c_str(), 1);
    std::vector<std::string> args = {
        program.find('/') == std::string::npos ? "./" + program : program, "--snap-dir=" + w.DIR};
    for (auto &o : options) args.push_back(o);
    std::vector<char *> argv;
    for (auto &a : args) argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(201);
  }
  w.PID = pid;
  AWAIT(w, title);
  return w;
}

WINDOW FIND(const std::string &title, const WINDOW &from) {
  WINDOW w;
  w.DIR = from.DIR;
  AWAIT(w, title);
  return w;
}

void SIZE(const WINDOW &w, int &width, int &height) {
  width = height = 0;
  std::string out = RUNOUT("timeout 5 xdotool getwindowgeometry --shell " + w.ID + " 2>/dev/null");
  size_t a = out.find("WIDTH="), b = out.find("HEIGHT=");
  if (a != std::string::npos) width = std::atoi(out.c_str() + a + 6);
  if (b != std::string::npos) height = std::atoi(out.c_str() + b + 7);
}

void RESIZE(const WINDOW &w, int width, int height) {
  XDO("windowsize --sync " + w.ID + " " + std::to_string(width) + " " + std::to_string(height));
  PAUSE(300);
}

void POINTAT(const WINDOW &w, int x, int y) {
  XDO("mousemove --window " + w.ID + " " + std::to_string(x) + " " + std::to_string(y));
  PAUSE(100);
}

// The first and the last of the N window cells (of the rectangle's LENGTH) that show frame cell F
// of COUNT: cell c shows frame cell c * COUNT / LENGTH.
static int MIDDLECELL(int f, int count, int length) {
  int first = int((long(f) * length + count - 1) / count);
  int last = int((long(f + 1) * length + count - 1) / count) - 1;
  return (first + last) / 2;
}

void FRAMETOWINDOW(int ww, int wh, int fx, int fy, int &x, int &y) {
  // The frame's 4:3 rectangle, centred.
  int vw = ww, vh = int(long(ww) * 3 / 4);
  if (long(ww) * 3 > long(wh) * 4) {
    vh = wh;
    vw = int(long(wh) * 4 / 3);
  }
  x = (ww - vw) / 2 + MIDDLECELL(fx, 320, vw);
  y = (wh - vh) / 2 + MIDDLECELL(fy, 200, vh);
}

void POINTATFRAME(const WINDOW &w, int fx, int fy) {
  int ww, wh, x, y;
  SIZE(w, ww, wh);
  FRAMETOWINDOW(ww, wh, fx, fy, x, y);
  POINTAT(w, x, y);
}

void CLICK(int button) {
  XDO("mousedown " + std::to_string(button));
  PAUSE(80);
  XDO("mouseup " + std::to_string(button));
  PAUSE(150);
}

void KEYS(const WINDOW &w, const std::string &keys) {
  XDO("key --window " + w.ID + " --delay 80 " + keys);
  PAUSE(150);
}

void PRESS(const WINDOW &w, const std::string &key) {
  XDO("key --window " + w.ID + " " + key);
}

void PAUSE(int ms) {
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// The screenshots so far, the PNGs F12 saves beside the program.
static std::vector<std::string> SHOTSIN(const std::string &dir) {
  std::vector<std::string> shots;
  for (auto &e : fs::directory_iterator(dir)) {
    std::string f = e.path().filename().string();
    if (f.size() > 4 && f.compare(f.size() - 4, 4, ".png") == 0) shots.push_back(e.path().string());
  }
  std::sort(shots.begin(), shots.end());
  return shots;
}

// The frame's colour numbers from a 640 x 480 screenshot of an EGA screen; empty when it is not
// one.
static std::vector<uint8_t> FRAMEOF(const std::string &png) {
  PNGREAD::IMAGE img;
  std::string err;
  if (!PNGREAD::READPNG(png, img, err) || img.W != 640 || img.H != 480) return {};
  std::vector<uint8_t> frame(PC::SCREENWIDTH * PC::SCREENHEIGHT);
  for (int fy = 0; fy < PC::SCREENHEIGHT; fy++)
    for (int fx = 0; fx < PC::SCREENWIDTH; fx++) {
      // The first screenshot row and column that show the frame pixel.
      int y = (fy * 480 + 199) / 200, x = 2 * fx;
      const uint8_t *p = &img.RGB[(size_t(y) * 640 + size_t(x)) * 3];
      uint32_t rgb = uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
      int c = 0;
      while (c < 16 && PC::EGARGB[c] != rgb) c++;
      if (c == 16) return {};
      frame[size_t(fy) * PC::SCREENWIDTH + size_t(fx)] = uint8_t(c);
    }
  return frame;
}

std::vector<uint8_t> FRAME(WINDOW &w) {
  // A key lost on a busy machine must not put every later screenshot out of step: the frame is
  // a screenshot that was not there before.
  std::vector<std::string> before = SHOTSIN(w.DIR);
  for (int attempt = 0; attempt < 3; attempt++) {
    XDO("key --window " + w.ID + " F12");
    for (int i = 0; i < 20; i++) {
      PAUSE(50);
      for (auto &shot : SHOTSIN(w.DIR)) {
        if (std::find(before.begin(), before.end(), shot) != before.end()) continue;
        PAUSE(20); // written whole
        std::vector<uint8_t> frame = FRAMEOF(shot);
        if (!frame.empty()) return frame;
      }
    }
  }
  return {};
}

std::vector<uint32_t> WINDOWPIXELS(const WINDOW &w, int &width, int &height) {
  std::vector<uint32_t> px;
  width = height = 0;
  Display *d = XOpenDisplay(nullptr);
  if (!d) return px;
  Window win = Window(std::strtoul(w.ID.c_str(), nullptr, 10));
  XWindowAttributes a;
  XGetWindowAttributes(d, win, &a);
  width = a.width;
  height = a.height;
  XImage *img = XGetImage(d, win, 0, 0, unsigned(width), unsigned(height), AllPlanes, ZPixmap);
  if (img) {
    px.resize(size_t(width) * size_t(height));
    for (int y = 0; y < height; y++)
      for (int x = 0; x < width; x++)
        px[size_t(y) * size_t(width) + size_t(x)] = uint32_t(XGetPixel(img, x, y)) & 0xFFFFFF;
    XDestroyImage(img);
  }
  XCloseDisplay(d);
  return px;
}

void CLOSE(const WINDOW &w) {
  Display *d = XOpenDisplay(nullptr);
  if (!d) return;
  Window win = Window(std::strtoul(w.ID.c_str(), nullptr, 10));
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = win;
  e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = long(XInternAtom(d, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(d, win, False, NoEventMask, &e);
  XFlush(d);
  XCloseDisplay(d);
}

int WINDOWPID(const WINDOW &w) {
  std::string out = RUNOUT("timeout 5 xdotool getwindowpid " + w.ID + " 2>/dev/null");
  return out.empty() ? -1 : std::atoi(out.c_str());
}

int EXITCODE(WINDOW &w, int ms) {
  for (int t = 0; t < ms; t += 20) {
    int status = 0;
    if (waitpid(w.PID, &status, WNOHANG) == w.PID) {
      w.PID = -1;
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    PAUSE(20);
  }
  kill(w.PID, SIGKILL);
  waitpid(w.PID, nullptr, 0);
  w.PID = -1;
  return -1;
}

} // namespace XSESSION
