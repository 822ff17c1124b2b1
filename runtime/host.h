// What the runtime's services share with the three backends (headless/, sdl/, web/) and the layer
// between them (hostinput.h, view.h). Not for the programs: they use the service headers (video.h,
// bioskeys.h, mousedrv.h, timer.h, dosfile.h, printer.h, process.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace PC::HOST {

struct OPTIONS {
  bool EGA = true;
  int MOUSE = -1; // -1: the backend's default
  bool HEADLESS = false;
  std::string SCRIPT;
  std::string SNAPDIR = ".";
  std::string SOUNDLOG;
  std::string PRINTER = "LPT1.PRN";
  std::vector<std::string> PRINTCOMMAND; // empty: the printer writes to PRINTER
  int SCALE = 0;
  bool FULLSCREEN = false;
  bool SPEAK = false;    // the screen read aloud
  std::string SPEECHLOG; // what would be spoken, a line an utterance
};
extern OPTIONS OPT;
extern std::string TITLE;       // the program's short name, for the host's messages
extern std::string WINDOWTITLE; // the name on its window

// Parses the settings files and the options into OPT; false (with MESSAGE set) on an unknown
// option or a bad value. --help and --version give true with MESSAGE "help" or "version".
bool PARSEOPTIONS(int argc, char **argv, std::string &message);
// Takes the settings of TEXT, a settings file's lines, into OPT; the lines that say what was
// wrong, each starting with NAME and the line's number.
std::vector<std::string> APPLYSETTINGS(const std::string &text, const std::string &name);
extern const char *const USAGE[]; // the options, one a line
const char *VERSION();
// At exit: an unfinished sheet goes to the printer as it is; a sheet the printer refused is
// reported on stderr.
void PRINTEREXIT();

struct BACKEND {
  void (*POLL)();        // the program polls the keyboard or the mouse: deliver input
  void (*WAIT)(int ms);  // the program waits
  void (*SOUND)(int hz); // 0: silence
  uint32_t (*MILLIS)();
  void (*FINISH)(); // before the process ends
};
extern BACKEND *ACTIVE;
// Ends the program as PC::HALT does, then by signal SIG with the system's default action, so that
// whoever started it sees it ended by the signal (signals.h).
[[noreturn]] void ENDBYSIGNAL(int sig);
// The host's one idle hook, which every service calls when the program polls the keyboard or the
// mouse (MS < 0) or waits MS milliseconds: the backend's poll or wait, and after a poll what the
// host does when the program starts waiting for the pupil (hostinput.h). A service that must wait
// for the host (the printer for its command) waits through it too, and the window keeps answering.
void IDLE(int ms = -1);
void STARTHEADLESS();
void STARTSDL();
void STARTWEB(); // the browser build's in place of the window

// Keys of the host, as the PC's keyboard would send them. Printable characters are their codes.
enum HOSTKEY : int {
  HK_ENTER = 256,
  HK_ESC,
  HK_BACKSPACE,
  HK_TAB,
  HK_UP,
  HK_DOWN,
  HK_LEFT,
  HK_RIGHT,
  HK_HOME,
  HK_END,
  HK_PGUP,
  HK_PGDN,
  HK_INS,
  HK_DEL,
  HK_F1,               // .. HK_F1 + 9
  HK_KP0 = HK_F1 + 10, // .. HK_KP0 + 9
  HK_KPDOT = HK_KP0 + 10,
  HK_NUMLOCK, // toggles Num Lock, which the PC kept in its keyboard flags
  // Keys the PC's keyboard did not have, for the host's own use (hostinput.h).
  HK_F11,
  HK_SHIFTF11,
  HK_F12,
  HK_ALTENTER,
  HK_LAST
};
// A key press into the BIOS buffer; keypad keys follow Num Lock. False when the key has no code.
bool PRESSKEY(int hostkey);
bool KEYBUFFEREMPTY();
// The typematic timing set by the program, in milliseconds.
int TYPEMATICDELAY();
int TYPEMATICPERIOD();

// Mouse driver state, in the driver's space.
extern bool MOUSEPRESENT;
extern int MOUSEXPOS, MOUSEYPOS, MOUSEBUTTONS;

// The drive as the disk check sees it: 0, IO_WRITEPROTECTED or IO_NOTREADY.
extern int DISKFAULT;
extern bool PRINTEROFFLINE;
// What the printer holds of the sheet being printed, not yet sent.
extern std::string PRINTERJOB;

// The frame as colour numbers (320 x 200) and the colours they stand for (0xRRGGBB); with Y0 and
// Y1, only the rows from Y0 to Y1 of OUT are written. The palette has COUNT entries: 16, or 4 in
// CGA mode.
void FRAMEINDICES(uint8_t *out, int y0 = 0, int y1 = 199);
const uint32_t *FRAMEPALETTE(int *count = nullptr);
// True when display memory changed since the last call; Y0 and Y1 are then the first and last
// row of the frame that changed (all of it after a change of mode or palette).
bool FRAMECHANGED(int *y0 = nullptr, int *y1 = nullptr);
// True when display memory differs from what FRAMECHANGED last took, which it leaves as it is.
bool FRAMEDIFFERS();
// Writes DIR/NAME.pgm and DIR/NAME.png; false (errno set) when either cannot be written.
bool WRITESNAPSHOT(const std::string &dir, const std::string &name);
// Writes the frame at 4:3, 640 x 480, as the PNG PATH.
bool WRITESCREENSHOT(const std::string &path);

} // namespace PC::HOST
