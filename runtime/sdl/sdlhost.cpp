// The backend for people: a window with the frame at 4:3, the speaker as a square wave, real time.
//
// A waiting program costs next to nothing: it busy-polls as on the PC, and an empty poll blocks on
// the display connection until input comes or something the backend owes is due (a key repeat, a
// late button release). The frame is drawn in software into the window's own surface, only the
// rows that changed, so no GL stack is loaded for a 320 x 200 picture.
#include "runtime/bioskeys.h"
#include "runtime/host.h"
#include "runtime/hostinput.h"
#include "runtime/process.h"
#include "runtime/screenshotfile.h"
#include "runtime/sdl/windowicon.h"
#include "runtime/signals.h"
#include "runtime/speechhost.h"
#include "runtime/windowstate.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace PC::HOST {

namespace {

SDL_Window *WINDOW = nullptr;
int XFD = -1; // the X11 display connection, when the window is on X11
bool FORCEPRESENT = true;

// F12's sign that the screenshot was taken: the window's border white for a moment, drawn over
// the frame as the window shows it, never into display memory.
bool FLASHING = false;
uint32_t FLASHEND = 0;
constexpr uint32_t FLASHMS = 400;
// The window's size when it last was not fullscreen, for the next program of the launcher's run.
int WINDOWEDW = 0, WINDOWEDH = 0;

// The speaker: the audio device is opened at the first tone and closed again after a while of
// silence, so a silent program has no audio thread waking it.
SDL_AudioDeviceID AUDIO = 0;
bool AUDIOFAILED = false;
std::atomic<int> TONEHZ{0};
int AUDIORATE = 44100;
uint32_t SILENTSINCE = 0;
constexpr uint32_t AUDIOLINGER = 3000;

// A printable key's character comes in the text event after its key event.
SDL_Scancode EXPECTTEXT = SDL_SCANCODE_UNKNOWN;

// Empty polls in a row. A program that only waits polls thousands of times a second with nothing
// done in between: after a few such polls every empty poll blocks. A program that works between
// its polls (drawing, printing, checking for ESC between steps) is not slowed down by it.
int IDLEPOLLS = 0;
uint64_t LASTPOLLEND = 0;
uint64_t LASTWAITEND = 0;
uint32_t LASTLOOK = 0;
constexpr int QUICKPOLLS = 32;
// How long an empty poll blocks at most: nothing but input can change what a program sees that
// has not read the clock since its last poll; one that has may be timing a blink.
constexpr int IDLEBLOCKMS = 250;
constexpr int CLOCKBLOCKMS = 25;
bool CLOCKREAD = false;
constexpr uint64_t WORKGAPUS = 100; // this long between two polls is work, not waiting
constexpr uint32_t LOOKMS = 16;     // a busy program's frame is looked at this often
// A wait may let the program's clock run ahead of the wall clock by up to AHEADMS, one frame,
// while nothing the pupil can see or hear changes: a run of short waits (a cursor that pulses by
// counting waits of 5 ms) then wakes the process once a frame, not once a wait. The wall clock
// catches up before a change is shown or heard, and input waits no longer than a frame.
constexpr uint32_t AHEADMS = 16;
uint32_t AHEADTO = 0;
constexpr int SIGNALSTEPMS = 100; // the longest wait without a look for a signal, off X11

void AUDIOCALLBACK(void *, Uint8 *stream, int len) {
  static double phase = 0;
  auto *out = reinterpret_cast<int16_t *>(stream);
  int n = len / 2, hz = TONEHZ.load();
  for (int i = 0; i < n; i++) {
    if (hz <= 0 || hz > 20000) {
      out[i] = 0;
      continue;
    }
    phase += double(hz) / AUDIORATE;
    if (phase >= 1) phase -= int(phase);
    out[i] = phase < 0.5 ? 2400 : -2400; // a moderate volume
  }
}

// The window system's and the audio system's libraries print their own complaints on a machine
// without a display or a sound device; the backend says in one line what it means for the pupil.
template <typename F> auto QUIETLY(F f) {
  std::fflush(stderr);
  int saved = dup(2), devnull = open("/dev/null", O_WRONLY);
  if (devnull >= 0) dup2(devnull, 2);
  auto result = f();
  if (saved >= 0) {
    dup2(saved, 2);
    close(saved);
  }
  if (devnull >= 0) close(devnull);
  return result;
}

// Without a sound device the speaker stays silent.
void OPENAUDIO() {
  if (AUDIO || AUDIOFAILED) return;
  AUDIO = QUIETLY([] {
    SDL_AudioDeviceID dev = 0;
    if (SDL_WasInit(SDL_INIT_AUDIO) || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
      SDL_AudioSpec want{}, have{};
      want.freq = 44100;
      want.format = AUDIO_S16SYS;
      want.channels = 1;
      want.samples = 512;
      want.callback = AUDIOCALLBACK;
      dev = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
      if (dev) AUDIORATE = have.freq;
    }
    return dev;
  });
  if (AUDIO)
    SDL_PauseAudioDevice(AUDIO, 0);
  else
    AUDIOFAILED = true;
}

void CLOSEIDLEAUDIO() {
  if (AUDIO && TONEHZ.load() == 0 && SDL_GetTicks() - SILENTSINCE > AUDIOLINGER) {
    SDL_CloseAudioDevice(AUDIO);
    AUDIO = 0;
  }
}

VIEWRECT CURRENTVIEW(SDL_Surface *s) {
  return FITVIEW(s->w, s->h);
}

// Draws frame rows Y0..Y1 (inclusive) into the window surface; returns the window rows covered.
SDL_Rect DRAWROWS(SDL_Surface *s, const VIEWRECT &v, const uint8_t *idx, int y0, int y1) {
  static std::vector<int> xmap;
  static std::vector<uint32_t> line;
  xmap.resize(size_t(v.W));
  line.resize(size_t(v.W));
  for (int c = 0; c < v.W; c++) xmap[size_t(c)] = int(long(c) * 320 / v.W);
  int colours = 0;
  const uint32_t *pal = VIEWPALETTE(&colours);
  uint32_t colour[16] = {};
  for (int i = 0; i < colours; i++)
    colour[i] = SDL_MapRGB(s->format, uint8_t(pal[i] >> 16), uint8_t(pal[i] >> 8), uint8_t(pal[i]));
  // The window rows showing frame rows y0..y1: r shows frame row r * 200 / H.
  int r0 = int((long(y0) * v.H + 199) / 200), r1 = int((long(y1 + 1) * v.H + 199) / 200) - 1;
  r1 = std::min(r1, v.H - 1);
  SDL_LockSurface(s);
  for (int r = r0; r <= r1; r++) {
    const uint8_t *src = idx + size_t(long(r) * 200 / v.H) * 320;
    auto *dst = static_cast<uint8_t *>(s->pixels) + size_t(v.Y + r) * size_t(s->pitch);
    if (s->format->BytesPerPixel == 4) {
      auto *d = reinterpret_cast<uint32_t *>(dst) + v.X;
      for (int c = 0; c < v.W; c++) d[c] = colour[src[xmap[size_t(c)]]];
    } else {
      for (int c = 0; c < v.W; c++) line[size_t(c)] = colour[src[xmap[size_t(c)]]];
      int bpp = s->format->BytesPerPixel;
      for (int c = 0; c < v.W; c++)
        std::memcpy(dst + size_t(v.X + c) * size_t(bpp), &line[size_t(c)], size_t(bpp));
    }
  }
  SDL_UnlockSurface(s);
  return SDL_Rect{v.X, v.Y + r0, v.W, r1 - r0 + 1};
}

void DRAWFLASH(SDL_Surface *s) {
  int b = std::max(4, std::min(s->w, s->h) / 60);
  SDL_Rect edges[4] = {
      {0, 0, s->w, b}, {0, s->h - b, s->w, b}, {0, 0, b, s->h}, {s->w - b, 0, b, s->h}};
  SDL_FillRects(s, edges, 4, SDL_MapRGB(s->format, 255, 255, 255));
}

void PRESENT() {
  static std::vector<uint8_t> idx(64000);
  if (FLASHING && SDL_TICKS_PASSED(SDL_GetTicks(), FLASHEND)) {
    FLASHING = false;
    FORCEPRESENT = true; // the border shows the frame again
  }
  int y0 = 0, y1 = 199;
  bool changed = VIEWCHANGED(&y0, &y1);
  if (!changed && !FORCEPRESENT) return;
  SDL_Surface *s = SDL_GetWindowSurface(WINDOW);
  if (!s) return;
  VIEWRECT v = CURRENTVIEW(s);
  if (FORCEPRESENT || FLASHING) {
    VIEWINDICES(idx.data());
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0));
    DRAWROWS(s, v, idx.data(), 0, 199);
    if (FLASHING) DRAWFLASH(s);
    SDL_UpdateWindowSurface(WINDOW);
    FORCEPRESENT = false;
  } else {
    // Only the band of rows that changed: a blinking cursor costs a few rows, not a frame.
    VIEWINDICES(idx.data(), y0, y1);
    SDL_Rect band = DRAWROWS(s, v, idx.data(), y0, y1);
    if (band.h > 0) SDL_UpdateWindowSurfaceRects(WINDOW, &band, 1);
  }
  // Presenting talks to the display; what arrived meanwhile sits in the client library's queue,
  // where a wait on the connection would not see it.
  if (XFD >= 0) SDL_PumpEvents();
}

