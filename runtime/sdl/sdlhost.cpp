// The backend for people: a window with the frame at 4:3, the speaker as a square wave, real time.
#include "runtime/bioskeys.h"
#include "runtime/host.h"
#include "runtime/process.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace PC::HOST {

namespace {

SDL_Window *WINDOW = nullptr;
SDL_Renderer *RENDERER = nullptr;
SDL_Texture *TEXTURE = nullptr;
SDL_AudioDeviceID AUDIO = 0;
int XFD = -1; // the X11 display connection, when the window is on X11
std::atomic<int> TONEHZ{0};
int AUDIORATE = 44100;
bool FORCEPRESENT = true;

// The key held down, repeated by the emulated typematic rate (the host's own repeat is ignored).
int HELDKEY = -1;
SDL_Scancode HELDSCAN = SDL_SCANCODE_UNKNOWN;
uint32_t NEXTREPEAT = 0;
SDL_Scancode EXPECTTEXT = SDL_SCANCODE_UNKNOWN;

// A button is held down for at least MINPRESS ms as the program sees it, so that a quick tap (a
// touchpad's, say), whose press and release arrive together, is never lost between two polls.
constexpr uint32_t MINPRESS = 40;
int PENDINGUP = 0;
uint32_t PRESSEDAT[2] = {0, 0};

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

void PRESENT() {
  static std::vector<uint8_t> idx(64000);
  static std::vector<uint32_t> rgb(64000);
  static uint32_t lastlook = 0;
  // Looking for changes at 200 frames a second is plenty, and keeps an idle program cheap.
  uint32_t now = SDL_GetTicks();
  if (!FORCEPRESENT && now - lastlook < 5) return;
  lastlook = now;
  if (!FRAMECHANGED() && !FORCEPRESENT) return;
  FORCEPRESENT = false;
  FRAMEINDICES(idx.data());
  const uint32_t *pal = FRAMEPALETTE();
  for (int i = 0; i < 64000; i++) rgb[size_t(i)] = 0xFF000000u | pal[idx[size_t(i)]];
  SDL_UpdateTexture(TEXTURE, nullptr, rgb.data(), 320 * 4);
  SDL_SetRenderDrawColor(RENDERER, 0, 0, 0, 255);
  SDL_RenderClear(RENDERER);
  SDL_RenderCopy(RENDERER, TEXTURE, nullptr, nullptr);
  SDL_RenderPresent(RENDERER);
}

int MAPKEY(SDL_Keycode k, SDL_Scancode s) {
  switch (s) {
  case SDL_SCANCODE_KP_0: return HK_KP0;
  case SDL_SCANCODE_KP_1: return HK_KP0 + 1;
  case SDL_SCANCODE_KP_2: return HK_KP0 + 2;
  case SDL_SCANCODE_KP_3: return HK_KP0 + 3;
  case SDL_SCANCODE_KP_4: return HK_KP0 + 4;
  case SDL_SCANCODE_KP_5: return HK_KP0 + 5;
  case SDL_SCANCODE_KP_6: return HK_KP0 + 6;
  case SDL_SCANCODE_KP_7: return HK_KP0 + 7;
  case SDL_SCANCODE_KP_8: return HK_KP0 + 8;
  case SDL_SCANCODE_KP_9: return HK_KP0 + 9;
  case SDL_SCANCODE_KP_PERIOD: return HK_KPDOT;
  case SDL_SCANCODE_KP_ENTER: return HK_ENTER;
  default: break;
  }
  switch (k) {
  case SDLK_RETURN: return HK_ENTER;
  case SDLK_ESCAPE: return HK_ESC;
  case SDLK_BACKSPACE: return HK_BACKSPACE;
  case SDLK_TAB: return HK_TAB;
  case SDLK_UP: return HK_UP;
  case SDLK_DOWN: return HK_DOWN;
  case SDLK_LEFT: return HK_LEFT;
  case SDLK_RIGHT: return HK_RIGHT;
  case SDLK_HOME: return HK_HOME;
  case SDLK_END: return HK_END;
  case SDLK_PAGEUP: return HK_PGUP;
  case SDLK_PAGEDOWN: return HK_PGDN;
  case SDLK_INSERT: return HK_INS;
  case SDLK_DELETE: return HK_DEL;
  default: break;
  }
  if (k >= SDLK_F1 && k <= SDLK_F10) return HK_F1 + int(k - SDLK_F1);
  return -1;
}

void POINTER(int wx, int wy) {
  // Window pixels to the logical 320 x 240 view, then to the frame's 200 rows.
  float lx = 0, ly = 0;
  SDL_RenderWindowToLogical(RENDERER, wx, wy, &lx, &ly);
  int x = int(lx), y = int(ly * 200 / 240);
  x = x < 0 ? 0 : x > 319 ? 319 : x;
  y = y < 0 ? 0 : y > 199 ? 199 : y;
  MOUSEXPOS = 2 * x;
  MOUSEYPOS = y;
}

// Handles one event; true when it delivered input to the program.
bool HANDLE(const SDL_Event &e) {
  switch (e.type) {
  case SDL_QUIT: HALT(0);
  case SDL_WINDOWEVENT:
    if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_RESIZED ||
        e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
      FORCEPRESENT = true;
    return false;
  case SDL_KEYDOWN: {
    if (e.key.repeat) return false;
    SDL_Keycode k = e.key.keysym.sym;
    if (k == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT)) {
      bool full = SDL_GetWindowFlags(WINDOW) & SDL_WINDOW_FULLSCREEN_DESKTOP;
      SDL_SetWindowFullscreen(WINDOW, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
      FORCEPRESENT = true;
      return false;
    }
    if (k == SDLK_NUMLOCKCLEAR) {
      SETTOGGLES(TOGGLES() ^ 32);
      return false;
    }
    int hk = MAPKEY(k, e.key.keysym.scancode);
    if (hk < 0) {
      // A printable key: its character comes with the text event that follows.
      if (!(e.key.keysym.mod & (KMOD_CTRL | KMOD_ALT))) EXPECTTEXT = e.key.keysym.scancode;
      return false;
    }
    PRESSKEY(hk);
    HELDKEY = hk;
    HELDSCAN = e.key.keysym.scancode;
    NEXTREPEAT = SDL_GetTicks() + uint32_t(TYPEMATICDELAY());
    return true;
  }
  case SDL_TEXTINPUT: {
    unsigned char c = static_cast<unsigned char>(e.text.text[0]);
    if (EXPECTTEXT == SDL_SCANCODE_UNKNOWN || c < 32 || c > 126 || e.text.text[1]) return false;
    PRESSKEY(c);
    HELDKEY = c;
    HELDSCAN = EXPECTTEXT;
    EXPECTTEXT = SDL_SCANCODE_UNKNOWN;
    NEXTREPEAT = SDL_GetTicks() + uint32_t(TYPEMATICDELAY());
    return true;
  }
  case SDL_KEYUP:
    if (e.key.keysym.scancode == HELDSCAN) HELDKEY = -1;
    return false;
  case SDL_MOUSEMOTION:
    if (!MOUSEPRESENT) return false;
    POINTER(e.motion.x, e.motion.y);
    return true;
  case SDL_MOUSEBUTTONDOWN:
  case SDL_MOUSEBUTTONUP: {
    if (!MOUSEPRESENT) return false;
    int bit = e.button.button == SDL_BUTTON_LEFT ? 1 : e.button.button == SDL_BUTTON_RIGHT ? 2 : 0;
    if (!bit) return false;
    int i = bit - 1;
    if (e.type == SDL_MOUSEBUTTONDOWN) {
      MOUSEBUTTONS |= bit;
      PENDINGUP &= ~bit;
      PRESSEDAT[i] = SDL_GetTicks();
    } else if (SDL_GetTicks() - PRESSEDAT[i] < MINPRESS) {
      PENDINGUP |= bit; // a quick tap: the program must get to see the button down first
    } else {
      MOUSEBUTTONS &= ~bit;
    }
    POINTER(e.button.x, e.button.y);
    return true;
  }
  default: return false;
  }
}

// Releases that came too soon after their press, applied once the press has been seen.
bool RELEASELATE() {
  bool got = false;
  for (int i = 0; i < 2; i++)
    if ((PENDINGUP & (1 << i)) && SDL_GetTicks() - PRESSEDAT[i] >= MINPRESS) {
      PENDINGUP &= ~(1 << i);
      MOUSEBUTTONS &= ~(1 << i);
      got = true;
    }
  return got;
}

bool REPEATKEY() {
  if (HELDKEY < 0 || !SDL_TICKS_PASSED(SDL_GetTicks(), NEXTREPEAT)) return false;
  PRESSKEY(HELDKEY);
  NEXTREPEAT = SDL_GetTicks() + uint32_t(TYPEMATICPERIOD());
  return true;
}

// Handles the events already queued, without asking the window system for more.
bool QUEUED() {
  bool got = false;
  SDL_Event e;
  while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) got |= HANDLE(e);
  got |= RELEASELATE();
  return REPEATKEY() || got;
}

