// The focus puzzle played headless from the disk: every screen a pupil meets, the scores, the
// mosaics against the disk's own pictures, and missing or short data files.
#include "focus/mk.h"
#include "harness.h"
#include "testscreen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

using TESTSCREEN::ANYBG;
using TESTSCREEN::CENTRED;
using TESTSCREEN::CGA;
using TESTSCREEN::PIXEL;
using TESTSCREEN::TEXTAT;

// Title, then the two welcome pages.
const std::string START = R"(
  key ENTER
  key ENTER
  key ENTER
)";
// The suggested puzzle, which is puzzle 1 at first.
const std::string PICK = "key ENTER\n";
// Answers the question about another puzzle with N, then types Y over the N that the quit question
// offers. A script must therefore stand at the question about another puzzle when this is
// appended. Runs that get through it are expected to exit with 0.
const std::string QUIT = R"(
  key N
  key ENTER
  key Y
  key ENTER
)";

using GAME = HARNESS::RUN;

// Plays a script against the disk as it is. Scripts that leave the game waiting for a key expect
// exit code 124, and those that answer the quit question with Y expect 0, so the code also tells
// whether the keys led where the test meant them to.
GAME PLAY(const std::string &script) {
  return HARNESS::RUNPROGRAM("mk", script);
}

// Reads the five character cells of the score, black on the screen. The number is right-aligned
// and the padding is kept, so seven points compare as four blanks and a 7.
std::string SCORE(const std::vector<uint8_t> &snap) {
  return TEXTAT(snap, 248, 150, 5, 0);
}

// The pictures as the disk holds them, unpacked as the program unpacks them.
const std::vector<uint8_t> &STORE() {
  // Built on the first call and then shared by the tests that compare against it, which get a
  // reference to the one copy.
  static std::vector<uint8_t> store = [] {
    std::string file = HARNESS::READFILE(std::string(QB_DISK_DIR) + "/MKI.Pak");
    // The min only lets the file shrink. A plain resize to 16384 would pad a shorter file with
    // zero bytes, and the decoder would read those as data.
    file.resize(std::min(file.size(), size_t(16384)));
    std::vector<uint8_t> s(MK::PICSTORESIZE);
    MK::UNPACKPICS(reinterpret_cast<const uint8_t *>(file.data()), int(file.size()), s.data());
    return s;
  }();
  return store;
}

// The first pixel of the picture area that differs from picture P point-sampled at level L, or ""
// when the mosaic is exact.
std::string MOSAICFAULT(const std::vector<uint8_t> &snap, const std::vector<uint8_t> &store, int P,
                        int L) {
  // Block width and height by level: level 0 is the picture itself with blocks of 1 x 1, level 6
  // has blocks of 8 x 7. All of them divide 152 x 112 evenly, so no block is cut at the right or
  // bottom edge.
  static const int BW[7] = {1, 2, 2, 4, 4, 8, 8}, BH[7] = {1, 1, 2, 2, 4, 4, 7};
  // An absent snapshot counts as a fault of its own, before a pixel of it is read.
  if (snap.empty()) return "no snapshot";
  for (int y = 0; y < 112; y++)
    for (int x = 0; x < 152; x++) {
      // Integer division rounds down to the top-left pixel of the block. At level 6, x = 13 and y
      // = 20 give sx = 8 and sy = 14.
      int sx = x / BW[L] * BW[L], sy = y / BH[L] * BH[L];
      // Pictures start 2150 bytes apart, with 19 bytes to a row of 152 pixels and the leftmost
      // pixel in the top bit. For the sample 8, 14 of picture 0 that is byte 14 * 19 + 1 = 267,
      // bit 7.
      bool bit = store[size_t(P * 2150 + sy * 19 + sx / 8)] >> (7 - sx % 8) & 1;
      // The picture's top-left corner is at 44, 44 on the screen. A set bit is white (3), a clear
      // one black (0). The message counts pictures from 1 as the player does, while P counts from
      // 0.
      if (PIXEL(snap, 44 + x, 44 + y) != (bit ? 3 : 0))
        return "picture " + std::to_string(P + 1) + " level " + std::to_string(L) + " at " +
               std::to_string(x) + "," + std::to_string(y);
    }
  return "";
}

