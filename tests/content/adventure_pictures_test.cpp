// The adventure's pictures and icons on the disk, read back as the program shows them: every room
// has its doors, ways and item places where the exit and item grids put them and says which floor
// it is on, every icon lies inside the area the program saves under it, and the CGA table keeps
// the pictures' edges.
#include "diskfiles.h"
#include "testscreen.h"
#include "tools/pictureview.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using BYTES = std::vector<uint8_t>;

BYTES READDISK(const std::string &NAME) {
  std::string file = DISKFILES::READFILE(std::string(QB_DISK_DIR) + "/" + NAME);
  return BYTES(file.begin(), file.end());
}

std::string PAKNAME(int PICTURE) {
  return std::string("RUX") + char('0' + PICTURE / 10) + char('0' + PICTURE % 10) + ".PAK";
}

// A picture's colour numbers, decoded by the programs' decoder.
struct PIC {
  std::vector<uint8_t> C;
  int AT(int X, int Y) const { return C[size_t(Y) * 320 + X]; }
  // How many pixels of the rectangle (inclusive) have colour COLOUR.
  int COUNT(int X1, int Y1, int X2, int Y2, int COLOUR) const {
    int n = 0;
    for (int y = Y1; y <= Y2; y++)
      for (int x = X1; x <= X2; x++) n += AT(x, y) == COLOUR;
    return n;
  }
  static int AREA(int X1, int Y1, int X2, int Y2) { return (X2 - X1 + 1) * (Y2 - Y1 + 1); }
};

PIC LOADPICTURE(const std::string &NAME) {
  BYTES pak = READDISK(NAME);
  EXPECT_LE(pak.size(), 32000u) << NAME << ": the load buffer holds 32000 bytes";
  int used = 0;
  PIC p{PICTUREVIEW::DECODEPICTURE(pak, &used)};
  EXPECT_EQ(used, int(pak.size())) << NAME << ": its 800 records end before the file does";
  return p;
}

// The store's rooms by picture number: the exit bits of the room that shows the picture, the item
// lying there at the start, the robot guarding it, the version whose computer stands there.
struct ROOM {
  int PICTURE, GY, GX, EXITS, ITEM, ROBOT, COMPUTER; // COMPUTER: version, -1 for none
};
constexpr ROOM ROOMS[] = {
    {3, 1, 1, 2, 0, 0, -1},   {13, 1, 2, 7, 0, 0, -1},  {18, 1, 3, 1, 0, 0, -1},
    {23, 2, 1, 4, 1, 0, -1},  {8, 2, 2, 10, 2, 0, -1},  {20, 2, 3, 3, 0, 0, -1},
    {4, 2, 4, 5, 0, 0, 3},    {21, 3, 1, 10, 0, 1, -1}, {16, 3, 2, 7, 0, 0, -1},
    {11, 3, 3, 3, 0, 0, -1},  {6, 3, 4, 11, 0, 0, -1},  {22, 3, 5, 1, 5, 0, -1},
    {7, 4, 2, 10, 0, 0, -1},  {17, 4, 3, 7, 0, 0, -1},  {19, 4, 4, 7, 6, 0, -1},
    {1, 4, 5, 1, 0, 2, 1},    {15, 5, 3, 10, 0, 3, -1}, {12, 5, 4, 15, 0, 0, 2},
    {10, 5, 5, 1, 3, 0, -1},  {24, 6, 2, 2, 0, 0, 0},   {5, 6, 3, 3, 0, 4, -1},
    {25, 6, 4, 15, 4, 0, -1}, {14, 6, 5, 1, 0, 5, -1},  {2, 7, 3, 2, 0, 6, -1},
    {9, 7, 4, 9, 0, 0, -1},
};
constexpr int TRAPPICTURE = 7; // room 4,2

// The item's icon position and the bar the program fills black once it is taken, by item.
struct ITEMPLACE {
  int X, Y, X1, Y1, X2, Y2, CAPACITY;
};
constexpr ITEMPLACE ITEMS[7] = {{},
                                {232, 74, 232, 73, 259, 81, 59},
                                {188, 35, 188, 34, 208, 55, 91},
                                {192, 34, 192, 33, 215, 51, 111},
                                {256, 35, 256, 34, 284, 55, 171},
                                {80, 59, 80, 58, 116, 81, 223},
                                {4, 71, 4, 69, 32, 81, 83}};
constexpr int COMPUTERX[4] = {64, 236, 221, 221};
constexpr int COMPUTERY = 32;

constexpr int FLOOR = 82; // the man's feet are on row 81

