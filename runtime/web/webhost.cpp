// The backend for a web page: the frame on a canvas at 4:3, the keyboard, the mouse and the
// touches of the page, the speaker through the page's Web Audio, real time.
//
// The program runs as on the PC, polling and waiting in its own loops; every wait and every poll
// that finds nothing hands the browser its turn (the build unwinds the program's stack for it and
// winds it back afterwards), so the page stays alive and a program that waits for a key costs
// next to nothing. Input comes in the browser's event handlers, which run only while the program
// is in such a turn: to the program a key arrives at a poll, as the PC's keyboard interrupt would.
//
// The canvas holds the frame itself, 320 x 200; the page's style scales it, without smoothing, into
// the largest 4:3 rectangle of the page, and the pointer maps back through the same rectangle.
#include "runtime/bioskeys.h"
#include "runtime/host.h"
#include "runtime/hostinput.h"
#include "runtime/process.h"
#include "runtime/speechhost.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The page's side of the backend, called from the program.
//
// Hands the browser its turn for up to MS milliseconds: less when input comes first. The page's
// event handlers end the turn early through Module.qbWake.
EM_ASYNC_JS(void, QB_BLOCK, (int ms), {
  if (Module.qbTurn) Module.qbTurn();
  await new Promise(function(resolve) {
    var timer = 0;
    function done() {
      if (timer) clearTimeout(timer);
      Module.qbWake = null;
      resolve();
    }
    Module.qbWake = done;
    if (ms > 0) {
      timer = setTimeout(done, ms);
    } else {
      // A turn without a delay: a message comes back at once, where a timer would wait 4 ms.
      var channel = new MessageChannel();
      channel.port1.onmessage = done;
      channel.port2.postMessage(0);
    }
  });
});

EM_JS(void, QB_WAKE, (), {
  if (Module.qbWake) Module.qbWake();
});

// Rows Y0..Y1 of the RGBA frame at PIXELS onto the canvas.
EM_JS(void, QB_PUTROWS, (const uint8_t *pixels, int y0, int y1), {
  var canvas = Module.canvas;
  if (!canvas) return;
  if (!Module.qbContext) Module.qbContext = canvas.getContext("2d", {alpha : false});
  var image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, 320 * 200 * 4), 320, 200);
  Module.qbContext.putImageData(image, 0, 0, 0, y0, 320, y1 - y0 + 1);
  if (Module.qbPresented) Module.qbPresented();
});

// The canvas's place in the page, in the page's pixels: in the page's stage, the part of the page
// that the key strip and the page's line leave to the frame.
EM_JS(void, QB_PLACECANVAS, (int x, int y, int w, int h), {
  var canvas = Module.canvas;
  if (!canvas) return;
  canvas.style.left = x + "px";
  canvas.style.top = y + "px";
  canvas.style.width = w + "px";
  canvas.style.height = h + "px";
});

// Whole pixels inside the stage, so that the frame never reaches into the strip beside it.
EM_JS(int, QB_PAGEWIDTH, (),
      { return Math.floor(Module.canvas.parentElement.getBoundingClientRect().width); });
EM_JS(int, QB_PAGEHEIGHT, (),
      { return Math.floor(Module.canvas.parentElement.getBoundingClientRect().height); });
EM_JS(int, QB_STAGELEFT, (),
      { return Math.ceil(Module.canvas.parentElement.getBoundingClientRect().left); });
EM_JS(int, QB_STAGETOP, (),
      { return Math.ceil(Module.canvas.parentElement.getBoundingClientRect().top); });

EM_JS(void, QB_SOUND, (int hz), {
  if (Module.qbSound) Module.qbSound(hz);
});

EM_JS(void, QB_TITLE, (const char *title), { document.title = UTF8ToString(title); });

// The page asks for fullscreen, and for the ESC key in it.
EM_JS(void, QB_TOGGLEFULLSCREEN, (), {
  if (Module.qbFullscreen) Module.qbFullscreen();
});

// The program is waiting for input with nothing left to take: the page may tell a test.
EM_JS(void, QB_SETTLED, (), {
  if (Module.qbSettled) Module.qbSettled();
});