int MAPKEY(SDL_Keycode k, SDL_Scancode s) {
  switch (s) {
  case SDL_SCANCODE_KP_0:
    return HK_KP0;
  case SDL_SCANCODE_KP_1:
    return HK_KP0 + 1;
  case SDL_SCANCODE_KP_2:
    return HK_KP0 + 2;
  case SDL_SCANCODE_KP_3:
    return HK_KP0 + 3;
  case SDL_SCANCODE_KP_4:
    return HK_KP0 + 4;
  case SDL_SCANCODE_KP_5:
    return HK_KP0 + 5;
  case SDL_SCANCODE_KP_6:
    return HK_KP0 + 6;
  case SDL_SCANCODE_KP_7:
    return HK_KP0 + 7;
  case SDL_SCANCODE_KP_8:
    return HK_KP0 + 8;
  case SDL_SCANCODE_KP_9:
    return HK_KP0 + 9;
  case SDL_SCANCODE_KP_PERIOD:
    return HK_KPDOT;
  case SDL_SCANCODE_KP_ENTER:
    return HK_ENTER;
  case SDL_SCANCODE_NUMLOCKCLEAR:
    return HK_NUMLOCK;
  default:
    break;
  }
  switch (k) {
  case SDLK_RETURN:
    return HK_ENTER;
  case SDLK_ESCAPE:
    return HK_ESC;
  case SDLK_BACKSPACE:
    return HK_BACKSPACE;
  case SDLK_TAB:
    return HK_TAB;
  case SDLK_UP:
    return HK_UP;
  case SDLK_DOWN:
    return HK_DOWN;
  case SDLK_LEFT:
    return HK_LEFT;
  case SDLK_RIGHT:
    return HK_RIGHT;
  case SDLK_HOME:
    return HK_HOME;
  case SDLK_END:
    return HK_END;
  case SDLK_PAGEUP:
    return HK_PGUP;
  case SDLK_PAGEDOWN:
    return HK_PGDN;
  case SDLK_INSERT:
    return HK_INS;
  case SDLK_DELETE:
    return HK_DEL;
  default:
    break;
  }
  if (k >= SDLK_F1 && k <= SDLK_F10) return HK_F1 + int(k - SDLK_F1);
  if (k == SDLK_F11) return HK_F11;
  if (k == SDLK_F12) return HK_F12;
  return -1;
}

