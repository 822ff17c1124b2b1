// A sheet the printer's file refuses part way (a full disk): the printer message comes at the
// sheet's form feed, the part written is cut off again, and ENTER sends the whole sheet again, so
// the printout holds every sheet once, whole. The printer file is limited in size to stand for
// the full disk.
#include "kivtest.h"

#include "harness.h"

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using namespace KIVTEST;

class KivPrinting : public KIVFIXTURE {
protected:
  void TearDown() override { LIMIT(RLIM_INFINITY); }
  // The largest file the process may write; a write past it fails instead of raising a signal.
  static void LIMIT(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit l;
    getrlimit(RLIMIT_FSIZE, &l);
    l.rlim_cur = bytes == RLIM_INFINITY ? l.rlim_max : bytes;
    setrlimit(RLIMIT_FSIZE, &l);
  }
  static std::string PRINTED() { return HARNESS::READFILE("LPT1.PRN"); }
  // Entry PAGE of FNAME as it prints, ended by its form feed.
  static std::string SHEET(const char *fname, int page) {
    PC::HOST::PRINTERJOB.clear();
    KIV::DOPRINTPAGE(fname, page);
    std::string sheet = PC::HOST::PRINTERJOB + "\f";
    PC::HOST::PRINTERJOB.clear();
    return sheet;
  }
  // The first two entries found.
  static void FINDFIRSTTWO() {
    KIV::ZEROCOMBSTR(8);
    KIV::COMBSTR[8][1] = 1;
    KIV::COMBSTR[8][2] = 1;
  }
};

TEST_F(KivPrinting, ASheetTheFileRefusesPartWayIsCutOffAndSentAgainWhole) {
  const std::string first = SHEET("KIVPast1.TXT", 1), second = SHEET("KIVPast1.TXT", 2);
  ASSERT_GT(first.size(), 200u);
  FINDFIRSTTWO();
  LIMIT(first.size() / 2);
  // The printer is mended once the message is on the screen, before ENTER answers it; what the
  // file held then is kept.
  static bool mended;
  static std::string atmessage;
  mended = false;
  FEED(SNAP() + FEEDHOST::WAIT(10) + KEYS(HK_ENTER), [](double) {
    if (!mended && !SNAPS().empty()) atmessage = PRINTED(), LIMIT(RLIM_INFINITY), mended = true;
  });
  ASSERT_TRUE(RUNS([] { KIV::PRINTENTRIES(true); }));
  ASSERT_EQ(SNAPS().size(), 1u);
  EXPECT_TRUE(CENTRED(SNAPS()[0], 72, "Please Make sure your printer is", 0));
  EXPECT_EQ(atmessage, "");
  EXPECT_EQ(PRINTED(), first + second);
}

TEST_F(KivPrinting, EscapeAtARefusedSheetStopsThePrintingWithTheSheetsBeforeIt) {
  const std::string first = SHEET("KIVPast1.TXT", 1), second = SHEET("KIVPast1.TXT", 2);
  FINDFIRSTTWO();
  LIMIT(first.size() + second.size() / 2);
  FEED(KEYS(HK_ESC));
  ASSERT_TRUE(RUNS([] { KIV::PRINTENTRIES(true); }));
  LIMIT(RLIM_INFINITY);
  EXPECT_EQ(PRINTED(), first);
  EXPECT_EQ(KIV::KEY, KIV::KESC);
}

} // namespace
