// The way into the case: the title, the mouse and sound questions, the introduction menu with its
// instructions, and the detective's name.
#include "graphics/minigrx.h"
#include "input/keyboard.h"
#include "mystery/zplirko.h"
#include "suite/qbunit.h"

namespace ZPLIRKO {

// LOADINFO must have filled INFO before this runs, and the picture goes up first because the two
// title lines are drawn over it.
void SHOWTITLE() {
  LOADGRAPHIC("VSTitle.Pak");
  MINIGRX::SETCOLOR(15, 0);
  MINIGRX::CENTER(157, INFO[0]);
  MINIGRX::CENTER(167, INFO[1]);
  MINIGRX::CENTER(192, "Press ENTER to continue.");
  WAITENTER();
}

void ASKMOUSE() {
  // The colours come first, so that the clearing is black whatever a disk message left behind.
  MINIGRX::SETCOLOR(9, 0);
  MINIGRX::CLS();
  MINIGRX::PRINT(0, 165, "Use the arrow keys to choose, then press");
  MINIGRX::PRINT(0, 174, "ENTER.  Select YES to use the Mouse to");
  MINIGRX::PRINT(0, 183, "search for clues. Select NO to use the");
  MINIGRX::PRINT(0, 192, "keyboard.");
  QBUNIT::MTEXT[0] = "Use the Mouse?";
  QBUNIT::MTEXT[1] = "Yes";
  QBUNIT::MTEXT[2] = "No ";
  int S = 0;
  QBUNIT::MENU(160, 64, 2, "", KEY, S);
  // Only entry 1, "Yes", turns the mouse on; the starting 0 or entry 2 leaves the glass to the
  // arrow keys.
  USEMOUSE = S == 1;
}

void ASKSOUND() {
  SOUNDFLAG = false;
  MINIGRX::SETCOLOR(15, 0);
  MINIGRX::CLS();
  MINIGRX::CENTER(90, "Do you want sound? Y/N");
  MINIGRX::SETCOLOR(9, 0);
  MINIGRX::CENTER(192, "Press Y or N.");
  SOUNDFLAG = ASKYN();
  MINIGRX::CLS();
}

// Every return to the drawing (after the instructions, or after N to quitting) starts again on
// "Instructions".
void DOINTRO() {
  for (;;) {
    MINIGRX::SETCOLOR(15, 0);
    MINIGRX::CLS();
    MINIGRX::CENTER(0, "VOSSICUM");
    SBAR(12);
    SBAR(175);
    MINIGRX::SETCOLOR(9, 0);
    MINIGRX::CENTER(182, "Use arrows to choose, then press ENTER.");
    MINIGRX::CENTER(192, "Press ESC to quit.");
    MINIGRX::SETCOLOR(15, 0);
    MINIGRX::PRINT(24, 75, "Instructions");
    MINIGRX::PRINT(24, 95, INFO[2]);
    MINIGRX::PRINT(24, 105, INFO[3]);
    // OS starts at a value S never takes, so the first pass draws the arrow before any key is
    // read.
    int S = 0, OS = -1;
    for (;;) {
      if (S != OS) {
        MINIGRX::SETCOLOR(0, 0);
        // One bar wipes both arrow places, row 75 for S = 0 and row 75 + 20 = 95 for S = 1, so the
        // old arrow never stays beside the new one.
        MINIGRX::BAR(8, 75, 15, 103);
        MINIGRX::SETCOLOR(12, 0);
        MINIGRX::PRINT(8, 75 + 20 * S, "\x1a");
        OS = S;
      }
      // GETKEY is needed here because READPLAIN turns every extended key into 255, which would
      // make the arrows indistinguishable from other extended keys.
      KEY = KEYBOARD::GETKEY();
      // With two entries, any arrow simply swaps 0 and 1, so the choice wraps at both ends.
      if (KEY == KUP || KEY == KLEFT || KEY == KRIGHT || KEY == KDOWN) S = 1 - S;
      if (KEY == KESC || (KEY == KENTER && S == 0)) break;
      if (KEY == KENTER && S == 1) {
        // After ESC on another screen GETNEXT has left NEXT at INTRO; without this line STATELOOP
        // would come straight back to the menu.
        NEXT = STORY;
        return;
      }
    }
    // KEY still holds what ended the inner loop: ESC, or ENTER on "Instructions". ASKQUIT returns
    // only after N.
    if (KEY == KESC)
      ASKQUIT();
    else
      DOINSTRUCT();
  }
}

void DOINSTRUCT() {
  static const struct {
    int Y;
    const char *T;
  } LINES[] = {{27, "This VOSSICUM has three parts:"},
               {45, "          The Story"},
               {54, "          The Picture"},
               {63, "          The Questions"},
               {81, "Read the story carefully.  It contains"},
               {90, "facts you'll need to solve the mystery."},
               {99, "Then study the picture.  You can search"},
               {108, "for clues by moving a magnifying glass"},
               {117, "over the picture."},
               {135, "Finally, answer the questions on the"},
               {144, "question screen.  Once you've answered"},
               {153, "them all correctly, you can try to"},
               {162, "crack this little caper."}};
  MINIGRX::SETCOLOR(15, 0);
  MINIGRX::CLS();
  MINIGRX::CENTER(0, "INSTRUCTIONS");
  SBAR(12);
  SBAR(185);
  MINIGRX::SETCOLOR(10, 0);
  // Rows lie 9 pixels apart; a step of 18, as from 27 to 45, leaves a blank line between groups.
  for (auto &L : LINES) MINIGRX::PRINT(0, L.Y, L.T);
  MINIGRX::SETCOLOR(15, 0);
  MINIGRX::CENTER(192, "Press ENTER to continue.");
  WAITENTER();
}

// The title and its separator stay from the introduction menu.
void GETNAME() {
  // Rows 0 to 19 hold the title and its separator, and each pass of the loop puts them back, since
  // the screen is cleared after every name typed.
  MINIGRX::FGETIMAGE(0, 0, 319, 19, MINIGRX::BUFF);
  MINIGRX::SETCOLOR(0, 0);
  MINIGRX::BAR(0, 20, 319, 199);
  do {
    MINIGRX::FPUTIMAGE(0, 0, MINIGRX::BUFF, 0);
    MINIGRX::SETCOLOR(7, 0);
    SBAR(185);
    MINIGRX::SETCOLOR(15, 0);
    MINIGRX::CENTER(192, "Type your name, then press ENTER.");
    MINIGRX::SETCOLOR(9, 0);
    MINIGRX::PRINT(0, 27, "Greetings, detective.");
    MINIGRX::PRINT(0, 45, "I am SLEUTH, your crime-solving");
    MINIGRX::PRINT(0, 54, "computer. Please type your name.");
    MINIGRX::SETCOLOR(7, 0);
    MINIGRX::RECTANGLE(104, 112, 218, 135);
    MINIGRX::SETCOLOR(15, 0);
    MINIGRX::BAR(106, 114, 216, 133);
    // Leading spaces are cut, so "  ANN" becomes "ANN" and a name of spaces alone becomes empty
    // and is asked for again. NAME[1] is the first character, read only once the string is known
    // not to be empty.
    do {
      NAME = QBUNIT::INPUTXY(112, 120, 12, 8, 15, 4, "\xff");
      while (!NAME.empty() && NAME[1] == ' ') PC::DELETE(NAME, 1, 1);
    } while (NAME.empty());
    MINIGRX::SETCOLOR(15, 0);
    MINIGRX::CLS();
    MINIGRX::CENTER(80, PC::CONCAT("Your name is ", NAME, "."));
    MINIGRX::CENTER(90, "Is this correct? Y/N");
    MINIGRX::SETCOLOR(9, 0);
    MINIGRX::CENTER(192, "Press Y or N.");
    bool YES = ASKYN();
    MINIGRX::SETCOLOR(15, 0);
    MINIGRX::CLS();
    if (YES) break;
  } while (true);
}

} // namespace ZPLIRKO