// Event positions are in window coordinates; the surface may have more pixels than that on a
// scaled desktop.
bool WINDOWPOINTER(int wx, int wy) {
  SDL_Surface *s = SDL_GetWindowSurface(WINDOW);
  int ww = 0, wh = 0;
  SDL_GetWindowSize(WINDOW, &ww, &wh);
  if (!s || ww <= 0 || wh <= 0) return false;
  int px = int(long(wx) * s->w / ww), py = int(long(wy) * s->h / wh);
  return POINTER(CURRENTVIEW(s), px, py);
}

bool FULLSCREEN() {
  return SDL_GetWindowFlags(WINDOW) & SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void TOGGLEFULLSCREEN() {
  if (!FULLSCREEN()) SDL_GetWindowSize(WINDOW, &WINDOWEDW, &WINDOWEDH);
  SDL_SetWindowFullscreen(WINDOW, FULLSCREEN() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  FORCEPRESENT = true;
}

// F12 saves the frame as the pupil sees it, at 4:3, in the pictures folder (screenshotfile.h).
void SAVESCREENSHOT() {
  std::string path;
  if (!TAKESCREENSHOT(path)) {
    HOSTWARNING(("cannot write the screenshot " + path).c_str());
    return;
  }
  FLASHING = true;
  FLASHEND = SDL_GetTicks() + FLASHMS;
  FORCEPRESENT = true;
}

// Milliseconds until the backend owes the program or the window something: at most LIMIT.
int DUEIN(int limit) {
  uint32_t now = SDL_GetTicks();
  if (FLASHING) limit = std::min(limit, SDL_TICKS_PASSED(now, FLASHEND) ? 0 : int(FLASHEND - now));
  return UNTILDUE(limit, now);
}

// Handles one event; true when it delivered input to the program.
bool HANDLE(const SDL_Event &e) {
  switch (e.type) {
  case SDL_QUIT:
    HALT(0);
  case SDL_WINDOWEVENT:
    if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_RESIZED ||
        e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
      FORCEPRESENT = true;
    if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) FOCUSLOST();
    return false;
  case SDL_KEYDOWN: {
    if (e.key.repeat) return false;
    SDL_Keycode k = e.key.keysym.sym;
    SDL_Scancode sc = e.key.keysym.scancode;
    if (k == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT))
      return KEYDOWN(HK_ALTENTER, sc, SDL_GetTicks());
    int hk = MAPKEY(k, sc);
    if (hk == HK_F11 && (e.key.keysym.mod & KMOD_SHIFT)) hk = HK_SHIFTF11;
    if (hk < 0) {
      // A printable key: its character comes with the text event that follows.
      if (!(e.key.keysym.mod & (KMOD_CTRL | KMOD_ALT))) EXPECTTEXT = sc;
      return false;
    }
    return KEYDOWN(hk, sc, SDL_GetTicks());
  }
  case SDL_TEXTINPUT: {
    unsigned char c = static_cast<unsigned char>(e.text.text[0]);
    if (EXPECTTEXT == SDL_SCANCODE_UNKNOWN || c < 32 || c > 126 || e.text.text[1]) return false;
    int id = EXPECTTEXT;
    EXPECTTEXT = SDL_SCANCODE_UNKNOWN;
    return KEYDOWN(c, id, SDL_GetTicks());
  }
  case SDL_KEYUP:
    KEYUP(e.key.keysym.scancode);
    return false;
  case SDL_MOUSEMOTION:
    return WINDOWPOINTER(e.motion.x, e.motion.y);
  case SDL_MOUSEBUTTONDOWN:
  case SDL_MOUSEBUTTONUP: {
    int bit = e.button.button == SDL_BUTTON_LEFT ? 1 : e.button.button == SDL_BUTTON_RIGHT ? 2 : 0;
    if (!BUTTON(bit, e.type == SDL_MOUSEBUTTONDOWN, SDL_GetTicks())) return false;
    WINDOWPOINTER(e.button.x, e.button.y);
    return true;
  }
  default:
    return false;
  }
}

