// The puzzles game until its story is on the disk: a visit goes straight back to the database.
#include "states/game.h"

#include "graphics/minigrx.h"
#include "states/kivad.h"

namespace KIV {

PC::STR12 NAME;
PC::STR40 STATE;

void RESETGAME() {}

void DOGAME() {
  MINIGRX::SETCOLOR(0, 0);
  MINIGRX::BAR(0, 0, 319, 172);
}

} // namespace KIV