// The row of the gauge arrow's shaft: the row whose shaft pixels at x 256-267 are black.
int ARROWROW(const std::vector<uint8_t> &snap) {
  // Stays -1 when no shaft is found, which matches no level.
  int row = -1;
  // The shaft is three rows thick, so only its middle row has black both above and below. Column
  // 256 lies left of the arrow's head, which would otherwise add more such rows. The result is 56
  // + 8 * level, from 56 for the sharp picture to 104 for the coarsest.
  for (int y = 52; y <= 108; y++)
    if (PIXEL(snap, 256, y) == 0 && PIXEL(snap, 256, y - 1) == 0 && PIXEL(snap, 256, y + 1) == 0)
      row = y;
  return row;
}

TEST(MkGame, OpensWithTheTitleAndTwoWelcomePages) {
  GAME g = PLAY(R"(
    snap first
    key A
    key ESC
    snap title
    key ENTER
    snap page1
    key ENTER
    snap page2
    key ENTER
    snap pick
  )");
  EXPECT_EQ(g.EXITCODE, 124) << g.STDERR;
  auto title = g.SNAP("title");
  EXPECT_TRUE(CENTRED(title, 192, "Press ENTER to continue.", 3, ANYBG, CGA));
  // Other keys leave the title as it stood from the start.
  EXPECT_EQ(g.SNAP("first"), title);
  auto page1 = g.SNAP("page1");
  EXPECT_TRUE(CENTRED(page1, 0, "GLOBORAMA", 3, ANYBG, CGA));
  EXPECT_EQ(TEXTAT(page1, 44, 44, 10, 3), "Welcome to");
  EXPECT_EQ(TEXTAT(page1, 44, 52, 12, 3), "\"Globorama.\"");
  EXPECT_EQ(TEXTAT(page1, 44, 84, 14, 3), "blurry to you?");
  EXPECT_EQ(TEXTAT(page1, 4, 192, 39, 3), "Press ENTER to continue or ESC to quit.");
  auto page2 = g.SNAP("page2");
  EXPECT_EQ(TEXTAT(page2, 44, 44, 15, 3), "In \"Globorama,\"");
  EXPECT_EQ(TEXTAT(page2, 44, 132, 8, 3), "clearly!");
  auto pick = g.SNAP("pick");
  EXPECT_EQ(TEXTAT(pick, 0, 184, 38, 3), "Type the number of the puzzle you want");
  EXPECT_EQ(TEXTAT(pick, 0, 192, 35, 3), "to solve (1-15).  Then press ENTER.");
  EXPECT_EQ(TEXTAT(pick, 288, 192, 1, 0), "1");
  // The gauge's scale: seven ticks and the bar, black.
  for (int k = 0; k <= 6; k++) EXPECT_EQ(PIXEL(pick, 280, 56 + 8 * k), 0) << k;
  EXPECT_EQ(PIXEL(pick, 289, 80), 0);
}

// ENTER alone turns the quit question down because N is already in the answer box. The page must
// come back pixel for pixel, and the next page must still have its text in colour 3 after the
// question was drawn.
TEST(MkGame, TurningDownTheQuitQuestionOnTheFirstPageLeavesTheSecondWhite) {
  GAME g = PLAY(R"(
    key ENTER
    snap page1
    key ESC
    snap sure
    key ENTER
    snap back
    key ENTER
    snap page2
  )");
  EXPECT_EQ(g.EXITCODE, 124) << g.STDERR;
  EXPECT_EQ(TEXTAT(g.SNAP("sure"), 0, 184, 30, 3), "Are you sure you want to quit?");
  EXPECT_EQ(g.SNAP("back"), g.SNAP("page1"));
  auto page2 = g.SNAP("page2");
  EXPECT_EQ(TEXTAT(page2, 44, 44, 15, 3), "In \"Globorama,\"");
  EXPECT_EQ(TEXTAT(page2, 44, 132, 8, 3), "clearly!");
}