TEST(AdventurePictures, DoorsStandAtTheEdgesTheExitGridOpens) {
  for (const ROOM &r : ROOMS) {
    PIC p = LOADPICTURE(PAKNAME(r.PICTURE));
    for (int side = 0; side < 2; side++) {
      // A doorway as tall as the man, standing on the floor at the very edge of the room.
      int x1 = side == 0 ? 3 : 306, x2 = x1 + 10;
      int dark = p.COUNT(x1, 48, x2, FLOOR - 1, 0), all = PIC::AREA(x1, 48, x2, FLOOR - 1);
      bool door = r.EXITS & (side == 0 ? 1 : 2);
      SCOPED_TRACE(PAKNAME(r.PICTURE) + (side == 0 ? " left" : " right"));
      if (door) {
        EXPECT_EQ(dark, all) << "the doorway is not open";
        // its frame on the wall side, and the wall above it
        int frame = side == 0 ? x2 + 2 : x1 - 2;
        EXPECT_LT(p.COUNT(frame, 48, frame, 64, 0), 4) << "no door frame";
        EXPECT_LT(p.COUNT(x1, 42, x2, 42, 0), 4) << "no wall above the door";
      } else {
        EXPECT_LT(dark, all / 3) << "a doorway where the room has no door";
      }
    }
  }
}

TEST(AdventurePictures, WaysDownAndUpAreWhereTheManTakesThem) {
  for (const ROOM &r : ROOMS) {
    PIC p = LOADPICTURE(PAKNAME(r.PICTURE));
    SCOPED_TRACE(PAKNAME(r.PICTURE));
    // Going down, the man walks from x 168 down to the left to x 132 (his body 24 pixels wide)
    // while his feet drop from row 81 to row 99: the floor there is an open stairwell with steps.
    int well = p.COUNT(132, FLOOR, 191, FLOOR + 8, 0), all = PIC::AREA(132, FLOOR, 191, FLOOR + 8);
    if (r.EXITS & 4) {
      EXPECT_GT(well, all * 2 / 3) << "no stairwell in the floor";
      EXPECT_GT(all - well, 20) << "no steps in the stairwell";
      EXPECT_LT(p.COUNT(132, FLOOR + 9, 191, 98, 0), PIC::AREA(132, FLOOR + 9, 191, 98))
          << "the stairs stop at the floor";
    } else if (r.PICTURE != TRAPPICTURE) {
      EXPECT_LT(well, all / 10) << "a hole in the floor where there is no way down";
    }
    // Climbing, he goes 5 pixels right and 3 up a step from x 60, feet on the floor, until his
    // head reaches row 3: there is a tread under his feet all the way, up through the ceiling.
    bool open = p.COUNT(178, 0, 205, 3, 0) == PIC::AREA(178, 0, 205, 3);
    if (r.EXITS & 8) {
      EXPECT_TRUE(open) << "the stairs do not lead through the ceiling";
      for (int mx = 65, my = 47; my >= 5; mx += 5, my -= 3) {
        int x = mx + 12, feet = my + 32, tread = 0;
        for (int y = feet - 1; y <= feet + 2; y++) tread += p.AT(x, y) == 7 || p.AT(x + 2, y) == 7;
        EXPECT_GT(tread, 0) << "no tread under his feet at " << mx << "," << my;
      }
    } else {
      EXPECT_FALSE(open) << "an opening in the ceiling where there is no way up";
    }
  }
}

TEST(AdventurePictures, EveryRoomSaysItsFloorAndWhereTheWayDownIs) {
  // The floors are counted from the ground: floor row GY 7 is floor 1, the top row floor 7. The
  // sign stands in the top right corner; a way down has its sign over it, under the stairs where
  // the room has a way up too.
  for (const ROOM &r : ROOMS) {
    PIC p = LOADPICTURE(PAKNAME(r.PICTURE));
    SCOPED_TRACE(PAKNAME(r.PICTURE));
    EXPECT_EQ(TESTSCREEN::TEXTAT(p.C, 248, 12, 7, 15, 0), "FLOOR " + std::to_string(8 - r.GY));
    if (r.EXITS & 4) {
      EXPECT_EQ(TESTSCREEN::TEXTAT(p.C, r.EXITS & 8 ? 154 : 140, 50, 4, 15), "DOWN");
    }
  }
}

