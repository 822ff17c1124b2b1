// A look at every MINIGRX primitive in the mode the display option gives: a decoded packed picture,
// text, lines, rectangles, bars, the inverted bar, icons at odd positions and a saved block put
// back elsewhere. Waits for a key, then ends.
//   demo [--display=ega|cga] [--headless --script=FILE --snap-dir=DIR]
#include "graphics/minigrx.h"
#include "runtime/bioskeys.h"
#include "runtime/process.h"
#include "tests/support/testpictures.h"

#include <string>
#include <vector>

using namespace MINIGRX;

namespace DEMO {

// An icon from text art: '#' black, 'o' white, '.' left as it is; rows of 8 x W pixels.
std::vector<uint8_t> ICON(const std::vector<std::string> &ART) {
  int W = int(ART[0].size() + 7) / 8, H = int(ART.size());
  std::vector<uint8_t> B(size_t(2 + 2 * W * H), 0);
  B[0] = uint8_t(W);
  B[1] = uint8_t(H);
  for (int R = 0; R < H; R++)
    for (int X = 0; X < int(ART[size_t(R)].size()); X++) {
      char C = ART[size_t(R)][size_t(X)];
      uint8_t BIT = uint8_t(0x80 >> (X % 8));
      if (C == '#') B[size_t(2 + R * W + X / 8)] |= BIT;
      if (C == 'o') B[size_t(2 + W * H + R * W + X / 8)] |= BIT;
    }
  return B;
}

const std::vector<std::string> POINTER = {
    "#.........", "##........", "#o#.......", "#oo#......", "#ooo#.....", "#oooo#....",
    "#ooooo#...", "#oooooo#..", "#ooooooo#.", "#oooo#####", "#oo#o#....", "#o#.#o#...",
    "##..#o#...", "#....#o#..", ".....#o#..", "......##..",
};
const std::vector<std::string> STAR = {
    ".....#.....", "....#o#....", "....#o#....", "...#ooo#...", "####ooo####", "#ooooooooo#",
    ".#ooooooo#.", "..#ooooo#..", ".#ooo#ooo#.", ".#oo#.#oo#.", "#o##...##o#", "##.......##",
};

// A landscape in the 16 colours: sky, sun, hills, a lake and a house.
std::vector<uint8_t> LANDSCAPE() {
  TESTPICTURES::PLANES P;
  for (int Y = 0; Y < 200; Y++)
    for (int X = 0; X < 320; X++) {
      int C = Y < 30 ? 1 : Y < 70 ? 9 : 11;
      if ((X - 270) * (X - 270) + (Y - 35) * (Y - 35) < 220) C = 14;
      int HILL = 110 + (X - 240) * (X - 240) / 160;
      if (Y > HILL) C = 2;
      if (Y > 120 + (X % 50 < 25 ? X % 25 : 25 - X % 25) / 5) C = Y % 7 == 0 ? 2 : 10;
      if (Y > 165) C = (X + Y) % 9 == 0 ? 11 : 3;
      if (Y > 185) C = 1;
      if (X >= 200 && X < 240 && Y >= 125 && Y < 160) C = (Y - 125) % 8 == 7 ? 7 : 12;
      if (X >= 214 && X < 226 && Y >= 140 && Y < 160) C = 6;
      if (Y >= 105 && Y < 125 && X >= 195 + (125 - Y) && X < 245 - (125 - Y)) C = 4;
      if (X >= 204 && X < 211 && Y >= 130 && Y < 137) C = 15;
      P.SET(X, Y, C);
    }
  return TESTPICTURES::PACK(P.BYTES);
}

void DRAW() {
  std::vector<uint8_t> PICTURE = LANDSCAPE();
  UNPACK(PICTURE.data(), BUFF, int(PICTURE.size()));
  // Four colours keep the landscape readable when the dark hills go black and the low sky white, as
  // the programs adjust the table around their pictures.
  SETTFRCOLOR(2, 0);
  SETTFRCOLOR(11, 3);
  SHOWPAGE(255);
  RESETCGATRANSFER();

  // The panel of the drawing primitives.
  SETCOLOR(0, 0);
  BAR(4, 4, 171, 179);
  SETCOLOR(15, 0);
  RECTANGLE(171, 179, 4, 4);
  SETCOLOR(14, 0);
  PRINT(12, 8, EGA ? "MINIGRX in EGA mode" : "MINIGRX in CGA mode");
  SETCOLOR(7, 0);
  PRINT(12, 20, "Text in 8 x 8 cells");
  SETCOLOR(0, 15);
  PRINT(12, 32, " Lines ");
  PRINT(68, 32, " Bars ");
  PRINT(116, 32, " Icons ");
  XBAR(68, 32, 115, 39); // the menu's highlight

  // The 16 colours as bars, with their numbers.
  for (int C = 0; C < 16; C++) {
    SETCOLOR(C, 0);
    BAR(12 + 9 * C, 48, 19 + 9 * C, 59);
  }
  SETCOLOR(15, 0);
  RECTANGLE(10, 46, 157, 61);
  SETCOLOR(8, 0);
  PRINT(12, 64, "0");
  PRINT(148, 64, "F");

  // A fan of lines and nested rectangles.
  for (int I = 0; I <= 12; I++) {
    SETCOLOR(9 + I % 7, 0);
    LINE(12, 170, 12 + I * 8, 80);
    LINE(12, 170, 108, 170 - I * 7);
  }
  for (int I = 0; I < 5; I++) {
    SETCOLOR(15 - I, 0);
    RECTANGLE(118 + 4 * I, 80 + 4 * I, 164 - 4 * I, 126 - 4 * I);
  }
  SETCOLOR(12, 0);
  BAR(118, 134, 164, 170);
  SETCOLOR(15, 0);
  XBAR(130, 146, 152, 158);

  // Icons land at exact pixels over the picture: one pixel apart in x and in y.
  std::vector<uint8_t> ARROW = ICON(POINTER), SHINE = ICON(STAR);
  for (int I = 0; I < 4; I++) PUTICON(183 + 13 * I, 81 + I, ARROW.data(), int(ARROW.size()));
  PUTICON(289, 21, SHINE.data(), int(SHINE.size()));

  // The house saved as a block and put back further right.
  static uint8_t HOUSE[32002];
  FGETIMAGE(192, 104, 247, 159, HOUSE);
  FPUTIMAGE(256, 120, HOUSE, 0);
  PUTICON(171 + 128, 133, SHINE.data(), int(SHINE.size()));

  SETCOLOR(15, 1);
  CENTER(188, "Press any key");
}

} // namespace DEMO

int main(int argc, char **argv) {
  PC::START(argc, argv, "MINIGRX demo");
  INITGRX(DETECT);
  DEMO::DRAW();
  while (!PC::KEYPRESSED()) {
  }
  PC::READKEY();
  PC::HALT(0);
}
