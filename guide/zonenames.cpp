// The names of the Guide picture's zones, which the host's screen reading speaks as the Hand enters
// one: the zones are parts of the picture and have no text of their own.
#include "guide/qbg.h"
#include "runtime/speech.h"

namespace QBG {

bool ONGUIDE = false;

namespace {

const char *const ZONENAME[ZONES] = {"Programs",       "Letters",       "Credits",
                                     "Computer Stuff", "Hand Tutorial", "Leave"};

} // namespace

void SAYZONE() {
  int S = ONGUIDE ? HITTEST() : -1;
  PC::SPEECHZONE(S >= 0 ? ZONENAME[S] : "");
}

} // namespace QBG