namespace PC::HOST {

namespace {

VIEWRECT VIEW;
int STAGEX = 0, STAGEY = 0; // the stage's corner in the page

// Empty polls in a row. A program that only waits polls thousands of times a second with nothing
// done in between: after a few such polls every empty poll hands the browser a long turn. A
// program that works between its polls is handed a short turn every LOOKMS, so the page paints
// and its input comes.
bool INPUT = false;
int IDLEPOLLS = 0;
double LASTPOLLEND = 0, LASTLOOK = 0;
constexpr int QUICKPOLLS = 32;
// How long an idle turn lasts at most: nothing but input can change what a program sees that has
// not read the clock since its last poll; one that has may be timing a blink. A program that
// waits between its polls times itself with its waits (a pulsing cursor), and its waits are its
// turns: its polls hand the browser none of their own.
constexpr int IDLEBLOCKMS = 250;
constexpr int CLOCKBLOCKMS = 25;
bool CLOCKREAD = false;
bool WAITED = false;
constexpr double WORKGAPMS = 0.1; // this long between two polls is work, not waiting
constexpr double LOOKMS = 16;     // a busy program's frame is shown this often
double STARTED = 0;

double NOW() {
  return emscripten_get_now();
}

// The input layer's clock: whole milliseconds.
uint32_t TICKS() {
  return uint32_t(NOW());
}

// The view for a page of W x H: the largest 4:3 rectangle, or with --scale=N one of 320N x 240N
// where it fits, centred.
void PLACE() {
  VIEW = SCALEDVIEW(QB_PAGEWIDTH(), QB_PAGEHEIGHT(), OPT.SCALE);
  STAGEX = QB_STAGELEFT();
  STAGEY = QB_STAGETOP();
  QB_PLACECANVAS(STAGEX + VIEW.X, STAGEY + VIEW.Y, VIEW.W, VIEW.H);
}

void PRESENT() {
  static std::vector<uint8_t> idx(64000), shown(64000), rgba(64000 * 4);
  static bool first = true;
  if (!VIEWCHANGED() && !first) return;
  VIEWINDICES(idx.data());
  int y0 = 0, y1 = 199;
  if (!first) {
    // Only the band of rows that changed: a blinking cursor costs a few rows, not a frame.
    while (y0 < 200 && !std::memcmp(&idx[size_t(y0) * 320], &shown[size_t(y0) * 320], 320)) y0++;
    if (y0 == 200) {
      y0 = 0; // the palette changed, or memory changed back: all of it
    } else {
      while (y1 > y0 && !std::memcmp(&idx[size_t(y1) * 320], &shown[size_t(y1) * 320], 320)) y1--;
    }
  }
  first = false;
  const uint32_t *pal = VIEWPALETTE();
  for (size_t i = size_t(y0) * 320; i < size_t(y1 + 1) * 320; i++) {
    uint32_t c = pal[idx[i] & 15];
    rgba[4 * i] = uint8_t(c >> 16);
    rgba[4 * i + 1] = uint8_t(c >> 8);
    rgba[4 * i + 2] = uint8_t(c);
    rgba[4 * i + 3] = 255;
  }
  QB_PUTROWS(rgba.data(), y0, y1);
  shown = idx;
}

int KEYPADKEY(const char *code) {
  if (!std::strncmp(code, "Numpad", 6) && code[6] >= '0' && code[6] <= '9' && !code[7])
    return HK_KP0 + (code[6] - '0');
  if (!std::strcmp(code, "NumpadDecimal")) return HK_KPDOT;
  if (!std::strcmp(code, "NumpadEnter")) return HK_ENTER;
  if (!std::strcmp(code, "NumLock")) return HK_NUMLOCK;
  return -1;
}

// The PC's key for a key of the page; -1 for none.
int MAPKEY(const EmscriptenKeyboardEvent &e) {
  int kp = KEYPADKEY(e.code);
  if (kp >= 0) return kp;
  static const struct {
    const char *KEY;
    int HK;
  } NAMED[] = {{"Enter", HK_ENTER},    {"Escape", HK_ESC},       {"Backspace", HK_BACKSPACE},
               {"Tab", HK_TAB},        {"ArrowUp", HK_UP},       {"ArrowDown", HK_DOWN},
               {"ArrowLeft", HK_LEFT}, {"ArrowRight", HK_RIGHT}, {"Home", HK_HOME},
               {"End", HK_END},        {"PageUp", HK_PGUP},      {"PageDown", HK_PGDN},
               {"Insert", HK_INS},     {"Delete", HK_DEL}};
  for (const auto &n : NAMED)
    if (!std::strcmp(e.key, n.KEY)) return n.HK;
  if (e.key[0] == 'F' && e.key[1] >= '1' && e.key[1] <= '9') {
    int n = std::atoi(e.key + 1);
    if (n >= 1 && n <= 10 && std::strlen(e.key) <= 3) return HK_F1 + n - 1;
    if (n == 11 && std::strlen(e.key) == 3) return e.shiftKey ? HK_SHIFTF11 : HK_F11;
    if (n == 12 && std::strlen(e.key) == 3) return HK_F12;
  }
  // A printable character of the PC's set: a single byte from blank to tilde.
  unsigned char c = static_cast<unsigned char>(e.key[0]);
  if (c >= 32 && c <= 126 && !e.key[1]) return c;
  return -1;
}

// The page's name for a physical key, as the input layer matches a release with its press.
int KEYID(const char *code) {
  return int(std::hash<std::string_view>{}(code));
}

// Input for the program: it is taken at the next poll, which the page's turn ends early for.
void WAKE() {
  INPUT = true;
  QB_WAKE();
}

void TOGGLEFULLSCREEN() {
  QB_TOGGLEFULLSCREEN();
}

EM_BOOL KEYDOWNEVENT(int, const EmscriptenKeyboardEvent *e, void *) {
  int hk = -1;
  if (e->altKey && !std::strcmp(e->key, "Enter"))
    hk = HK_ALTENTER;
  else if (e->ctrlKey || e->altKey || e->metaKey)
    return EM_FALSE; // the browser's and the desktop's own shortcuts stay theirs
  else
    hk = MAPKEY(*e);
  if (hk < 0 || !TAKESKEY(hk)) return EM_FALSE;
  if (e->repeat) return EM_TRUE;
  if (KEYDOWN(hk, KEYID(e->code), TICKS())) WAKE();
  return EM_TRUE;
}

EM_BOOL KEYUPEVENT(int, const EmscriptenKeyboardEvent *e, void *) {
  KEYUP(KEYID(e->code));
  return EM_FALSE;
}

EM_BOOL MOUSEEVENT(int type, const EmscriptenMouseEvent *e, void *) {
  if (type != EMSCRIPTEN_EVENT_MOUSEMOVE) {
    int bit = e->button == 0 ? 1 : e->button == 2 ? 2 : 0;
    if (!BUTTON(bit, type == EMSCRIPTEN_EVENT_MOUSEDOWN, TICKS())) return EM_FALSE;
  }
  if (POINTER(VIEW, int(e->clientX) - STAGEX, int(e->clientY) - STAGEY)) WAKE();
  return EM_FALSE;
}

// Touches on the frame are the mouse. A finger moves the pointer where it goes, and its release
// is the left button's click there (move, then the left button: a tap clicks where it lands, a
// drag where it ends). A finger held still is the layer's long press of the right button; a second
// finger before the first has moved makes the gesture a click of the right button. The strip's
// keys and the page's buttons are not the frame's: only the stage's touches come here.
constexpr int SLOP = 10; // page pixels a finger may wander and still be held still
bool TOUCHING = false, MOVED = false, TWOFINGERS = false;
int FINGER = 0;
long STARTX = 0, STARTY = 0;
uint32_t TOUCHEDAT = 0;

const EmscriptenTouchPoint *OURFINGER(const EmscriptenTouchEvent &e) {
  for (int i = 0; i < e.numTouches; i++)
    if (e.touches[i].identifier == FINGER) return &e.touches[i];
  return nullptr;
}

bool TOUCHPOINTER(const EmscriptenTouchPoint &t) {
  return POINTER(VIEW, int(t.clientX) - STAGEX, int(t.clientY) - STAGEY);
}

// Before the long press is due, the gesture may still become a drag or a two-finger tap.
bool UNDECIDED(uint32_t now) {
  return !MOVED && !TWOFINGERS && now - TOUCHEDAT < LONGPRESS;
}

EM_BOOL TOUCHSTART(int, const EmscriptenTouchEvent *e, void *) {
  uint32_t now = TICKS();
  if (!TOUCHING) {
    if (e->numTouches != 1) return EM_TRUE;
    const EmscriptenTouchPoint &t = e->touches[0];
    TOUCHING = true;
    MOVED = TWOFINGERS = false;
    FINGER = t.identifier;
    STARTX = t.clientX;
    STARTY = t.clientY;
    TOUCHEDAT = now;
    HOLD(now);
    if (TOUCHPOINTER(t)) WAKE();
  } else if (UNDECIDED(now)) {
    TWOFINGERS = true;
    UNHOLD(now);
  }
  return EM_TRUE; // no mouse events made up from the touch, no scrolling, no zoom
}

EM_BOOL TOUCHMOVE(int, const EmscriptenTouchEvent *e, void *) {
  const EmscriptenTouchPoint *t = TOUCHING ? OURFINGER(*e) : nullptr;
  if (!t || !t->isChanged || TWOFINGERS) return EM_TRUE;
  uint32_t now = TICKS();
  if (UNDECIDED(now) &&
      (std::abs(t->clientX - STARTX) > SLOP || std::abs(t->clientY - STARTY) > SLOP)) {
    MOVED = true;
    UNHOLD(now);
  }
  if (TOUCHPOINTER(*t)) WAKE();
  return EM_TRUE;
}

EM_BOOL TOUCHEND(int type, const EmscriptenTouchEvent *e, void *) {
  const EmscriptenTouchPoint *t = TOUCHING ? OURFINGER(*e) : nullptr;
  if (!t || !t->isChanged) return EM_TRUE;
  TOUCHING = false;
  uint32_t now = TICKS();
  bool got = UNHOLD(now); // a long press lets go of the right button
  if (!got && type != EMSCRIPTEN_EVENT_TOUCHCANCEL) {
    int bit = TWOFINGERS ? 2 : 1;
    if (!TWOFINGERS) TOUCHPOINTER(*t);
    got = BUTTON(bit, true, now) && BUTTON(bit, false, now); // the layer keeps it down a while
  }
  if (got) WAKE();
  return EM_TRUE;
}

EM_BOOL RESIZED(int, const EmscriptenUiEvent *, void *) {
  PLACE();
  return EM_FALSE;
}

EM_BOOL BLURRED(int, const EmscriptenFocusEvent *, void *) {
  FOCUSLOST();
  return EM_FALSE;
}

// What came since the last look: input from the page, and what the layer owed the program.
bool TAKEN() {
  bool got = INPUT;
  INPUT = false;
  return DUE(TICKS()) || got;
}

void LOOK() {
  LASTLOOK = NOW();
  PRESENT();
}

void POLL() {
  if (NOW() - LASTPOLLEND > WORKGAPMS) IDLEPOLLS = 0;
  if (TAKEN()) {
    IDLEPOLLS = 0;
  } else if (++IDLEPOLLS <= QUICKPOLLS) {
    if (NOW() - LASTLOOK >= LOOKMS) {
      LOOK();
      QB_BLOCK(0);
      if (TAKEN()) IDLEPOLLS = 0;
    }
  } else {
    LOOK();
    if (KEYBUFFEREMPTY() && !RELEASEPENDING()) QB_SETTLED();
    if (!WAITED) {
      QB_BLOCK(UNTILDUE(CLOCKREAD ? CLOCKBLOCKMS : IDLEBLOCKMS, TICKS()));
      if (TAKEN()) IDLEPOLLS = 0;
    }
  }
  CLOCKREAD = false;
  WAITED = false;
  LASTPOLLEND = NOW();
}

void WAIT(int ms) {
  double end = NOW() + ms;
  LOOK();
  // The browser gets its turn even in a wait of no time, so that a program's run of short waits
  // never holds the page.
  do {
    double left = end - NOW();
    QB_BLOCK(left > 0 ? UNTILDUE(int(left + 0.999), TICKS()) : 0);
    // Keys typed meanwhile wait in the buffer, and a held key repeats, as on the PC.
    DUE(TICKS());
  } while (NOW() < end);
  WAITED = true;
  LASTPOLLEND = NOW();
}

void SOUND(int hz) {
  QB_SOUND(hz);
}

uint32_t MILLIS() {
  CLOCKREAD = true;
  return uint32_t(NOW() - STARTED);
}

void FINISH() {
  QB_SOUND(0);
}

BACKEND WEBBACKEND = {POLL, WAIT, SOUND, MILLIS, FINISH};

} // namespace

void STARTWEB() {
  if (OPT.HEADLESS || !OPT.SCRIPT.empty() || !OPT.PRINTCOMMAND.empty()) {
    std::fprintf(stderr, "%s: --headless, --script and --print-command are for the desktop\n",
                 TITLE.c_str());
    std::exit(64);
  }
  // The page is the launcher: a run-time error must not read as a launch code.
  setenv("QUILLABEE_LAUNCHER", "1", 1);
  MOUSEPRESENT = OPT.MOUSE != 0;
  STARTED = NOW();
  QB_TITLE(WINDOWTITLE.c_str());
  const char *doc = EMSCRIPTEN_EVENT_TARGET_DOCUMENT;
  emscripten_set_keydown_callback(doc, nullptr, EM_FALSE, KEYDOWNEVENT);
  emscripten_set_keyup_callback(doc, nullptr, EM_FALSE, KEYUPEVENT);
  emscripten_set_mousemove_callback(doc, nullptr, EM_FALSE, MOUSEEVENT);
  emscripten_set_mousedown_callback(doc, nullptr, EM_FALSE, MOUSEEVENT);
  emscripten_set_mouseup_callback(doc, nullptr, EM_FALSE, MOUSEEVENT);
  emscripten_set_touchstart_callback("#stage", nullptr, EM_FALSE, TOUCHSTART);
  emscripten_set_touchmove_callback("#stage", nullptr, EM_FALSE, TOUCHMOVE);
  emscripten_set_touchend_callback("#stage", nullptr, EM_FALSE, TOUCHEND);
  emscripten_set_touchcancel_callback("#stage", nullptr, EM_FALSE, TOUCHEND);
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, RESIZED);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, BLURRED);
  HOSTKEY(HK_ALTENTER, TOGGLEFULLSCREEN);
  SPEECHSTART(&PAGEVOICE);
  ACTIVE = &WEBBACKEND;
  PLACE();
  PRESENT();
}

} // namespace PC::HOST