// Handles the events already queued, without asking the window system for more.
void LOOKNOW() {
  LASTLOOK = SDL_GetTicks();
  PRESENT();
  if (FORCEPRESENT) PRESENT();
}

bool QUEUED() {
  bool got = false;
  SDL_Event e;
  while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) got |= HANDLE(e);
  return DUE(SDL_GetTicks()) || got;
}

// Blocks on the window system for up to MS milliseconds, then takes what came. On X11 the wait is
// on the display connection itself, and SDL reads it only when something arrived; a signal that
// asks the program to end wakes it too. Elsewhere the wait is SDL's, in steps short enough for a
// signal to end the program soon.
bool BLOCK(int ms) {
  if (XFD >= 0) {
    pollfd p[2] = {{XFD, POLLIN, 0}, {ENDSIGNALFD(), POLLIN, 0}};
    if (::poll(p, p[1].fd >= 0 ? 2 : 1, ms) > 0 && p[0].revents) SDL_PumpEvents();
    ENDIFSIGNALLED();
    return QUEUED();
  }
  SDL_Event e;
  bool got = false;
  if (SDL_WaitEventTimeout(&e, std::min(ms, SIGNALSTEPMS))) got = HANDLE(e);
  ENDIFSIGNALLED();
  return QUEUED() || got;
}