// A right answer earns the level plus one: a puzzle opens at level 6, so answering at once gives
// 7. The N declines to go on focusing and leads to the question about another puzzle.
TEST(MkGame, JapanAtOnceScoresSeven) {
  GAME g = PLAY(START + PICK + R"(
        snap puzzle
        type JAPAN
        key ENTER
        snap right
        key N
        key ENTER
        snap another
      )" + QUIT);
  EXPECT_EQ(g.EXITCODE, 0) << g.STDERR;
  auto puzzle = g.SNAP("puzzle");
  EXPECT_TRUE(CENTRED(puzzle, 0, "In Which Country Can You Find This?", 3, ANYBG, CGA));
  EXPECT_EQ(TEXTAT(puzzle, 0, 168, 36, 3), "Press -> to focus.  Type your answer");
  EXPECT_EQ(ARROWROW(puzzle), 104);
  EXPECT_EQ(MOSAICFAULT(puzzle, STORE(), 0, 6), "");
  auto right = g.SNAP("right");
  EXPECT_EQ(TEXTAT(right, 0, 0, 40, 3), "CONGRATULATIONS!  YOU SOLVED THE PUZZLE!");
  EXPECT_TRUE(CENTRED(right, 16, "Pagodas are found in Japan.", 3, ANYBG, CGA));
  EXPECT_EQ(TEXTAT(right, 0, 168, 36, 3), "Do you want to continue focusing the");
  auto another = g.SNAP("another");
  EXPECT_EQ(SCORE(another), "    7");
  EXPECT_EQ(TEXTAT(another, 0, 184, 36, 3), "Do you want to solve another puzzle?");
}

// Three RIGHTs go from level 6 to 3, worth 4 points. The two ENTERs after the first snapshot
// accept another puzzle and then the suggested number 2. At level 0 there is nothing left to
// focus, so FRANCE leads straight to the next question without an N, and the total is 4 + 1 = 5.
TEST(MkGame, JapanAfterThreeSharpeningsScoresFourAndTheScoreAddsUp) {
  GAME g = PLAY(START + PICK + R"(
    key RIGHT x3
    snap level3
    type JAPAN
    key ENTER
    key N
    key ENTER
    snap first
    key ENTER
    key ENTER
    key RIGHT x6
    type FRANCE
    key ENTER
    snap second
  )" + QUIT);
  EXPECT_EQ(g.EXITCODE, 0) << g.STDERR;
  auto level3 = g.SNAP("level3");
  EXPECT_EQ(ARROWROW(level3), 80);
  EXPECT_EQ(MOSAICFAULT(level3, STORE(), 0, 3), "");
  EXPECT_EQ(SCORE(g.SNAP("first")), "    4");
  // Puzzle 2 came next, answered at the sharp picture: one point more.
  EXPECT_EQ(SCORE(g.SNAP("second")), "    5");
}

// One RIGHT leaves level 5, with the arrow at 56 + 40 = 96. The wrong answer must change neither
// level nor score, so JAPAN then earns 5 + 1 = 6. ESC is pressed on a screen that names only
// ENTER, and the single ENTER after it must bring the puzzle back.
TEST(MkGame, AWrongAnswerBeforeTheSharpPictureCostsNothing) {
  GAME g = PLAY(START + PICK + R"(
        key RIGHT
        type NIPPON
        key ENTER
        snap sorry
        key ESC
        key ENTER
        snap again
        type JAPAN
        key ENTER
        key N
        key ENTER
        snap total
      )" + QUIT);
  EXPECT_EQ(g.EXITCODE, 0) << g.STDERR;
  auto sorry = g.SNAP("sorry");
  EXPECT_TRUE(CENTRED(sorry, 0, "Sorry! That is not correct.", 3, ANYBG, CGA));
  EXPECT_TRUE(CENTRED(sorry, 16, "Focus the picture and try again!", 3, ANYBG, CGA));
  EXPECT_TRUE(CENTRED(sorry, 192, "Press ENTER to continue.", 3, ANYBG, CGA));
  auto again = g.SNAP("again");
  EXPECT_TRUE(CENTRED(again, 0, "In Which Country Can You Find This?", 3, ANYBG, CGA));
  EXPECT_EQ(TEXTAT(again, 0, 168, 36, 3), "Press -> to focus.  Type your answer");
  EXPECT_EQ(ARROWROW(again), 96);
  EXPECT_EQ(SCORE(g.SNAP("total")), "    6");
}

