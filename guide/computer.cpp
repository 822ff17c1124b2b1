// Computer stuff: notes for teachers on copying the critical-thinking program and on
// preparing a data disk. The Guide copies and formats nothing itself.
#include "graphics/minigrx.h"
#include "guide/qbg.h"

namespace QBG {

namespace {

// One row of a page: the pixel row where it starts, and its text. Characters are 8 pixels wide, so
// 40 of them fill the 320-pixel screen.
struct LINE {
  int Y;
  const char *TEXT;
};

// N follows from the array itself, so a page can gain or lose rows without a count to keep in
// step. The call clears the screen, so prompts must be drawn after it. It leaves colour 9 set, and
// callers pick the prompt colour next.
template <int N> void PAGETEXT(const char *TITLE, const LINE (&LINES)[N]) {
  MINIGRX::CLS();
  MINIGRX::SETCOLOR(15, 0);
  MINIGRX::CENTER(0, TITLE);
  MINIGRX::SETCOLOR(9, 0);
  for (const LINE &L : LINES) MINIGRX::PRINT(0, L.Y, L.TEXT);
}

// The last row starts at 72, which keeps this text above the chooser that DOCOMPUTERSTUFF puts at
// y = 95.
const LINE MENUPAGE[] = {{18, "COPY A PROGRAM:  Choose this to make a"},
                         {27, "copy of \"KIV: A Database of"},
                         {36, "Unionara.\""},
                         {54, "INITIALIZE A DISK:  Choose this to make"},
                         {63, "a data disk.  NOTE: You will not need a"},
                         {72, "data disk with this issue of Quillabee."}};

// Rows are 8 apart here, not 9 as on the other pages; the step from 72 to 88 leaves one blank line
// between the paragraphs.
const LINE DISKPAGE[] = {{40, "A data disk is a blank disk (or one you"},
                         {48, "don't mind erasing) that has been"},
                         {56, "initialized, or formatted. Initializing"},
                         {64, "a disk gets it ready to save your data"},
                         {72, "from Quillabee."},
                         {88, "To initialize, or format a disk, exit"},
                         {96, "to DOS.  Then follow the directions in"},
                         {104, "your DOS manual for formatting a disk."}};

const LINE PERMISSIONPAGE[] = {{18, "Quillabee is committed to offering your"},
                               {27, "students programs that will challenge"},
                               {36, "and reinforce their critical-thinking"},
                               {45, "skills.  To make these programs"},
                               {54, "accessible to your entire class,"},
                               {63, "Quillabee gives you permission to"},
                               {72, "make one copy of the Critical Thinking"},
                               {81, "program in this issue for each of your"},
                               {90, "students."},
                               {108, "For this issue, the Critical Thinking"},
                               {117, "program is \"KIV: A Database of"},
                               {126, "Unionara.\""}};

const LINE COPYPAGE[] = {{18, "Before you copy the program, make sure"},
                         {27, "that you have a blank, formatted disk."},
                         {45, "To copy \"KIV: A Database of"},
                         {54, "Unionara,\" use any MS-DOS copy utility."},
                         {63, "When the utility program asks you to"},
                         {72, "insert the disk you want to copy, put"},
                         {81, "the Quillabee Guide disk in the drive."},
                         {99, "To use the utility provided, exit the"},
                         {108, "Guide, type \"COPYKIV\" and then press"},
                         {117, "Enter. Then follow the on-screen"},
                         {126, "instructions for the utility program."}};

} // namespace

// The menu is drawn anew on each round because the pages it opens clear the screen. ESC or the
// right button in the chooser is the only way out.
void DOCOMPUTERSTUFF() {
  for (;;) {
    PAGETEXT("COMPUTER STUFF", MENUPAGE);
    MINIGRX::SETCOLOR(7, 0);
    // The mouse prompts need five rows and start at 138, the keyboard's four at 147. The second
    // choice stands at 95 + 18 = 113 and the Hand beside it reaches 126, so neither set is
    // touched.
    if (USEMOUSE) {
      MINIGRX::CENTER(138, "Point to what you want to do.  Then");
      MINIGRX::CENTER(147, "click the LEFT BUTTON.");
      MINIGRX::CENTER(165, "Use Mouse to move the Hand.");
      MINIGRX::CENTER(183, "Click the RIGHT BUTTON to return");
      MINIGRX::CENTER(192, "to the Guide.");
    } else {
      MINIGRX::CENTER(147, "Point to what you want to do.  Then");
      MINIGRX::CENTER(156, "press ENTER.");
      MINIGRX::CENTER(174, "Use the arrow keys to move the Hand.");
      MINIGRX::CENTER(192, "Press ESC to return to the Guide.");
    }
    // Each "/" ends an item, so copying is 0 and initializing is 1. Reordering the names means
    // changing the test on S below.
    int S = VERTICALSELECT(32, 95, 9, 15, 12, "Copy a Program/Initialize a Disk/");
    if (S == -1) return;
    if (S == 1) {
      PAGETEXT("INITIALIZE A DISK", DISKPAGE);
    } else {
      PAGETEXT("COPY A PROGRAM", PERMISSIONPAGE);
      MINIGRX::SETCOLOR(15, 0);
      if (USEMOUSE) {
        MINIGRX::CENTER(183, "Click the LEFT BUTTON to continue or");
        MINIGRX::CENTER(192, "the RIGHT BUTTON for Computer Stuff.");
      } else {
        MINIGRX::CENTER(183, "Press ENTER to continue.");
        MINIGRX::CENTER(192, "Press ESC to return to Computer Stuff.");
      }
      // With the mouse this returns only after the buttons are released, so one click cannot also
      // dismiss the next page.
      ENTERESC();
      // Going back from here skips both the copying directions and the closing prompt.
      if (KEY == KESC) continue;
      PAGETEXT("COPY A PROGRAM", COPYPAGE);
    }
    // Whichever key or button ends the page, the menu comes again.
    MINIGRX::SETCOLOR(15, 0);
    MINIGRX::CENTER(192, USEMOUSE ? "Click a button for Computer Stuff."
                                  : "Press ESC to return to Computer Stuff.");
    // KEY is not examined after this wait, so ENTER ends the page as well as ESC.
    ENTERESC();
  }
}

} // namespace QBG
