// The adventure's state and its tables, the start of a game, the main loop, the loaders and the
// command line.
#include "adventure/arux.h"
#include "graphics/minigrx.h"
#include "runtime/bioskeys.h"
#include "runtime/process.h"
#include "runtime/timer.h"
#include "suite/qbunit.h"

namespace ARUX {

// Floor rows 1..7 top to bottom (the signs count floors from the ground: row 7 is floor 1),
// columns 1..5 left to right.
const GRIDTYPE GRAPHGRID = {
    {0, 0, 0, 0, 0, 0, 0},     {0, 3, 13, 18, 0, 0, 0}, {0, 23, 8, 20, 4, 0, 0},
    {0, 21, 16, 11, 6, 22, 0}, {0, 0, 7, 17, 19, 1, 0}, {0, 0, 0, 15, 12, 10, 0},
    {0, 0, 24, 5, 25, 14, 0},  {0, 0, 0, 2, 9, 0, 0},   {0, 0, 0, 0, 0, 0, 0}};
const GRIDTYPE EXITGRID = {{0, 0, 0, 0, 0, 0, 0},   {0, 2, 7, 1, 0, 0, 0},  {0, 4, 10, 3, 5, 0, 0},
                           {0, 10, 7, 3, 11, 1, 0}, {0, 0, 10, 7, 7, 1, 0}, {0, 0, 0, 10, 15, 1, 0},
                           {0, 0, 2, 3, 15, 1, 0},  {0, 0, 0, 2, 9, 0, 0},  {0, 0, 0, 0, 0, 0, 0}};
const GRIDTYPE STARTTAKEGRID = {
    {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}, {0, 1, 2, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 5, 0}, {0, 0, 0, 0, 6, 0, 0}, {0, 0, 0, 0, 0, 3, 0},
    {0, 0, 0, 0, 4, 0, 0}, {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}};
const GRIDTYPE STARTROBOGRID = {
    {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0},
    {0, 1, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 2, 0}, {0, 0, 0, 3, 0, 0, 0},
    {0, 0, 0, 4, 0, 5, 0}, {0, 0, 0, 6, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}};
const GRIDTYPE COMGRID = {{0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 4, 0, 0},
                          {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 2, 0}, {0, 0, 0, 0, 3, 0, 0},
                          {0, 0, 1, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}};
GRIDTYPE TAKEGRID, ROBOGRID;

const int16_t ROOMCONVERT[26] = {0, 16, 24, 1, 7,  21, 11, 13, 5, 25, 19, 10, 18,
                                 2, 23, 17, 9, 14, 3,  15, 6,  8, 12, 4,  20, 22};

const PC::STR12 TAKETEXT[7] = {"\xFE", "marble", "radio", "magn", "perfu", "car", "shoe"};
const PC::STR12 LONGTT[7] = {"", "marbles", "radio", "magnet", "perfume", "car", "shoe"};
bool HAVETHING[7];
const ITEMPLACE THINGAT[7] = {{0, 0, 0, 0, 0, 0},          {232, 74, 232, 73, 259, 81},
                              {188, 35, 188, 34, 208, 55}, {192, 34, 192, 33, 215, 51},
                              {256, 35, 256, 34, 284, 55}, {80, 59, 80, 58, 116, 81},
                              {4, 71, 4, 69, 32, 81}};

int16_t VER = 0;
const PC::STR20 PRESTEXT[4] = {"PLANT", "STRAP", "POTATO MASHER", "BOOK"};
const PC::STR20 DEPTTEXT[4] = {"FLOWER", "ACCESSORIES", "HOUSEWARES", "BOOK"};
const PC::STR20 AROMAS[4] = {"Oh De Rosie", "Whisper of Mushroom", "Frog Kiss",
                             "Night of Anchovies"};
const PC::STR12 PASSWORD[4] = {"ANT SOUP", "LIP RING", "BEAN NOSE", "GIGGLE HOUSE"};
const PC::STR12 PASSWORD2[4] = {"ANTSOUP", "LIPRING", "BEANNOSE", "GIGGLEHOUSE"};
const char *const GIFTS[4][4] = {{"Venus fly-trap plant", "Indoor fungus farm",
                                  "Bouquet of hairy vetch", "Giant bag of fertilizer"},
                                 {"Safety strap for sunglasses", "Imitation alligator wallet",
                                  "Yellow plaid gloves", "Star-shaped sunglasses"},
                                 {"Wooden potato masher", "Electric carving knife",
                                  "Copper soup pot with lid", "Deluxe toaster with four slots"},
                                 {"Book of 500 silly jokes", "Giant atlas of the world",
                                  "Encyclopedia of fishing", "Leather-bound dictionary"}};

int16_t GX = 2, GY = 1;
int16_t MX = 24, MY = 50, MD = 0;
uint8_t MANBUFF[16 * FRAMESIZE];
const uint8_t WALKSEQ[2][6] = {{15, 14, 13, 12, 11, 14}, {0, 1, 2, 3, 4, 1}};
const uint8_t JUMPSEQ[2][3] = {{8, 9, 10}, {5, 6, 7}};
uint8_t MANBACK[1024];
uint8_t SMALLBUFF[2048];

uint8_t THING1BUFF[59], THING2BUFF[91], THING3BUFF[111], THING4BUFF[171], THING5BUFF[223],
    THING6BUFF[83];
uint8_t COMPBUFF[253];
uint8_t ROBOT[7][512];

bool DONE = false;
PC::STR12 NAME;
PC::STR20 WGIFT;
CONFIGREC CONFIGST = {0, 92};
char KEY = KNONE;
PC::STR40 T, OT;

PC::STR40 TLINES[MAXLINES];
int16_t NUMLINES = -1;
PC::STR12 CURTEXT;
const PC::STR80 PROMPT[7] = {"",
                             "Press ENTER to continue or ESC to quit.",
                             "",
                             "Type Y or N, then press ENTER.",
                             "Type the name of the gift you bought,/then press ENTER.",
                             "",
                             ""};

uint8_t *HPTR = nullptr;

void MAINBLOCK() {
  // The load buffer is reserved once and lives as long as the process.
  if (!HPTR) HPTR = new uint8_t[HPTRSIZE];
  for (;;) {
    INITIALIZE();
    INTRO();
    DOMAZE();
  }
}

void INITIALIZE() {
  DONE = false;
  NAME = "";
  MINIGRX::SETCOLOR(15, 0);
  CURTEXT = "";
  MINIGRX::INITGRX(MINIGRX::DETECT);
  MINIGRX::SETTFRCOLOR(8, 2);
  MINIGRX::SETTFRCOLOR(1, 2);
  MINIGRX::SETTFRCOLOR(9, 1);
  VER = 0;
  MX = 24;
  MY = 50;
  MD = 0;
  GX = 2;
  GY = 1;
  // The sixteen frames are read in one piece: 25 records of 128 bytes.
  PC::DOSFILE F;
  PC::CHECKIO(PC::OPENRECORDS(F, "Man.Icn"));
  int RECORDS = 0, BYTES = 0;
  PC::CHECKIO(PC::BLOCKREAD(F, MANBUFF, sizeof MANBUFF / 128, RECORDS, &BYTES));
  PC::CHECKIO(PC::CLOSEFILE(F));
  LOADICON("Thing1", THING1BUFF);
  LOADICON("Thing2", THING2BUFF);
  LOADICON("Thing3", THING3BUFF);
  LOADICON("Thing4", THING4BUFF);
  LOADICON("Thing5", THING5BUFF);
  LOADICON("Thing6", THING6BUFF);
  LOADICON("Comp", COMPBUFF);
  for (int R = 1; R <= 6; R++) LOADICON(PC::CONCAT("Robot", PC::STR(R)), ROBOT[R]);
  for (int Y = 0; Y < 9; Y++)
    for (int X = 0; X < 7; X++) {
      TAKEGRID[Y][X] = STARTTAKEGRID[Y][X];
      ROBOGRID[Y][X] = STARTROBOGRID[Y][X];
    }
  for (int I = 1; I <= 6; I++) HAVETHING[I] = false;
}

// The whole file goes through an area of the size the loader asks for, so a file longer than its
// buffer fills the buffer and no more. The adventure cannot go on without its figures: a missing
// or unreadable file ends it through the run time's error exit.
void LOADICON(std::string_view INAME, uint8_t *BPTR, int SIZE) {
  PC::STR8 NAME8 = INAME;
  PC::STR12 FNAME = PC::CONCAT(NAME8, ".Icn");
  PC::DOSFILE F;
  PC::CHECKIO(PC::OPENRECORDS(F, FNAME));
  static uint8_t AREA[128 * 128];
  int RECORDS = 0, BYTES = 0;
  PC::CHECKIO(PC::BLOCKREAD(F, AREA, 128, RECORDS, &BYTES));
  PC::CHECKIO(PC::CLOSEFILE(F));
  for (int I = 0; I < BYTES && I < SIZE; I++) BPTR[I] = AREA[I];
}

// The pupil can only leave this loop by mending the disk. One of the four copies of this loop, in
// guide/, states/, adventure/ and mystery/ (HACKING.md, Copies): a change is made in all four.
void DISKCHECK(std::string_view FNAME) {
  int E;
  do {
    E = QBUNIT::CHECKDISK(FNAME);
    if (E == QBUNIT::DISKWP)
      QBUNIT::MESSAGE(2);
    else if (E != QBUNIT::DISKNE)
      QBUNIT::MESSAGE(1);
  } while (E != QBUNIT::DISKNE);
}

void LOADGRAPHIC(std::string_view FNAME, int D, bool AFTERCLS) {
  PC::STR12 NAME12 = FNAME;
  PC::STR12 UP = QBUNIT::UPLINE(NAME12);
  // The title is converted whole on a CGA display; the rooms only in their top half, where the
  // scene is.
  MINIGRX::CONVH = !(UP == "RUX00.PAK");
  MINIGRX::SETCOLOR(15, 0);
  MINIGRX::CLS();
  DISKCHECK(NAME12);
  PC::DOSFILE F;
  PC::CHECKIO(PC::OPENRECORDS(F, NAME12));
  int RECORDS = 0, BYTES = 0;
  PC::CHECKIO(PC::BLOCKREAD(F, HPTR, 250, RECORDS, &BYTES));
  PC::CHECKIO(PC::CLOSEFILE(F));
  MINIGRX::UNPACK(HPTR, MINIGRX::BUFF, BYTES);
  // The books room is drawn in dark grey that must stay dark in four colours.
  bool BOOKS = UP == "RUX04.PAK";
  if (BOOKS) MINIGRX::SETTFRCOLOR(8, 0);
  MINIGRX::SHOWPAGE(255);
  if (BOOKS) MINIGRX::SETTFRCOLOR(8, 2);
  PC::DELAY(D);
  if (AFTERCLS) {
    MINIGRX::SETCOLOR(15, 0);
    MINIGRX::CLS();
  }
}

int ROOMTEXT() {
  return ROOMCONVERT[GRAPHGRID[GY][GX]];
}

PC::STR12 GGLT() {
  PC::STR12 N = PC::STR(GRAPHGRID[GY][GX]);
  if (N.length() == 1) N = PC::CONCAT("0", N);
  return PC::CONCAT("RUX", N, ".PAK");
}

PC::STR12 GGTT() {
  return ROOMTEXT() >= 17 ? "RUXROOM2.TXT" : "RUXROOM1.TXT";
}

void SHOWCOMMANDLINE() {
  MINIGRX::SETCOLOR(9, 0);
  MINIGRX::PRINT(0, 192, "Type a command. Use ? for Help.");
  MINIGRX::SETCOLOR(15, 0);
  MINIGRX::BAR(264, 191, 319, 199);
}

char READ() {
  char K = PC::READKEY();
  if (K == 0) return PC::EXTENDEDCODE(PC::READKEY());
  return K;
}

} // namespace ARUX