// At level 0 a wrong answer leads to a Y/N question instead of the advice to focus. N names the
// place for no points; ENTER alone accepts the offered Y. Puzzle 2 takes that second way, and its
// one point is added to the 0 from puzzle 1.
TEST(MkGame, AWrongAnswerAtTheSharpPictureAsksForAnotherGuess) {
  GAME g = PLAY(START + PICK + R"(
    key RIGHT x6
    snap sharp
    type NIPPON
    key ENTER
    snap guess
    key N
    key ENTER
    snap place
    key ENTER
    snap total
    key ENTER
    key ENTER
    key RIGHT x6
    type PARIS
    key ENTER
    key ENTER
    type FRANCE
    key ENTER
    snap second
  )" + QUIT);
  EXPECT_EQ(g.EXITCODE, 0) << g.STDERR;
  auto sharp = g.SNAP("sharp");
  EXPECT_EQ(ARROWROW(sharp), 56);
  EXPECT_EQ(MOSAICFAULT(sharp, STORE(), 0, 0), "");
  EXPECT_EQ(TEXTAT(sharp, 0, 176, 36, 3), "Type your answer.  If you don't know");
  auto guess = g.SNAP("guess");
  EXPECT_EQ(TEXTAT(guess, 0, 172, 31, 3), "Do you want to guess again? Y/N");
  EXPECT_EQ(TEXTAT(guess, 264, 172, 1, 0), "Y");
  auto place = g.SNAP("place");
  EXPECT_TRUE(CENTRED(place, 16, "Pagodas are found in Japan.", 3, ANYBG, CGA));
  EXPECT_EQ(TEXTAT(place, 0, 192, 39, 3), "Press ENTER to continue or ESC to quit.");
  EXPECT_EQ(SCORE(g.SNAP("total")), "    0");
  // Yes to another guess, and the second guess right at the sharp picture.
  EXPECT_EQ(SCORE(g.SNAP("second")), "    1");
}

// Six RIGHTs reach level 0, and the seventh gives the puzzle up.
TEST(MkGame, GivingUpNamesThePlaceWithoutPoints) {
  GAME g = PLAY(START + PICK + R"(
    key RIGHT x7
    snap focused
    key ENTER
    snap total
  )" + QUIT);
  EXPECT_EQ(g.EXITCODE, 0) << g.STDERR;
  auto focused = g.SNAP("focused");
  EXPECT_TRUE(CENTRED(focused, 0, "This picture is focused.", 3, ANYBG, CGA));
  EXPECT_TRUE(CENTRED(focused, 16, "Pagodas are found in Japan.", 3, ANYBG, CGA));
  EXPECT_EQ(SCORE(g.SNAP("total")), "    0");
}

TEST(MkGame, HintShowsTheCluesInTheBand) {
  GAME g = PLAY(START + R"(
    type 9
    key ENTER
    type HINT
    key ENTER
    snap hint
  )");
  EXPECT_EQ(g.EXITCODE, 124) << g.STDERR;
  auto hint = g.SNAP("hint");
  EXPECT_EQ(TEXTAT(hint, 0, 8, 31, 3), "Hint:  The Pharaohs built these");
  EXPECT_EQ(TEXTAT(hint, 0, 16, 33, 3), "structures here in ancient times.");
  // These two pixels are the top right and bottom left corners of the band, rows 8 to 23, which is
  // exactly the two text lines. Both must have the background colour 2.
  EXPECT_EQ(PIXEL(hint, 319, 8), 2);
  EXPECT_EQ(PIXEL(hint, 0, 23), 2);
}

