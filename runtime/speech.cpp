// Reading the screen aloud: notes of the texts that stand on the screen, and what of them is read
// when the program polls for the pupil.
//
// A note keeps the bytes its text left in display memory. Looking at them again tells whether the
// text still stands as drawn, stands inverted (a menu's highlight bar), or is gone (cleared, drawn
// over, covered for now). A text drawn again where it stood keeps its note: in its first colours
// it is not new, in others it is the pupil's choice. Only the cells of letters, digits and signs
// are looked at, so a pointer beside a text (a chooser's Hand on its marker) does not hide it.
#include "runtime/speech.h"
#include "runtime/host.h"
#include "runtime/hostinput.h"
#include "runtime/speechhost.h"
#include "runtime/video.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace PC {

namespace HOST {
const VOICE *SPEECHVOICE = nullptr;
}

namespace {

using HOST::SK_CHOICE;
using HOST::SK_SCREEN;
using HOST::SK_TYPED;
using HOST::SK_ZONE;
using HOST::UTTERANCE;

enum LOOKSTATE { GONE, STANDS, INVERTED };

struct NOTE {
  int X = 0, Y = 0;           // the first cell's top-left pixel
  std::string T;              // as drawn
  std::vector<uint8_t> LOOK;  // its cells' bytes as drawn last
  std::vector<uint8_t> PLAIN; // and as drawn first, when that was otherwise
  bool SPOKEN = false;        // read out, or typed and spoken
  bool TYPED = false;         // typed into a text entry
  bool BLANK = false;         // nothing of it can be read (drawn in the colour of its ground)
  LOOKSTATE LAST = STANDS;    // as last looked at
};

std::vector<NOTE> NOTES; // in the order drawn
constexpr size_t MAXNOTES = 400;
int NOTEMODE = -1;

struct FIELDAREA {
  int X = 0, Y = 0, N = 0;
  bool ON = false;
} FIELD;

std::vector<UTTERANCE> PENDING;  // typed characters and the zone entered, read next
std::string ZONE;                // the zone the pointer is in
std::vector<std::string> CHOSEN; // the texts read as the choice, by place and words
struct POINT {
  int X, Y;
};
std::vector<POINT> POINTERS; // marks drawn since the last reading (an arrow before an item)
bool FRESH = false;          // notes or a zone since the last reading
std::vector<uint8_t> SEEN;   // display memory as last looked at: after a text or a poll
bool REPEATED = false;       // the last key was the repeat key, in a text entry
bool VOICEOPEN = false, VOICEFAILED = false;
FILE *LOG = nullptr;

bool GRAPHICS() {
  return VIDEOMODE() == VMODE_EGA || VIDEOMODE() == VMODE_CGA;
}

// The mode the notes are of, as NEWMODE found it at the start of the call.
bool EGAMODE() {
  return NOTEMODE == VMODE_EGA;
}

// A cell is 8 pixels wide; its bytes: EGA one a plane for each of 8 rows, CGA two a row.
int CELLSIZE() {
  return EGAMODE() ? 32 : 16;
}

// The x of the cell edge at or left of X, as the drawing routines take it down.
int CELLEDGE(int x) {
  return EGAMODE() ? (x >> 3) * 8 : (x >> 2) * 4;
}

void READCELL(int x, int y, uint8_t *out) {
  for (int r = 0; r < 8; r++) {
    int row = y + r;
    if (EGAMODE())
      for (int k = 0; k < 4; k++) *out++ = EGAPLANES[k][row * EGAROWBYTES + (x >> 3)];
    else
      for (int b = 0; b < 2; b++) *out++ = CGAMEM[CGAROW(row) + (x >> 2) + b];
  }
}

const uint8_t *MEMORY() {
  return EGAMODE() ? &EGAPLANES[0][0] : CGAMEM;
}

size_t MEMORYSIZE() {
  return EGAMODE() ? sizeof EGAPLANES : sizeof CGAMEM;
}

// Display memory as it is now is what was last looked at.
void LOOKED() {
  SEEN.assign(MEMORY(), MEMORY() + MEMORYSIZE());
}

bool PRINTABLE(char c) {
  return c > ' ' && c <= '~';
}

bool ONSCREEN(const NOTE &n, size_t i) {
  int x = n.X + 8 * int(i);
  return x >= 0 && x + 7 <= MAXX && n.Y >= 0 && n.Y + 7 <= MAXY;
}

// A cell worth looking at to tell whether the text stands: a letter, digit or sign on the screen.
bool VISIBLE(const NOTE &n, size_t i) {
  return PRINTABLE(n.T[i]) && ONSCREEN(n, i);
}

// A cell of one colour: a letter drawn in the colour of its ground, which nobody can read.
bool FLAT(const uint8_t *cell) {
  int cs = CELLSIZE();
  for (int j = 0; j < cs; j++) {
    uint8_t want = EGAMODE() ? cell[j % 4] : cell[0];
    bool solid = EGAMODE() ? (want == 0 || want == 0xFF)
                           : (want == 0 || want == 0x55 || want == 0xAA || want == 0xFF);
    if (!solid || cell[j] != want) return false;
  }
  return true;
}

void CAPTURE(NOTE &n) {
  size_t cs = size_t(CELLSIZE());
  n.LOOK.assign(n.T.size() * cs, 0);
  n.BLANK = true;
  for (size_t i = 0; i < n.T.size(); i++) {
    if (!ONSCREEN(n, i)) continue;
    READCELL(n.X + 8 * int(i), n.Y, &n.LOOK[i * cs]);
    if (VISIBLE(n, i) && !FLAT(&n.LOOK[i * cs])) n.BLANK = false;
  }
}

struct AREA {
  int X1, Y1, X2, Y2;
};
constexpr AREA NOWHERE = {1, 1, 0, 0};

// How the text stands, looked at in its cells outside AREA; as last looked at when it has none
// there.
LOOKSTATE STATE(const NOTE &n, AREA outside = NOWHERE) {
  size_t cs = size_t(CELLSIZE());
  uint8_t cell[32];
  bool any = false, same = true, inverted = true;
  for (size_t i = 0; i < n.T.size() && (same || inverted); i++) {
    int x = n.X + 8 * int(i);
    if (!VISIBLE(n, i)) continue;
    if (x <= outside.X2 && outside.X1 <= x + 7 && n.Y <= outside.Y2 && outside.Y1 <= n.Y + 7)
      continue;
    any = true;
    READCELL(x, n.Y, cell);
    for (size_t j = 0; j < cs; j++) {
      uint8_t was = n.LOOK[i * cs + j];
      same = same && cell[j] == was;
      inverted = inverted && cell[j] == uint8_t(~was);
    }
  }
  if (!any) return outside.X1 <= outside.X2 ? n.LAST : GONE;
  return same ? STANDS : inverted ? INVERTED : GONE;
}

// Shown otherwise than first drawn: inverted, or drawn again in other colours or with another mark.
bool HIGHLIGHTED(const NOTE &n) {
  if (n.LAST == GONE) return false;
  return n.LAST == INVERTED || !n.PLAIN.empty();
}

// The words of a text: the font's pictures and symbols as blanks, one blank between words.
std::string WORDS(std::string_view t) {
  std::string w;
  for (char c : t) {
    if (PRINTABLE(c))
      w += c;
    else if (!w.empty() && w.back() != ' ')
      w += ' ';
  }
  while (!w.empty() && w.back() == ' ') w.pop_back();
  return w;
}

std::string PLACE(const NOTE &n) {
  return std::to_string(n.X) + "," + std::to_string(n.Y) + " " + WORDS(n.T);
}

bool OVERLAPS(const NOTE &n, int x1, int y1, int x2, int y2) {
  return n.Y <= y2 && y1 <= n.Y + 7 && n.X <= x2 && x1 <= n.X + 8 * int(n.T.size()) - 1;
}

// Characters FROM to TO (exclusive) of N as a note of their own.
NOTE PART(const NOTE &n, size_t from, size_t to) {
  NOTE p = n;
  size_t cs = size_t(CELLSIZE());
  p.X = n.X + 8 * int(from);
  p.T = n.T.substr(from, to - from);
  p.LOOK.assign(n.LOOK.begin() + long(from * cs), n.LOOK.begin() + long(to * cs));
  if (!n.PLAIN.empty()) {
    p.PLAIN.assign(n.PLAIN.begin() + long(from * cs), n.PLAIN.begin() + long(to * cs));
    if (p.PLAIN == p.LOOK) p.PLAIN.clear();
  }
  return p;
}

void NEWMODE() {
  if (VIDEOMODE() == NOTEMODE) return;
  NOTEMODE = VIDEOMODE();
  NOTES.clear();
  FIELD.ON = false;
  CHOSEN.clear();
  SEEN.clear();
}

// Reading order: top to bottom, a line of texts left to right, one utterance a line.
void LINES(std::vector<const NOTE *> notes, HOST::SPEECHKIND kind, std::vector<UTTERANCE> &out) {
  std::stable_sort(notes.begin(), notes.end(),
                   [](const NOTE *a, const NOTE *b) { return a->Y < b->Y; });
  for (size_t i = 0; i < notes.size();) {
    size_t j = i + 1;
    while (j < notes.size() && notes[j]->Y <= notes[i]->Y + 3) j++;
    std::vector<const NOTE *> line(notes.begin() + long(i), notes.begin() + long(j));
    std::stable_sort(line.begin(), line.end(),
                     [](const NOTE *a, const NOTE *b) { return a->X < b->X; });
    std::string text;
    int end = -1000;
    for (const NOTE *n : line) {
      // A text a character at a time (a typewriter's, a text entry's) reads as one word.
      if (n->X != end) text += ' ';
      text += n->T;
      end = n->X + 8 * int(n->T.size());
    }
    std::string words = WORDS(text);
    if (!words.empty()) out.push_back({kind, words});
    i = j;
  }
}

void LOOKAGAIN() {
  for (NOTE &n : NOTES) n.LAST = STATE(n);
}

// What the program wrote since the last reading: the new texts, the choice if it changed, what was
// typed, the zone entered.
std::vector<UTTERANCE> READING(bool whole) {
  std::vector<UTTERANCE> out;
  NEWMODE();
  LOOKAGAIN();
  LOOKED();
  std::vector<const NOTE *> screen, chosen, newly;
  std::vector<std::string> places;
  for (NOTE &n : NOTES) {
    if (n.LAST == GONE || n.BLANK) continue;
    if (whole || (!n.SPOKEN && !n.TYPED)) screen.push_back(&n);
    n.SPOKEN = true;
    if (n.TYPED || !HIGHLIGHTED(n)) continue;
    places.push_back(PLACE(n));
    chosen.push_back(&n);
    if (std::find(CHOSEN.begin(), CHOSEN.end(), places.back()) == CHOSEN.end()) newly.push_back(&n);
  }
  // A mark drawn in front of an item points at the choice.
  for (const POINT &p : POINTERS) {
    const NOTE *item = nullptr;
    for (const NOTE &n : NOTES)
      if (n.LAST != GONE && !n.BLANK && !n.TYPED && n.X > p.X && std::abs(n.Y - p.Y) <= 3 &&
          !WORDS(n.T).empty() && (!item || n.X < item->X))
        item = &n;
    if (item && std::find(newly.begin(), newly.end(), item) == newly.end()) newly.push_back(item);
  }
  POINTERS.clear();
  LINES(screen, SK_SCREEN, out);
  LINES(whole ? chosen : newly, SK_CHOICE, out);
  CHOSEN = places;
  if (whole) {
    std::erase_if(PENDING, [](const UTTERANCE &u) { return u.KIND == SK_ZONE; });
    if (!ZONE.empty()) PENDING.push_back({SK_ZONE, ZONE});
  }
  out.insert(out.end(), PENDING.begin(), PENDING.end());
  PENDING.clear();
  FRESH = false;
  return out;
}

// What stands in the text entry's field.
std::vector<UTTERANCE> FIELDREADING() {
  NEWMODE();
  LOOKAGAIN();
  std::vector<const NOTE *> typed;
  for (const NOTE &n : NOTES)
    if (n.TYPED && n.LAST != GONE) typed.push_back(&n);
  std::vector<UTTERANCE> out;
  LINES(typed, SK_TYPED, out);
  if (out.empty()) out.push_back({SK_TYPED, "blank"});
  return out;
}

void SPEAK(const std::vector<UTTERANCE> &u) {
  if (u.empty()) return;
  if (LOG) {
    unsigned long long now = HOST::ACTIVE ? HOST::ACTIVE->MILLIS() : 0;
    for (const UTTERANCE &x : u)
      std::fprintf(LOG, "%llu %s %s\n", now, HOST::SPEECHKINDNAME(x.KIND), x.TEXT.c_str());
    std::fflush(LOG);
  }
  const HOST::VOICE *v = HOST::SPEECHVOICE;
  if (!v) return;
  if (!VOICEOPEN && !VOICEFAILED) {
    VOICEOPEN = v->OPEN();
    VOICEFAILED = !VOICEOPEN;
  }
  if (VOICEOPEN) v->SAY(u);
}

void OPENLOG() {
  static bool tried = false;
  if (tried || HOST::OPT.SPEECHLOG.empty()) return;
  tried = true;
  LOG = std::fopen(HOST::OPT.SPEECHLOG.c_str(), "w");
  if (!LOG) {
    std::fprintf(stderr, "%s: cannot write speech log %s: %s\n", HOST::TITLE.c_str(),
                 HOST::OPT.SPEECHLOG.c_str(), std::strerror(errno));
    std::fflush(stderr);
    std::_Exit(64);
  }
}

} // namespace

