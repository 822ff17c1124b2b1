// The page's voice: the readings go to the page's speech (speech.js), which speaks them with the
// browser's speech synthesis.
#include "runtime/host.h"
#include "runtime/speechhost.h"

#include <emscripten.h>

#include <cstdio>

EM_JS(int, QB_SPEECHTHERE, (), { return Module.qbSpeech && Module.qbSpeech.there() ? 1 : 0; });
EM_JS(void, QB_SAYLINE, (int first, int kind, const char *text), {
  if (first) Module.qbReading = [];
  Module.qbReading.push({kind : kind, text : UTF8ToString(text)});
});
EM_JS(void, QB_SAYREADING, (), {
  if (Module.qbSpeech) Module.qbSpeech.say(Module.qbReading || []);
});
EM_JS(void, QB_HUSH, (), {
  if (Module.qbSpeech) Module.qbSpeech.hush();
});

namespace PC::HOST {

namespace {

bool OPEN() {
  if (QB_SPEECHTHERE()) return true;
  std::fprintf(stderr, "%s: this browser cannot read the screen aloud; going on without\n",
               TITLE.c_str());
  return false;
}

void SAY(const std::vector<UTTERANCE> &utterances) {
  bool first = true;
  for (const UTTERANCE &u : utterances) {
    QB_SAYLINE(first, int(u.KIND), u.TEXT.c_str());
    first = false;
  }
  if (!first) QB_SAYREADING();
}

void HUSH() {
  QB_HUSH();
}

} // namespace

const VOICE PAGEVOICE = {OPEN, SAY, HUSH};

} // namespace PC::HOST
