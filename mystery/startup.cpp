// The mystery's state, its start-up, the state loop over the four screens, and the small pieces the
// screens share: the separator, the quit question and the plain key reads.
#include "graphics/minigrx.h"
#include "input/mouse.h"
#include "mystery/zplirko.h"
#include "runtime/bioskeys.h"
#include "runtime/process.h"

namespace ZPLIRKO {

int16_t NEXT = STORY;
int16_t HX = 0, HY = 0;
bool USEMOUSE = false;
char KEY = 0;
bool SOUNDFLAG = false;
PC::STR12 NAME;
PC::STR40 INFO[4];
bool DAC = false, FQ = true, FIRSTTRY = true;
int16_t QANSWRS[QUESTIONS] = {-1, -1, -1, -1, -1, -1, -1};
int ERR = 0;
PC::STR40 TLINES[MAXLINES];
int16_t NUMLINES = -1;
PC::STR12 CURTEXT;
uint8_t *HPTR = nullptr;
int HPTRLEN = 0;
PC::STR12 CURGRAPHIC;
PC::DOSFILE XFILE, TFILE;
ZONE ZONES[MAXZONES];
int16_t NUMZONES = -1;
PC::STR40 CLUES[MAXCLUES][3];
int16_t NUMCLUES = -1;

void MAINBLOCK() {
  INITIALIZE();
  LOADINFO("VSInfo.TXT");
  LOADZONES("VSZones.TXT");
  LOADCLUES("VSClues.TXT");
  SHOWTITLE();
  if (MOUSE::MOUSETHERE)
    ASKMOUSE();
  else
    USEMOUSE = false;
  ASKSOUND();
  DOINTRO();
  if (NAME.empty()) GETNAME();
  STATELOOP();
  PC::HALT(0);
}

void INITIALIZE() {
  // The load buffer is reserved once and lives as long as the process.
  if (!HPTR) HPTR = new uint8_t[HPTRSIZE];
  DAC = false;
  FQ = true;
  FIRSTTRY = true;
  for (auto &A : QANSWRS) A = -1;
  NAME = "";
  HX = 0;
  HY = 0;
  if (MOUSE::MOUSETHERE) {
    MOUSE::SETMOUSESPEED(50);
    MOUSE::SETMICKEY(8, 16);
  }
  MINIGRX::SETCOLOR(15, 0);
  // Empty names, so that the first load of any file really reads it.
  CURTEXT = "";
  CURGRAPHIC = "";
  MINIGRX::INITGRX(MINIGRX::DETECT);
}

void STATELOOP() {
  do {
    switch (NEXT) {
    case STORY:
      DOSTORY();
      break;
    case PICTURE:
      DOPICTURE();
      break;
    case QUEST:
      DOQUEST();
      break;
    case INTRO:
      DOINTRO();
      break;
    default:
      break;
    }
  } while (NEXT != DONE);
}

void GETNEXT(char K) {
  switch (K) {
  case 'P':
    NEXT = PICTURE;
    break;
  case 'Q':
    NEXT = QUEST;
    break;
  case 'S':
    NEXT = STORY;
    break;
  case KESC:
    NEXT = INTRO;
    break;
  default:
    break;
  }
}

void SBAR(int Y) {
  MINIGRX::SETCOLOR(8, 0);
  MINIGRX::BAR(0, Y - 1, 319, Y + 1);
  MINIGRX::SETCOLOR(7, 0);
  MINIGRX::BAR(0, Y, 319, Y);
}

char READPLAIN() {
  char K = PC::READKEY();
  if (K == 0) {
    PC::READKEY();
    return KEXTENDED;
  }
  return PC::UPCASE(K);
}

void WAITENTER() {
  do KEY = READPLAIN();
  while (KEY != KENTER);
}

bool ASKYN() {
  do KEY = READPLAIN();
  while (KEY != 'Y' && KEY != 'N');
  return KEY == 'Y';
}

void ASKQUIT() {
  MINIGRX::SETCOLOR(15, 0);
  MINIGRX::CLS();
  MINIGRX::CENTER(90, "Are you sure you want to quit? Y/N");
  MINIGRX::SETCOLOR(9, 0);
  MINIGRX::CENTER(192, "Press Y or N.");
  if (ASKYN()) PC::HALT(0);
  MINIGRX::CLS();
}

} // namespace ZPLIRKO
