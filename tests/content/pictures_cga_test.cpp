// Every 16-colour picture of the disk through the CGA table of the program that shows it: a
// four-colour display shows each of the 16 colours in one of four, and where two neighbouring
// colours of a picture fall into the same one the edge between them is gone. A picture may lose
// only a small share of its colour edges that way, or its shapes melt into what surrounds them.
#include "diskfiles.h"
#include "graphics/minigrx.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

// A picture as its program shows it on CGA: the table it converts through and the rows it
// converts (the adventure's rooms only their top half; the database's scene lies under its text
// and base bar from row 154).
struct SHOWN {
  std::string DOSNAME;
  std::vector<int> TABLE;
  int ROWS;
};
void PrintTo(const SHOWN &S, std::ostream *OUT) {
  *OUT << S.DOSNAME;
}

std::vector<SHOWN> DISKPICTURES() {
  std::vector<SHOWN> all = {
      {"QBTitle.Pak", DISKFILES::CGATABLE(), 200},   {"QBGuide.Pak", DISKFILES::CGATABLE(), 200},
      {"QBHelp.Pak", DISKFILES::CGATABLE(), 200},    {"KIVScene.PAK", DISKFILES::STATESCGA(), 154},
      {"VSTitle.Pak", DISKFILES::MYSTERYCGA(), 200}, {"VSScene.Pak", DISKFILES::MYSTERYCGA(), 200}};
  for (int n = 0; n <= 25; n++) {
    std::string name = std::string("RUX") + char('0' + n / 10) + char('0' + n % 10) + ".PAK";
    all.push_back({name, DISKFILES::ADVENTURECGA(name), n == 0 ? 200 : 100});
  }
  return all;
}

std::string UPPER(std::string S) {
  for (char &c : S) c = char(std::toupper(static_cast<unsigned char>(c)));
  return S;
}

class DiskPicture : public testing::TestWithParam<SHOWN> {};

TEST_P(DiskPicture, KeepsItsColourEdgesThroughItsProgramsCgaTable) {
  const SHOWN &s = GetParam();
  PICTUREVIEW::EDGECOUNT e =
      DISKFILES::CGAEDGES(DISKFILES::DISKPICTURE(s.DOSNAME), s.TABLE, s.ROWS);
  EXPECT_GT(e.EDGES, 1000) << s.DOSNAME << " is nearly empty";
  EXPECT_LE(e.SHARE(), DISKFILES::MAXCGAEDGELOSS)
      << s.DOSNAME << " loses " << e.LOST << " of " << e.EDGES << " colour edges on CGA";
  std::printf("%s: %d of %d colour edges lost on CGA (%.1f%%)\n", s.DOSNAME.c_str(), e.LOST,
              e.EDGES, 100 * e.SHARE());
}

INSTANTIATE_TEST_SUITE_P(Disk, DiskPicture, testing::ValuesIn(DISKPICTURES()),
                         [](const testing::TestParamInfo<SHOWN> &info) {
                           std::string name = info.param.DOSNAME;
                           return name.substr(0, name.find('.'));
                         });

// A picture added to the disk is held to the same limit: it must be listed above with its table.
TEST(DiskPictures, EveryPackedPictureOfTheDiskIsChecked) {
  std::set<std::string> listed;
  for (const SHOWN &s : DISKPICTURES()) listed.insert(UPPER(s.DOSNAME));
  int seen = 0;
  for (const auto &f : std::filesystem::directory_iterator(QB_DISK_DIR)) {
    std::string name = UPPER(f.path().filename().string());
    if (name.size() < 4 || name.substr(name.size() - 4) != ".PAK") continue;
    if (name == "MKI.PAK") continue; // the focus puzzle's one-bit pictures, drawn in two colours
    seen++;
    EXPECT_TRUE(listed.count(name)) << name << " has no CGA table in this check";
  }
  EXPECT_EQ(seen, int(listed.size())) << "a listed picture is missing from the disk";
}

// The tables above start from the graphics library's default one.
TEST(DiskPictures, TablesStartFromTheGraphicsLibrarysDefault) {
  std::vector<int> cc(MINIGRX::CC, MINIGRX::CC + 16);
  EXPECT_EQ(DISKFILES::CGATABLE(), cc);
}

} // namespace