// Blocks on the window system for up to MS milliseconds, then takes what came. On X11 the wait is
// on the display connection itself, and SDL is asked for events only when something arrived (or
// every 20 ms), which keeps a program that waits for a key at almost no CPU.
bool BLOCK(int ms) {
  if (XFD >= 0) {
    static uint32_t lastpump = 0;
    pollfd p = {XFD, POLLIN, 0};
    int ready = ::poll(&p, 1, ms);
    uint32_t now = SDL_GetTicks();
    if (ready > 0 || now - lastpump >= 20) {
      lastpump = now;
      SDL_PumpEvents();
    }
    return QUEUED();
  }
  SDL_Event e;
  bool got = false;
  if (SDL_WaitEventTimeout(&e, ms)) got = HANDLE(e);
  return QUEUED() || got;
}

void POLL() {
  if (QUEUED()) return;
  PRESENT();
  BLOCK(1);
}

void WAIT(int ms) {
  uint32_t end = SDL_GetTicks() + uint32_t(ms);
  QUEUED();
  PRESENT();
  for (;;) {
    int left = int(end - SDL_GetTicks());
    if (left <= 0) break;
    BLOCK(left < 10 ? left : 10);
  }
}

void SOUND(int hz) { TONEHZ.store(hz); }

uint32_t MILLIS() { return SDL_GetTicks(); }

