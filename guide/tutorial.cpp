// The Hand tutorial: touch the dots, point at a box in a sample program, choose from a list. With
// the keyboard two more exercises train the down, up and left arrows. ESC, or the right button,
// leaves at once from every step.
#include "graphics/minigrx.h"
#include "guide/qbg.h"

namespace QBG {

namespace {

// Home, Up, Page Up, Left, Right, End, Down, Page Down as key lists.
const char DOTSRIGHT[] = {KHOME, KUP, KPGUP, KLEFT, KEND, KDOWN, KPGDN, 0};
// Up stays usable beside Down, so a pupil who moves past the dots can come back.
const char DOTSDOWN[] = {KHOME, KPGUP, KLEFT, KRIGHT, KEND, KPGDN, 0};
// This leaves Up, Left and Home, which moves both ways at once. No key back is needed, since the
// exercise accepts any position farther up or left.
const char DOTSUPLEFT[] = {KPGUP, KRIGHT, KEND, KDOWN, KPGDN, 0};

// The colours are set before the clearing, which would otherwise spread whatever background was
// current.
void NEWSCREEN() {
  MINIGRX::SETCOLOR(15, 0);
  MINIGRX::CLS();
  MINIGRX::CENTER(0, "HAND TUTORIAL");
}

struct PROMPT {
  int Y;
  const char *TEXT;
};

// N is deduced from the list, so callers can write the rows in braces within the call.
template <int N> void PROMPTS(const PROMPT (&LINES)[N]) {
  MINIGRX::SETCOLOR(15, 0);
  for (const PROMPT &P : LINES) MINIGRX::CENTER(P.Y, P.TEXT);
}

const PROMPT MOUSEDOTS[] = {{138, "Make the Hand touch the dots!  Then"},
                            {147, "click the LEFT BUTTON."},
                            {165, "Use the Mouse to move the Hand."},
                            {183, "Click the RIGHT BUTTON to return"},
                            {192, "to the Guide."}};

// Five dots: font character 6 and a blank, five times.
PC::STR40 DOTROW() {
  // The result is 10 characters, 80 pixels wide; DOHAND's doubling and cutting rely on that
  // length.
  PC::STR40 R;
  for (int I = 0; I < 5; I++) R = PC::CONCAT(R, "\x06 ");
  return R;
}

// Like the exercises, this returns false when the pupil wants to leave, and DOHAND then stops.
bool WELCOME() {
  NEWSCREEN();
  MINIGRX::SETCOLOR(10, 0);
  MINIGRX::PRINT(0, 18, "Welcome to the Quillabee Hand Tutorial!");
  MINIGRX::PRINT(0, 27, "You will use the Hand in many programs");
  MINIGRX::PRINT(0, 36, "in Quillabee.  This program will teach");
  MINIGRX::PRINT(0, 45, "you how to move the Hand across the");
  MINIGRX::PRINT(0, 54, "screen.  You will find this information");
  MINIGRX::PRINT(0, 63, "to be very handy!");
  if (USEMOUSE)
    PROMPTS({{174, "Click the LEFT BUTTON to continue."},
             {183, "Click the RIGHT BUTTON to return"},
             {192, "to the Guide."}});
  else
    PROMPTS({{183, "Press ENTER to continue.  Press ESC to"}, {192, "return to the Guide."}});
  ENTERESC();
  return KEY != KESC;
}

// The mouse uses this exercise too; DOMOVE then ignores the key list and the Hand moves freely.
bool DOTSWITHRIGHTARROW(const PC::STR40 &ROW) {
  NEWSCREEN();
  MINIGRX::SETCOLOR(10, 0);
  for (int J = 0; J <= 5; J++) MINIGRX::PRINT(160, 25 + 18 * J, ROW);
  if (USEMOUSE)
    PROMPTS(MOUSEDOTS);
  else
    PROMPTS({{138, "Make the Hand touch the dots!  Then"},
             {147, "press ENTER."},
             {165, "Use the right arrow key to move"},
             {174, "the Hand."},
             {192, "Press ESC to return to the Guide."}});
  // From 0, at 4 pixels a press, 35 presses give 140, the first position past 138; HY stays at 80,
  // within the rows. With the mouse this start lasts only until the driver's position is read.
  HX = 0;
  HY = 80;
  do {
    DOMOVE(DOTSRIGHT);
    if (KEY == KESC) return false;
  } while (!(HX >= 138 && HY >= 14 && HY <= 116));
  return true;
}

bool DOTSWITHDOWNARROW(const PC::STR40 &ROW) {
  NEWSCREEN();
  MINIGRX::SETCOLOR(10, 0);
  // The two upper rows are left out, so the Hand starts above the dots.
  for (int J = 2; J <= 5; J++) MINIGRX::PRINT(160, 25 + 18 * J, ROW);
  PROMPTS({{138, "Make the Hand touch the dots!  Then"},
           {147, "press ENTER."},
           {165, "Use the down arrow key to move"},
           {174, "the Hand."},
           {192, "Press ESC to return to the Guide."}});
  HX = 148;
  HY = 18;
  // Only HY is tested, because the blocked keys keep HX at 148, where the 32-pixel Hand overlaps
  // dots that begin at 160. Eight presses take HY from 18 to 50, the first position that counts.
  do {
    MOVEKEYBOARD("\r\x1b", DOTSDOWN);
    if (KEY == KESC) return false;
  } while (!(HY >= 48 && HY <= 116));
  return true;
}

bool DOTSWITHUPANDLEFT(const PC::STR40 &ROW) {
  NEWSCREEN();
  MINIGRX::SETCOLOR(10, 0);
  for (int J = 0; J <= 4; J++) MINIGRX::PRINT(0, 18 * J, ROW);
  PROMPTS({{111, "Make the Hand touch the dots!  Then"},
           {120, "press ENTER."},
           {138, "Use the up arrow key to move"},
           {147, "the Hand up."},
           {165, "Use the left arrow key to move"},
           {174, "the Hand left."},
           {192, "Press ESC to return to the Guide."}});
  // One press up gives 76, which is high enough; 53 presses left give 280 - 212 = 68, the first
  // position within 71.
  HX = 280;
  HY = 80;
  do {
    MOVEKEYBOARD("\r\x1b", DOTSUPLEFT);
    if (KEY == KESC) return false;
  } while (!(HY <= 76 && HX <= 71));
  return true;
}

bool SAMPLEPROGRAM() {
  // The picture takes the place of NEWSCREEN. It also replaces the Guide picture in memory, so
  // DOGUIDE reads that one from disk again afterwards.
  LOADGRAPHIC("QBHelp.Pak");
  if (USEMOUSE)
    PROMPTS({{138, "Make the Hand touch the DINOSAURS box."},
             {147, "Then click the LEFT BUTTON."},
             {165, "Use Mouse to move the Hand."},
             {183, "Click the RIGHT BUTTON to return"},
             {192, "to the Guide."}});
  else
    PROMPTS({{147, "Make the Hand touch the DINOSAURS box."},
             {156, "Then press ENTER."},
             {174, "Use arrow keys to move the Hand."},
             {192, "Press ESC to return to the Guide."}});
  // The start is outside the box both ways: 12 presses up give 52 and one left gives 144, which
  // together pass the test.
  HX = 148;
  HY = 100;
  do {
    // The empty list blocks nothing, so all eight directions work here.
    DOMOVE("");
    if (KEY == KESC) return false;
  } while (!(HY >= 32 && HY <= 53 && HX <= 145));
  return true;
}

// Any other dinosaur simply asks again.
bool DINOSAURLIST() {
  NEWSCREEN();
  if (USEMOUSE)
    PROMPTS({{138, "Point to Brontosaurus and click"},
             {147, "the LEFT BUTTON."},
             {165, "Use Mouse to move the Hand."},
             {183, "Click the RIGHT BUTTON to return"},
             {192, "to the Guide."}});
  else
    PROMPTS({{156, "Point to Brontosaurus and press ENTER."},
             {174, "Use the arrow keys to move the Hand."},
             {192, "Press ESC to return to the Guide."}});
  int S;
  do {
    S = VERTICALSELECT(32, 36, 9, 15, 10,
                       "Stegosaurus/Triceratops/Tyrannosaurus Rex/Brontosaurus/Plesiosaur/");
    // Without this test, leaving would only bring the list back, since the chooser's -1 is not 3
    // either. Brontosaurus is item 3, counted from 0.
    if (KEY == KESC) return false;
  } while (S != 3);
  return true;
}

void PRAISE() {
  NEWSCREEN();
  MINIGRX::SETCOLOR(10, 0);
  MINIGRX::CENTER(80, "Good Work!  You deserve a big hand!");
  MINIGRX::SETCOLOR(15, 0);
  MINIGRX::CENTER(192, USEMOUSE ? "Click a button to continue." : "Press ESC to continue.");
  // KEY is not examined: either answer ends the tutorial.
  ENTERESC();
}

} // namespace

// The steps run in order and the first false ends them all. ROW is reshaped between steps, so
// their order matters.
void DOHAND() {
  PC::STR40 ROW = DOTROW();
  if (!WELCOME()) return;
  // Now 20 characters, 160 pixels: from x = 160 the row reaches exactly to the right edge.
  ROW = PC::CONCAT(ROW, ROW);
  if (!DOTSWITHRIGHTARROW(ROW)) return;
  // These two exercises call MOVEKEYBOARD directly, so they must not run with the mouse.
  if (!USEMOUSE) {
    ROW = PC::CONCAT(ROW, ROW);
    if (!DOTSWITHDOWNARROW(ROW)) return;
    // Back to five dots, 80 pixels from the left edge, which suits the limit of 71 on HX in the
    // next exercise.
    ROW = PC::COPY(ROW, 1, 10);
    if (!DOTSWITHUPANDLEFT(ROW)) return;
  }
  if (!SAMPLEPROGRAM()) return;
  if (!DINOSAURLIST()) return;
  PRAISE();
}

} // namespace QBG