void SPEECHTEXT(int x, int y, std::string_view t) {
  if (!GRAPHICS() || t.empty()) return;
  NEWMODE();
  REPEATED = false;
  NOTE fresh;
  fresh.X = CELLEDGE(x);
  fresh.Y = y;
  fresh.T = std::string(t);
  CAPTURE(fresh);
  int x2 = fresh.X + 8 * int(t.size()) - 1, y2 = y + 7;
  std::string words = WORDS(t);
  // One of the font's pictures (codes 1 to 31) alone: an arrow or a hand before an item. A row of
  // them is a picture of its own (the tutorial's dots).
  if (words.empty() && std::count_if(t.begin(), t.end(), [](char c) { return c != ' '; }) == 1 &&
      std::any_of(t.begin(), t.end(), [](char c) { return c > 0 && c < ' '; }))
    POINTERS.push_back({fresh.X, y});
  // A text drawn again where it stood keeps its note. Under the new text that cannot be seen any
  // more; the texts around it tell: a screen cleared and drawn anew has lost them, and its texts
  // are new, though some be the same.
  bool stood = HOST::OPT.SPEAK;
  if (stood)
    for (NOTE &o : NOTES) {
      LOOKSTATE now = STATE(o, {fresh.X, y, x2, y2});
      if (o.LAST != GONE && now == GONE) stood = false;
      o.LAST = now;
    }
  // Most texts are drawn where no other stands: only the notes drawn over are taken apart.
  std::vector<NOTE> parts;
  for (size_t i = 0; i < NOTES.size();) {
    const NOTE &o = NOTES[i];
    if (!OVERLAPS(o, fresh.X, y, x2, y2)) {
      i++;
      continue;
    }
    if (stood && o.X == fresh.X && o.Y == y && o.LAST != GONE && WORDS(o.T) == words) {
      // Drawn again where it stood.
      const std::vector<uint8_t> &first = o.PLAIN.empty() ? o.LOOK : o.PLAIN;
      if (first.size() == fresh.LOOK.size() && first != fresh.LOOK) fresh.PLAIN = first;
      fresh.SPOKEN = o.SPOKEN;
      fresh.TYPED = o.TYPED;
    } else {
      // What is left of it either side of the new text still stands.
      size_t a = 0, b = o.T.size();
      while (a < o.T.size() && o.X + 8 * int(a) + 7 < fresh.X) a++;
      while (b > a && o.X + 8 * int(b - 1) > x2) b--;
      if (a > 0) parts.push_back(PART(o, 0, a));
      if (b < o.T.size()) parts.push_back(PART(o, b, o.T.size()));
    }
    NOTES.erase(NOTES.begin() + long(i));
  }
  for (NOTE &p : parts) NOTES.push_back(std::move(p));
  if (FIELD.ON) {
    bool inside = y == FIELD.Y && fresh.X >= FIELD.X && x2 <= FIELD.X + 8 * FIELD.N - 1;
    if (inside) {
      // Each character drawn there is a key the pupil pressed, the same again too.
      fresh.TYPED = true;
      if (HOST::OPT.SPEAK) PENDING.push_back({SK_TYPED, words.empty() ? "space" : words});
      fresh.SPOKEN = true;
    } else {
      FIELD.ON = false;
    }
  }
  NOTES.push_back(std::move(fresh));
  if (NOTES.size() > MAXNOTES) {
    // The oldest texts that are gone first, then the oldest.
    auto gone =
        std::find_if(NOTES.begin(), NOTES.end(), [](const NOTE &n) { return n.LAST == GONE; });
    NOTES.erase(gone != NOTES.end() ? gone : NOTES.begin());
  }
  FRESH = true;
}