TEST(AdventurePictures, TheTrapRoomShowsItsTrapDoor) {
  // The man falls when his left edge reaches x 104..184: his body covers 104..207 of the floor.
  PIC p = LOADPICTURE(PAKNAME(TRAPPICTURE));
  int floor = p.AT(60, FLOOR + 1);
  EXPECT_EQ(p.COUNT(104, FLOOR, 207, FLOOR + 8, floor), 0) << "plain floor over the trap";
  EXPECT_EQ(p.COUNT(104, FLOOR, 104, FLOOR + 8, 0), 9) << "the trap door's left edge";
  EXPECT_EQ(p.COUNT(207, FLOOR, 207, FLOOR + 8, 0), 9) << "the trap door's right edge";
  EXPECT_GT(p.COUNT(60, FLOOR, 100, FLOOR + 8, floor), 200) << "the floor beside it";
}

TEST(AdventurePictures, ItemsLieInPlacesThatTheirBarsEmpty) {
  for (const ROOM &r : ROOMS) {
    if (!r.ITEM) continue;
    const ITEMPLACE &it = ITEMS[r.ITEM];
    PIC p = LOADPICTURE(PAKNAME(r.PICTURE));
    SCOPED_TRACE(PAKNAME(r.PICTURE) + " item " + std::to_string(r.ITEM));
    // The place is dark, so taking the item (a black bar) leaves an empty place, not a hole.
    EXPECT_EQ(p.COUNT(it.X1, it.Y1, it.X2, it.Y2, 0), PIC::AREA(it.X1, it.Y1, it.X2, it.Y2));
    // Something to stand on right under it: a shelf, a table or the floor.
    int lit = 0;
    for (int x = it.X1; x <= it.X2; x++) lit += p.AT(x, it.Y2 + 1) != 0 || p.AT(x, it.Y2 + 2) != 0;
    EXPECT_EQ(lit, it.X2 - it.X1 + 1) << "nothing under the item";
  }
}

TEST(AdventurePictures, TheComputerHasAClearDeskInItsRooms) {
  for (const ROOM &r : ROOMS) {
    if (r.COMPUTER < 0) continue;
    PIC p = LOADPICTURE(PAKNAME(r.PICTURE));
    int x = COMPUTERX[r.COMPUTER], back = p.AT(x, COMPUTERY);
    SCOPED_TRACE(PAKNAME(r.PICTURE));
    // Nothing behind the icon's 40 x 25 pixels, and a desk top right under them.
    EXPECT_EQ(p.COUNT(x, COMPUTERY, x + 39, COMPUTERY + 24, back), 40 * 25);
    int top = 0;
    for (int cx = x; cx < x + 40; cx++) top += p.AT(cx, COMPUTERY + 26) != back;
    EXPECT_EQ(top, 40) << "no desk under the computer";
  }
}

TEST(AdventurePictures, TextRowsStayBlack) {
  // Room texts are printed from row 92 (100 under a way down) without always clearing first;
  // the title's credits and prompt from row 168.
  for (const ROOM &r : ROOMS) {
    PIC p = LOADPICTURE(PAKNAME(r.PICTURE));
    int from = r.EXITS & 4 ? 99 : 91;
    EXPECT_EQ(p.COUNT(0, from, 319, 199, 0), PIC::AREA(0, from, 319, 199)) << PAKNAME(r.PICTURE);
    if (r.EXITS & 4) { // under the floor only the stairwell
      EXPECT_EQ(p.COUNT(0, 91, 111, 98, 0) + p.COUNT(208, 91, 319, 98, 0), 2 * 112 * 8)
          << PAKNAME(r.PICTURE);
    }
  }
  PIC title = LOADPICTURE("RUX00.PAK");
  EXPECT_EQ(title.COUNT(0, 160, 319, 199, 0), PIC::AREA(0, 160, 319, 199)) << "RUX00.PAK";
  EXPECT_GT(PIC::AREA(0, 0, 319, 159) - title.COUNT(0, 0, 319, 159, 0), 10000) << "RUX00.PAK";
}

TEST(AdventurePictures, TheCgaTableLosesFewEdges) {
  // A room is converted for CGA in its top 100 rows, the title whole.
  for (int n = 0; n <= 25; n++) {
    PIC p = LOADPICTURE(PAKNAME(n));
    PICTUREVIEW::EDGECOUNT e =
        DISKFILES::CGAEDGES(p.C, DISKFILES::ADVENTURECGA(PAKNAME(n)), n == 0 ? 200 : 100);
    EXPECT_GT(e.EDGES, 3000) << PAKNAME(n) << " is nearly empty";
    EXPECT_LE(e.SHARE(), DISKFILES::MAXCGAEDGELOSS)
        << PAKNAME(n) << " loses " << e.LOST << " of " << e.EDGES << " colour edges on CGA";
  }
}