void POLL() {
  uint64_t now = SDL_GetPerformanceCounter();
  if ((now - LASTPOLLEND) * 1000000 / SDL_GetPerformanceFrequency() > WORKGAPUS) IDLEPOLLS = 0;
  if (QUEUED()) {
    IDLEPOLLS = 0;
  } else if ((now - LASTWAITEND) * 1000000 / SDL_GetPerformanceFrequency() <= WORKGAPUS) {
    // A wait has just looked at the display and the window system: a program that polls
    // between short waits (a pulsing cursor) need not do it twice.
  } else if (++IDLEPOLLS <= QUICKPOLLS) {
    if (SDL_GetTicks() - LASTLOOK >= LOOKMS) {
      LOOKNOW();
      if (BLOCK(0)) IDLEPOLLS = 0;
    }
  } else {
    LOOKNOW();
    CLOSEIDLEAUDIO();
    bool clock = CLOCKREAD;
    CLOCKREAD = false;
    if (BLOCK(DUEIN(clock ? CLOCKBLOCKMS : IDLEBLOCKMS))) IDLEPOLLS = 0;
  }
  LASTPOLLEND = SDL_GetPerformanceCounter();
}

// The program's clock as it reads it: the wall clock, or ahead of it after waits that ran ahead.
uint32_t PROGRAMNOW() {
  uint32_t wall = SDL_GetTicks();
  return SDL_TICKS_PASSED(wall, AHEADTO) ? wall : AHEADTO;
}

// Blocks until the wall clock has caught up with the program's.
void CATCHUP() {
  for (int left; (left = int(AHEADTO - SDL_GetTicks())) > 0;) BLOCK(DUEIN(left));
}

void WAIT(int ms) {
  uint32_t wall = SDL_GetTicks(), start = PROGRAMNOW(), end = start + uint32_t(ms);
  QUEUED();
  bool show = VIEWDIFFERS() || FORCEPRESENT || FLASHING;
  if (!show && int(end - wall) <= int(AHEADMS) && DUEIN(ms + 1) > ms) {
    AHEADTO = end;
    LASTWAITEND = SDL_GetPerformanceCounter();
    return;
  }
  // What the program drew is shown at the time it drew it; else the wait below catches up.
  if (show) CATCHUP();
  uint32_t now = SDL_GetTicks();
  // Short waits in a row (a cursor that pulses every few waits) are looked at once a frame.
  if (ms >= int(LOOKMS) || now - LASTLOOK >= LOOKMS) LOOKNOW();
  for (;;) {
    int left = int(end - SDL_GetTicks());
    if (left <= 0) break;
    BLOCK(DUEIN(left));
    if (FORCEPRESENT || FLASHING) PRESENT();
  }
  CLOSEIDLEAUDIO();
  LASTWAITEND = SDL_GetPerformanceCounter();
}

