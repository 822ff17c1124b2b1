// The system icon files of the disk: each fits the buffer the unit reads it into, and the two
// pointers have their working point at the top-left corner, where the programs test it.
#include "suitetest.h"

#include <gtest/gtest.h>

using namespace SUITETEST;

namespace {

std::vector<uint8_t> ICONFILE(const std::string &name) {
  return READBYTES(std::string(QB_DISK_DIR) + "/" + name + ".Icn");
}

bool SET(const std::vector<uint8_t> &icon, int x, int y) {
  int w = icon[0], h = icon[1];
  size_t at = size_t(2 + y * w + x / 8);
  uint8_t bit = uint8_t(0x80 >> (x % 8));
  return (icon[at] & bit) || (icon[at + size_t(w * h)] & bit);
}

} // namespace

TEST(IconFiles, EachFitsItsBuffer) {
  struct {
    const char *NAME;
    size_t CAPACITY;
  } icons[] = {{"SmlDisk", 87}, {"LgeDisk", 99},  {"SmlSwap", 263}, {"LgeSwap", 315},
               {"SmlWP", 131},  {"Question", 99}, {"Hand", 81},     {"MaGlass", 123},
               {"HDU", 115},    {"Check", 87}};
  for (auto &i : icons) {
    std::vector<uint8_t> icon = ICONFILE(i.NAME);
    ASSERT_GE(icon.size(), 2u) << i.NAME;
    size_t w = icon[0], h = icon[1];
    EXPECT_GT(w * h, 0u) << i.NAME;
    EXPECT_EQ(icon.size(), 2 + 2 * w * h) << i.NAME;
    EXPECT_LE(icon.size(), i.CAPACITY) << i.NAME;
  }
}

// The Guide tests the Hand's top-left pixel against its zones, the mystery the glass's: the
// fingertip and the lens must be there, not somewhere inside the picture.
TEST(IconFiles, PointersWorkAtTheirTopLeftCorner) {
  for (const char *name : {"Hand", "MaGlass"}) {
    std::vector<uint8_t> icon = ICONFILE(name);
    ASSERT_GE(icon.size(), 2u) << name;
    int w = 8 * icon[0], h = icon[1];
    bool top = false, left = false;
    for (int x = 0; x < w; x++)
      if (SET(icon, x, 0)) {
        top = true;
        EXPECT_LT(x, w / 2) << name << ": the top row reaches across";
      }
    for (int y = 0; y < h; y++)
      if (SET(icon, 0, y)) {
        left = true;
        EXPECT_LT(y, h * 3 / 4) << name << ": the left column reaches down";
      }
    EXPECT_TRUE(top && left) << name;
  }
}

// A pointer is drawn over a saved rectangle and taken away by putting it back: the Hand's 32 x 15
// (drawn one row lower with the mouse) and the choosers' erasing bar 22 pixels wide and 15 high
// from its top-left corner; the glass's 40 x 17, likewise one row lower with the mouse. A pixel
// outside would stay behind on the screen as the pointer moves.
TEST(IconFiles, PointersStayInsideTheAreasSavedUnderThem) {
  struct {
    const char *NAME;
    int WIDTH, HEIGHT; // the room for set pixels from the icon's top-left corner
  } pointers[] = {{.NAME = "Hand", .WIDTH = 22, .HEIGHT = 14},
                  {.NAME = "MaGlass", .WIDTH = 40, .HEIGHT = 16}};
  for (auto &p : pointers) {
    std::vector<uint8_t> icon = ICONFILE(p.NAME);
    ASSERT_GE(icon.size(), 2u) << p.NAME;
    int w = 8 * icon[0], h = icon[1];
    ASSERT_EQ(icon.size(), size_t(2 + 2 * icon[0] * h)) << p.NAME;
    for (int y = 0; y < h; y++)
      for (int x = 0; x < w; x++) {
        if (!SET(icon, x, y)) continue;
        EXPECT_TRUE(x < p.WIDTH && y < p.HEIGHT) << p.NAME << " pixel (" << x << ", " << y << ")";
      }
  }
}
