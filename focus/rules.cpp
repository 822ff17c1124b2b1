// The help: four pages on focusing, the commands and the score, shown over the screen and taken
// away again.
#include "focus/cgagrx.h"
#include "focus/mk.h"
#include "runtime/graph.h"
#include "runtime/video.h"

#include <cstring>

namespace MK {

namespace {

// SHOWRULES saves the whole display memory in SCREENBUFF, lets HELPPAGE draw one table of lines
// after another, and copies the saved screen back. ENTER leads to the next page and ESC skips the
// rest; either way the restore runs, so the puzzle continues as it stood.
struct HELPLINE {
  int ROW;
  const char *TEXT;
};

// A line holds at most 19 characters: 44 + 19 * 8 - 1 = 195, the right edge of the area cleared
// between pages.
const HELPLINE PAGE1[] = {{44, "Press the -> key to"},  {52, "focus the picture."},
                          {60, "Each time you press"},  {68, "the -> key, the"},
                          {76, "picture will focus,"},  {84, "or become sharper."},
                          {92, "When you know what"},   {100, "the picture is,"},
                          {108, "type your answer in"}, {116, "the command box."}};
const HELPLINE PAGE2[] = {{44, "You may also type"},    {52, "these commands:"},
                          {68, "HINT: Type HINT for"},  {76, "a hint that will"},
                          {84, "help you solve the"},   {92, "puzzle."},
                          {108, "HELP: Type HELP to"},  {116, "see these"},
                          {124, "instructions at any"}, {132, "time."}};
const HELPLINE PAGE3[] = {{44, "QUIT: Type QUIT to"}, {52, "stop playing"}, {60, "\"Globorama.\""}};
// The text follows RIGHTANSWER, which scores LEVEL + 1: 7 at level 6, down to 1 at level 0.
const HELPLINE PAGE4[] = {{44, "The highest score"},
                          {52, "for each puzzle is"},
                          {60, "seven points. Each"},
                          {68, "time you press the"},
                          {76, "-> key, a point"},
                          {84, "will be subtracted"},
                          {92, "from your score."},
                          {108, "There are 15"},
                          {116, "puzzles. You can"},
                          {124, "solve them in any"},
                          {132, "order."}};

// False when the pupil leaves the help with ESC.
bool HELPPAGE(const HELPLINE *PAGE, int LINES, bool FIRST) {
  if (!FIRST) CGAGRX::FILLBOX(44, 44, 195, 155, 0);
  for (int I = 0; I < LINES; I++) CGAGRX::TEXTAT(44, PAGE[I].ROW, PAGE[I].TEXT);
  // WAITGO will not do here: its ESC calls QUITCHECK, which saves into SCREENBUFF and would
  // destroy the screen kept there.
  for (;;) {
    char K = GETKEY();
    if (K == KENTER) return true;
    if (K == KESC) return false;
  }
}

} // namespace

void SHOWRULES() {
  std::memcpy(SCREENBUFF, PC::CGAMEM, SCREENSIZE);
  CGAGRX::FILLBOX(0, 0, PC::MAXX, 33, 0);
  CGAGRX::FILLBOX(0, 168, PC::MAXX, PC::MAXY, 0);
  CGAGRX::FILLBOX(44, 44, 195, 155, 0);
  PC::SETGCOLOR(3);
  CGAGRX::CENTERTEXT(0, "HELP");
  CGAGRX::CENTERTEXT(192, "Press ENTER to continue or ESC to quit.");
  // Each count must equal its table's length, since HELPPAGE gets only a pointer. The && chain
  // stops at the first page left with ESC.
  if (HELPPAGE(PAGE1, 10, true) && HELPPAGE(PAGE2, 10, false) && HELPPAGE(PAGE3, 3, false))
    HELPPAGE(PAGE4, 11, false);
  std::memcpy(PC::CGAMEM, SCREENBUFF, SCREENSIZE);
}

} // namespace MK