// One icon of an icon file: its width in bytes, its height and its two masks.
struct ICON {
  int W = 0, H = 0;
  BYTES BLACK, WHITE;
  bool SET(int X, int Y) const {
    size_t i = size_t(Y) * W + X / 8;
    return (BLACK[i] | WHITE[i]) & (0x80 >> (X % 8));
  }
  int LOWESTROW() const {
    for (int y = H - 1; y >= 0; y--)
      for (int x = 0; x < 8 * W; x++)
        if (SET(x, y)) return y;
    return -1;
  }
};

ICON READICON(const BYTES &F, size_t AT, const std::string &NAME) {
  ICON ic;
  EXPECT_GE(F.size(), AT + 2) << NAME;
  if (F.size() < AT + 2) return ic;
  ic.W = F[AT], ic.H = F[AT + 1];
  size_t n = size_t(ic.W) * ic.H;
  EXPECT_GE(F.size(), AT + 2 + 2 * n) << NAME << " is cut short";
  if (F.size() < AT + 2 + 2 * n) return ICON{};
  ic.BLACK.assign(F.begin() + long(AT + 2), F.begin() + long(AT + 2 + n));
  ic.WHITE.assign(F.begin() + long(AT + 2 + n), F.begin() + long(AT + 2 + 2 * n));
  return ic;
}

// Every painted pixel of the icon drawn at (X, Y) lies inside the rectangle (inclusive).
void EXPECTINSIDE(const ICON &IC, int X, int Y, int X1, int Y1, int X2, int Y2,
                  const std::string &NAME) {
  int outside = 0, painted = 0;
  for (int y = 0; y < IC.H; y++)
    for (int x = 0; x < 8 * IC.W; x++)
      if (IC.SET(x, y)) {
        painted++;
        int sx = X + x, sy = Y + y;
        outside += sx < X1 || sx > X2 || sy < Y1 || sy > Y2;
      }
  EXPECT_GT(painted, 0) << NAME << " is empty";
  EXPECT_EQ(outside, 0) << NAME << " paints outside " << X1 << "," << Y1 << "-" << X2 << "," << Y2;
}

TEST(AdventureIcons, TheMansFramesFitTheAreaSavedUnderHim) {
  BYTES f = READDISK("Man.Icn");
  ASSERT_EQ(f.size(), 3200u) << "16 frames of 200 bytes, read as 25 records";
  for (int k = 0; k < 16; k++) {
    ICON ic = READICON(f, 200 * size_t(k), "Man.Icn frame " + std::to_string(k));
    EXPECT_LE(2 + 2 * ic.W * ic.H, 200) << "frame " << k;
    // Drawn at (MX, MY), put back from the copy of (MX - 8, MY) - (MX + 31, MY + 31).
    EXPECTINSIDE(ic, 8, 0, 0, 0, 39, 31, "Man.Icn frame " + std::to_string(k));
    bool jumping = k >= 5 && k <= 10;
    if (!jumping) {
      EXPECT_EQ(ic.LOWESTROW(), 31) << "frame " << k << " does not stand on the floor";
    }
  }
}

TEST(AdventureIcons, ThingsLieInsideTheirBars) {
  for (int i = 1; i <= 6; i++) {
    std::string name = "Thing" + std::to_string(i) + ".Icn";
    BYTES f = READDISK(name);
    const ITEMPLACE &it = ITEMS[i];
    EXPECT_LE(f.size(), size_t(it.CAPACITY)) << name << " does not fit its buffer";
    ICON ic = READICON(f, 0, name);
    EXPECT_EQ(f.size(), size_t(2 + 2 * ic.W * ic.H)) << name;
    EXPECTINSIDE(ic, it.X, it.Y, it.X1, it.Y1, it.X2, it.Y2, name);
  }
}

TEST(AdventureIcons, TheComputerAndTheRobotsFitTheirPlaces) {
  BYTES f = READDISK("Comp.Icn");
  EXPECT_LE(f.size(), 253u);
  ICON comp = READICON(f, 0, "Comp.Icn");
  // The desk's clear area in each computer room is checked with the pictures.
  for (int x : COMPUTERX)
    EXPECTINSIDE(comp, x, COMPUTERY, x, COMPUTERY, x + 39, COMPUTERY + 24, "Comp");
  for (int r = 1; r <= 6; r++) {
    std::string name = "Robot" + std::to_string(r) + ".Icn";
    BYTES rf = READDISK(name);
    EXPECT_LE(rf.size(), 512u) << name;
    ICON ic = READICON(rf, 0, name);
    // Centred on x 160 with its lowest row on row 80, inside the area saved to erase it.
    EXPECTINSIDE(ic, 160 - 4 * ic.W, 81 - ic.H, 120, 38, 199, 81, name);
    EXPECT_EQ(ic.LOWESTROW(), ic.H - 1) << name << " does not stand on the floor";
  }
}

} // namespace