// The last comparison covers the whole screen, so the typed HELP must be gone from the command box
// too.
TEST(MkGame, HelpShowsItsPagesAndEscLeavesThemAsTheScreenWas) {
  GAME g = PLAY(START + PICK + R"(
    snap before
    type HELP
    key ENTER
    snap help1
    key ENTER
    snap help2
    key ESC
    snap after
  )");
  EXPECT_EQ(g.EXITCODE, 124) << g.STDERR;
  auto help1 = g.SNAP("help1");
  EXPECT_TRUE(CENTRED(help1, 0, "HELP", 3, ANYBG, CGA));
  EXPECT_EQ(TEXTAT(help1, 44, 44, 19, 3), "Press the -> key to");
  EXPECT_EQ(TEXTAT(help1, 44, 116, 16, 3), "the command box.");
  auto help2 = g.SNAP("help2");
  EXPECT_EQ(TEXTAT(help2, 44, 68, 19, 3), "HINT: Type HINT for");
  EXPECT_EQ(TEXTAT(help2, 44, 132, 5, 3), "time.");
  // ESC leaves the help at once, without the quit question.
  EXPECT_EQ(g.SNAP("after"), g.SNAP("before"));
}

// The question is reached in two ways, by the typed word and by ESC at the puzzle. Only the typed
// Y ends the program; the first time ENTER takes the offered N.
TEST(MkGame, QuitAsksFirstAndEndsTheProgram) {
  GAME g = PLAY(START + PICK + R"(
    type QUIT
    key ENTER
    snap sure
    key ENTER
    snap back
    key ESC
    snap esc
    key Y
    key ENTER
  )");
  EXPECT_EQ(g.EXITCODE, 0) << g.STDERR;
  auto sure = g.SNAP("sure");
  EXPECT_EQ(TEXTAT(sure, 0, 184, 30, 3), "Are you sure you want to quit?");
  EXPECT_EQ(TEXTAT(sure, 256, 183, 1, 0), "N");
  EXPECT_EQ(TEXTAT(g.SNAP("back"), 0, 168, 36, 3), "Press -> to focus.  Type your answer");
  EXPECT_EQ(TEXTAT(g.SNAP("esc"), 0, 184, 30, 3), "Are you sure you want to quit?");
  EXPECT_FALSE(fs::exists(g.DIR + "/final.pgm"));
}

// After the refusal the box holds the suggested 1 again, and typing 3 replaces it. The script
// stops at the question about another puzzle without quitting, hence exit code 124.
TEST(MkGame, SixteenIsRefused) {
  GAME g = PLAY(START + R"(
    type 16
    key ENTER
    snap refused
    type 3
    key ENTER
    type GREAT BRITAIN
    key ENTER
    key N
    key ENTER
    snap total
  )");
  EXPECT_EQ(g.EXITCODE, 124) << g.STDERR;
  auto refused = g.SNAP("refused");
  EXPECT_EQ(TEXTAT(refused, 16, 171, 36, 2), "There are only 15 puzzles to choose.");
  EXPECT_EQ(TEXTAT(refused, 288, 192, 1, 0), "1");
  // Puzzle 3 took the right spelling of its answer.
  EXPECT_EQ(SCORE(g.SNAP("total")), "    7");
}