void FINISH() {
  if (AUDIO) SDL_CloseAudioDevice(AUDIO);
  SDL_Quit();
}

BACKEND SDLBACKEND = {POLL, WAIT, SOUND, MILLIS, FINISH};

} // namespace

void STARTSDL() {
  MOUSEPRESENT = OPT.MOUSE != 0;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "%s: no display: %s\n", TITLE.c_str(), SDL_GetError());
    std::exit(1);
  }
  int scale = OPT.SCALE;
  if (scale == 0) {
    SDL_DisplayMode dm;
    scale = 2;
    if (SDL_GetDesktopDisplayMode(0, &dm) == 0) {
      int s = std::min(dm.w * 9 / 10 / 320, dm.h * 9 / 10 / 240);
      if (s >= 1) scale = s;
    }
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | (OPT.FULLSCREEN ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  WINDOW = SDL_CreateWindow(TITLE.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            320 * scale, 240 * scale, flags);
  if (!WINDOW) {
    std::fprintf(stderr, "%s: no window: %s\n", TITLE.c_str(), SDL_GetError());
    std::exit(1);
  }
  RENDERER = SDL_CreateRenderer(WINDOW, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!RENDERER) RENDERER = SDL_CreateRenderer(WINDOW, -1, SDL_RENDERER_SOFTWARE);
  SDL_RenderSetLogicalSize(RENDERER, 320, 240);
  TEXTURE = SDL_CreateTexture(RENDERER, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, 320,
                              200);
  SDL_SysWMinfo wm;
  SDL_VERSION(&wm.version);
  if (SDL_GetWindowWMInfo(WINDOW, &wm) && wm.subsystem == SDL_SYSWM_X11)
    XFD = XConnectionNumber(wm.info.x11.display);
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    want.callback = AUDIOCALLBACK;
    AUDIO = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (AUDIO) {
      AUDIORATE = have.freq;
      SDL_PauseAudioDevice(AUDIO, 0);
    }
  }
  ACTIVE = &SDLBACKEND;
  PRESENT();
}

} // namespace PC::HOST