void SOUND(int hz) {
  CATCHUP(); // a tone starts and stops at the program's time
  if (hz > 0)
    OPENAUDIO();
  else
    SILENTSINCE = SDL_GetTicks();
  TONEHZ.store(hz);
}

uint32_t MILLIS() {
  CLOCKREAD = true;
  return PROGRAMNOW();
}

void FINISH() {
  if (!FULLSCREEN()) SDL_GetWindowSize(WINDOW, &WINDOWEDW, &WINDOWEDH);
  SAVEWINDOWSTATE({.FULLSCREEN = FULLSCREEN(), .W = WINDOWEDW, .H = WINDOWEDH});
  if (AUDIO) SDL_CloseAudioDevice(AUDIO);
  SDL_Quit();
}

BACKEND SDLBACKEND = {POLL, WAIT, SOUND, MILLIS, FINISH};

void SETICON() {
  SDL_Surface *icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t *>(WINDOWICONRGB),
                                                         WINDOWICONSIZE, WINDOWICONSIZE, 24,
                                                         WINDOWICONSIZE * 3, SDL_PIXELFORMAT_RGB24);
  if (!icon) return;
  // The icon is drawn on black; the black round the bee is the icon's transparent ground.
  SDL_SetColorKey(icon, SDL_TRUE, SDL_MapRGB(icon->format, 0, 0, 0));
  SDL_SetWindowIcon(WINDOW, icon);
  SDL_FreeSurface(icon);
}

[[noreturn]] void NODISPLAY(const char *why) {
  std::fprintf(stderr,
               "%s: no display to open a window on (%s); use --headless for a run "
               "without one\n",
               TITLE.c_str(), why);
  std::exit(1);
}

} // namespace

void STARTSDL() {
  MOUSEPRESENT = OPT.MOUSE != 0;
  // The window is drawn in software: no GL stack, its threads and its memory for a small frame.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // SDL would make the signals a quit event, seen only at the next event from the display.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (QUIETLY([] { return SDL_Init(SDL_INIT_VIDEO); }) != 0) NODISPLAY(SDL_GetError());
  const char *driver = SDL_GetCurrentVideoDriver();
  // The drivers that draw nowhere a person could see.
  if (!driver || !std::strcmp(driver, "offscreen") || !std::strcmp(driver, "dummy") ||
      !std::strcmp(driver, "evdev"))
    NODISPLAY(driver ? driver : "none");
  int scale = OPT.SCALE;
  if (scale == 0) {
    SDL_DisplayMode dm;
    scale = 2;
    if (SDL_GetDesktopDisplayMode(0, &dm) == 0) {
      int s = std::min(dm.w * 9 / 10 / 320, dm.h * 9 / 10 / 240);
      if (s >= 1) scale = s;
    }
  }
  WINDOWSTATE mode = {.FULLSCREEN = OPT.FULLSCREEN, .W = 320 * scale, .H = 240 * scale};
  LOADWINDOWSTATE(mode); // as the launcher's program before this one left its window
  Uint32 flags = SDL_WINDOW_RESIZABLE | (mode.FULLSCREEN ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  WINDOW = SDL_CreateWindow(WINDOWTITLE.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            mode.W, mode.H, flags);
  if (!WINDOW) NODISPLAY(SDL_GetError());
  WINDOWEDW = mode.W;
  WINDOWEDH = mode.H;
  SDL_SetWindowMinimumSize(WINDOW, 320, 240);
  SETICON();
  SDL_SysWMinfo wm;
  SDL_VERSION(&wm.version);
  if (SDL_GetWindowWMInfo(WINDOW, &wm) && wm.subsystem == SDL_SYSWM_X11)
    XFD = XConnectionNumber(wm.info.x11.display);
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();
  HOSTKEY(HK_F12, SAVESCREENSHOT);
  SPEECHSTART(&SPEECHDISPATCHER);
  HOSTKEY(HK_ALTENTER, TOGGLEFULLSCREEN);
  ACTIVE = &SDLBACKEND;
  CATCHENDSIGNALS();
  PRESENT();
}

} // namespace PC::HOST