TEST(MkGame, EveryPuzzleInTurnShowsItsMosaicsAndPlace) {
  std::string script = START;
  for (int p = 0; p < 15; p++) {
    std::string n = std::to_string(p + 1);
    script += "snap pick" + n + "\nkey ENTER\n";
    // Each level is snapped before RIGHT moves on, so the seventh RIGHT is pressed at level 0 and
    // gives up, which brings the place screen.
    for (int L = 6; L >= 0; L--) script += "snap p" + n + "l" + std::to_string(L) + "\nkey RIGHT\n";
    // The first ENTER leaves the place screen, the second accepts another puzzle, and the loop is
    // back at the choice with the next number suggested.
    script += "snap p" + n + "place\nkey ENTER\nkey ENTER\n";
  }
  // Read later as two cells, so that a second digit left over from 15 would show.
  script += "snap pick16\n";
  GAME g = PLAY(script);
  EXPECT_EQ(g.EXITCODE, 124) << g.STDERR;
  for (int p = 0; p < 15; p++) {
    std::string n = std::to_string(p + 1);
    EXPECT_EQ(TEXTAT(g.SNAP("pick" + n), 288, 192, int(n.size()), 0), n);
    for (int L = 6; L >= 0; L--) {
      auto snap = g.SNAP("p" + n + "l" + std::to_string(L));
      EXPECT_EQ(MOSAICFAULT(snap, STORE(), p, L), "");
      // A missing snapshot was already reported by the line above; this keeps it from being read
      // for the arrow.
      if (!snap.empty()) {
        EXPECT_EQ(ARROWROW(snap), 56 + 8 * L) << n << " " << L;
      }
    }
    std::string fact = MK::FACT[p];
    EXPECT_TRUE(CENTRED(g.SNAP("p" + n + "place"), 16, fact, 3, ANYBG, CGA));
  }
  // After puzzle 15 the suggestion is 1 again.
  EXPECT_EQ(TEXTAT(g.SNAP("pick16"), 288, 192, 2, 0), "1 ");
}

TEST(MkGame, AMissingDataFileIsARunTimeError) {
  for (const char *file : {"MKI.Pak", "MKTITLE.CBF", "MKFRAME.CBF", "Default.Fnt"}) {
    // A new disk for each round, so that just one file is missing at a time.
    std::string dir = HARNESS::FRESHDISK("mk-missing");
    fs::remove(dir + "/" + file);
    HARNESS::RUN r = HARNESS::RUNIN(dir, "mk", START + PICK);
    EXPECT_EQ(r.EXITCODE, 2) << file;
    EXPECT_NE(r.STDERR.find("Runtime error 002"), std::string::npos) << file << r.STDERR;
  }
}

TEST(MkGame, AShortPictureFileShowsThePicturesAsFarAsItGoes) {
  std::string dir = HARNESS::FRESHDISK("mk-short");
  std::string pak = HARNESS::READFILE(dir + "/MKI.Pak");
  // Without this a smaller file would be padded by the resize instead of cut.
  ASSERT_GT(pak.size(), 3000u);
  pak.resize(3000);
  // The temporary stream closes at the end of the statement, so the cut file is complete on disk
  // before the program starts.
  std::ofstream(dir + "/MKI.Pak", std::ios::binary) << pak;
  // After the first snapshot RIGHT gives up, and the three ENTERs leave the place, accept another
  // puzzle and take number 2.
  HARNESS::RUN r =
      HARNESS::RUNIN(dir, "mk",
                     START + "key ENTER\nkey RIGHT x6\nsnap one\nkey RIGHT\nkey ENTER\n" +
                         "key ENTER\nkey ENTER\nkey RIGHT x6\nsnap two\n");
  EXPECT_EQ(r.EXITCODE, 124) << r.STDERR;
  std::vector<uint8_t> store(MK::PICSTORESIZE);
  // The expected pictures come from the same decoder and the same 3000 bytes, so this checks what
  // the game does with a short file, not the decoder itself. Rows beyond the data are black in
  // both.
  MK::UNPACKPICS(reinterpret_cast<const uint8_t *>(pak.data()), int(pak.size()), store.data());
  EXPECT_EQ(MOSAICFAULT(HARNESS::READPGM(dir + "/one.pgm"), store, 0, 0), "");
  EXPECT_EQ(MOSAICFAULT(HARNESS::READPGM(dir + "/two.pgm"), store, 1, 0), "");
}

// The file is there but too short to fill the glyphs, so the exit code is 100, a failed read, and
// not the 2 of a missing file.
TEST(MkGame, AFontShorterThanItsGlyphsIsARunTimeError) {
  std::string dir = HARNESS::FRESHDISK("mk-font");
  fs::resize_file(dir + "/Default.Fnt", 1000);
  HARNESS::RUN r = HARNESS::RUNIN(dir, "mk", START);
  EXPECT_EQ(r.EXITCODE, 100) << r.STDERR;
}

} // namespace
