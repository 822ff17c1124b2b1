// The window's voice: Speech Dispatcher.
#include "runtime/host.h"
#include "runtime/speechhost.h"

#include <cstdio>
#include <cstdlib>
#include <libspeechd.h>

namespace PC::HOST {

namespace {

SPDConnection *SPD = nullptr;
bool TOLD = false; // the pupil's teacher has been told once that there is no voice

// The connection is made the first time there is something to say: a pupil without speech never
// starts the service. Where it does not run and cannot be started, one line says so and the
// program goes on in silence.
// What is left to say goes with the program: the next program's voice starts afresh.
void CLOSE() {
  spd_cancel(SPD);
  spd_close(SPD);
  SPD = nullptr;
}

bool OPEN() {
  if (SPD) return true;
  char *error = nullptr;
  SPD = spd_open2("quillabee", TITLE.c_str(), nullptr, SPD_MODE_SINGLE, nullptr, 1, &error);
  // The library's reason runs over several lines; the teacher needs to know only this.
  if (!SPD && !TOLD) {
    std::fprintf(stderr, "%s: Speech Dispatcher does not answer: the screen is not read aloud\n",
                 TITLE.c_str());
    TOLD = true;
  }
  std::free(error);
  if (SPD) std::atexit(CLOSE);
  return SPD != nullptr;
}

void HUSH() {
  if (SPD) spd_cancel(SPD);
}

// A typed character is spoken as a character (a capital as one), everything else as text; the
// lines of one reading follow each other.
void SAY(const std::vector<UTTERANCE> &utterances) {
  if (!SPD) return;
  spd_cancel(SPD);
  for (const UTTERANCE &u : utterances) {
    if (u.KIND == SK_TYPED && u.TEXT.size() == 1)
      spd_char(SPD, SPD_TEXT, u.TEXT.c_str());
    else
      spd_say(SPD, SPD_TEXT, u.TEXT.c_str());
  }
}

} // namespace

const VOICE SPEECHDISPATCHER = {OPEN, SAY, HUSH};

} // namespace PC::HOST
