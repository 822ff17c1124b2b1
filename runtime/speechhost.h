// The speech service's side for the host: the moment a program waits, the host's speech keys, the
// log and the voices of the backends. The units' side is runtime/speech.h.
#pragma once

#include <string>
#include <vector>

namespace PC::HOST {

enum SPEECHKIND { SK_SCREEN, SK_CHOICE, SK_TYPED, SK_ZONE };
struct UTTERANCE {
  SPEECHKIND KIND;
  std::string TEXT;
};
// The kind's name in the speech log.
const char *SPEECHKINDNAME(SPEECHKIND kind);

// How a platform speaks. OPEN is asked before the first utterance and again after the speech was
// switched off and on: false when there is no voice to be had (it then says why, once, on
// stderr). SAY stops what is being said and says the utterances in order; HUSH only stops.
struct VOICE {
  bool (*OPEN)();
  void (*SAY)(const std::vector<UTTERANCE> &utterances);
  void (*HUSH)();
};
// The backend's voice; none in a headless run, which has the log only.
extern const VOICE *SPEECHVOICE;
// The window's, Speech Dispatcher with the desktop's voice, rate and language (the screen
// reader's too: runtime/sdl/speechd.cpp), and the page's, the browser's speech synthesis
// (runtime/web/speechpage.cpp, speech.js).
extern const VOICE SPEECHDISPATCHER;
extern const VOICE PAGEVOICE;

// The backend's start: VOICE is its voice (none headless); the host's speech keys from now on. A
// speech log that cannot be written ends the program here, with one line and exit code 64.
void SPEECHSTART(const VOICE *voice);
// The program polls the keyboard or the mouse: it is ready for the pupil, and what it wrote since
// its last poll is read. (No program of the suite draws a text over several polls.)
void SPEECHPOLL();
// What would be read if the program waited now, taken as read. For the tests.
std::vector<UTTERANCE> SPEECHNOW();
// The host's speech keys, which no program sees. The repeat key reads the whole screen again; in a
// text entry it first says what stands in the field, and pressed again the screen. The other
// switches the speech on (reading the screen) and off.
void SPEECHREPEAT();
void SPEECHTOGGLE();
// Forgets every note: a test's fresh start.
void SPEECHRESET();

} // namespace PC::HOST