void SPEECHFIELD(int x, int y, int n) {
  if (!GRAPHICS()) return;
  NEWMODE();
  FIELD = {CELLEDGE(x), y, n, true};
}

void SPEECHZONE(std::string_view name) {
  if (name == ZONE) return;
  ZONE = std::string(name);
  std::erase_if(PENDING, [](const UTTERANCE &u) { return u.KIND == SK_ZONE; });
  if (!ZONE.empty() && HOST::OPT.SPEAK) PENDING.push_back({SK_ZONE, ZONE});
  FRESH = true;
}

namespace HOST {

const char *SPEECHKINDNAME(SPEECHKIND kind) {
  static const char *const names[] = {"screen", "choice", "typed", "zone"};
  return names[kind];
}

void SPEECHPOLL() {
  OPENLOG();
  if (!OPT.SPEAK || !GRAPHICS()) return;
  NEWMODE();
  // Nothing to look at again while the screen stands as it was last looked at.
  bool changed = SEEN.size() != MEMORYSIZE() || std::memcmp(SEEN.data(), MEMORY(), MEMORYSIZE());
  if (!changed && !FRESH) return;
  SPEAK(READING(false));
}

void SPEECHSTART(const VOICE *voice) {
  SPEECHVOICE = voice;
  HOSTKEY(HK_F11, SPEECHREPEAT);
  HOSTKEY(HK_SHIFTF11, SPEECHTOGGLE);
  OPENLOG();
}

std::vector<UTTERANCE> SPEECHNOW() {
  return READING(false);
}

void SPEECHREPEAT() {
  OPENLOG();
  if (!OPT.SPEAK) return;
  if (FIELD.ON && !REPEATED) {
    REPEATED = true;
    SPEAK(FIELDREADING());
    return;
  }
  REPEATED = false;
  SPEAK(READING(true));
}

void SPEECHTOGGLE() {
  OPENLOG();
  OPT.SPEAK = !OPT.SPEAK;
  REPEATED = false;
  if (!OPT.SPEAK) {
    PENDING.clear();
    if (VOICEOPEN) SPEECHVOICE->HUSH();
    return;
  }
  // A voice that was not there may be there now.
  VOICEFAILED = false;
  SEEN.clear();
  SPEAK(READING(true));
}

void SPEECHRESET() {
  NOTES.clear();
  NOTEMODE = -1;
  FIELD = {};
  PENDING.clear();
  ZONE.clear();
  CHOSEN.clear();
  POINTERS.clear();
  FRESH = false;
  SEEN.clear();
  REPEATED = false;
}

} // namespace HOST
} // namespace PC
