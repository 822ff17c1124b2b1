// A form feed the printer refuses: it brings the printer message like any line, ENTER sends it
// again, and the next entry starts on a sheet of its own. The printer file is limited in size so
// that it takes the first entry whole and refuses the byte after it.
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
};

TEST_F(KivPrinting, ARefusedFormFeedIsCheckedAndSentAgain) {
  KIV::DOPRINTPAGE("KIVPast1.TXT", 1);
  const std::string first = PRINTED();
  unlink("LPT1.PRN");
  KIV::DOPRINTPAGE("KIVPast1.TXT", 2);
  const std::string second = PRINTED();
  unlink("LPT1.PRN");
  ASSERT_GT(first.size(), 200u);

  KIV::ZEROCOMBSTR(8);
  KIV::COMBSTR[8][1] = 1;
  KIV::COMBSTR[8][2] = 1;
  LIMIT(first.size());
  // The printer is mended once the message is on the screen, before ENTER answers it.
  static bool mended;
  mended = false;
  FEED(SNAP() + FEEDHOST::WAIT(10) + KEYS(HK_ENTER), [](double) {
    if (!mended && !SNAPS().empty()) LIMIT(RLIM_INFINITY), mended = true;
  });
  ASSERT_TRUE(RUNS([] { KIV::PRINTENTRIES(true); }));
  ASSERT_EQ(SNAPS().size(), 1u);
  EXPECT_TRUE(CENTRED(SNAPS()[0], 72, "Please Make sure your printer is", 0));
  EXPECT_EQ(PRINTED(), first + "\f" + second + "\f");
}

TEST_F(KivPrinting, EscapeAtARefusedFormFeedStopsThePrinting) {
  KIV::DOPRINTPAGE("KIVPast1.TXT", 1);
  const std::string first = PRINTED();
  unlink("LPT1.PRN");
  KIV::ZEROCOMBSTR(8);
  KIV::COMBSTR[8][1] = 1;
  KIV::COMBSTR[8][2] = 1;
  LIMIT(first.size());
  FEED(KEYS(HK_ESC));
  ASSERT_TRUE(RUNS([] { KIV::PRINTENTRIES(true); }));
  LIMIT(RLIM_INFINITY);
  EXPECT_EQ(PRINTED(), first);
  EXPECT_EQ(KIV::KEY, KIV::KESC);
}

} // namespace
