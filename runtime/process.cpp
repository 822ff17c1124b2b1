#include "runtime/process.h"

#include "runtime/host.h"
#include "runtime/timer.h"
#include "runtime/video.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace PC {

namespace HOST {
OPTIONS OPT;
std::string TITLE;
std::string WINDOWTITLE;
BACKEND *ACTIVE = nullptr;
} // namespace HOST

// The command the user typed, for the usage line: quillabee when the launcher started the
// program with the user's options, else the program itself.
static const char *COMMANDNAME(int argc, char **argv, const char *title) {
  if (std::getenv("QUILLABEE_LAUNCHER") || std::getenv("QUILLABEE_CHECKOPTIONS"))
    return "quillabee";
  return argc > 0 ? argv[0] : title;
}

// The options of the usage line, each as --help lists it: " [--display=ega|cga] [--mouse=...".
static std::string USAGELINE() {
  std::string line;
  for (int i = 0; HOST::USAGE[i]; i++) {
    std::string names = HOST::USAGE[i];
    names = names.substr(0, names.find("  "));
    for (size_t at = 0; at != std::string::npos;) {
      size_t comma = names.find(", ", at);
      line += " [" + names.substr(at, comma - at) + "]";
      at = comma == std::string::npos ? comma : comma + 2;
    }
  }
  return line;
}

void START(int argc, char **argv, const char *title, const char *window) {
  HOST::TITLE = title;
  HOST::WINDOWTITLE = window ? window : title;
  std::string message;
  if (!HOST::PARSEOPTIONS(argc, argv, message)) {
    std::fprintf(stderr, "usage: %s%s (%s)\n", COMMANDNAME(argc, argv, title), USAGELINE().c_str(),
                 message.c_str());
    std::exit(64);
  }
  // The installed command's question before it makes the pupil's disk: are the options good?
  if (std::getenv("QUILLABEE_CHECKOPTIONS")) std::exit(0);
  if (message == "help") {
    std::printf("%s (%s), Quillabee %s. Options:\n", HOST::WINDOWTITLE.c_str(), title,
                HOST::VERSION());
    for (int i = 0; HOST::USAGE[i]; i++) std::printf("  %s\n", HOST::USAGE[i]);
    std::exit(0);
  }
  if (message == "version") {
    std::printf("%s (Quillabee) %s\n", title, HOST::VERSION());
    std::exit(0);
  }
  SETVIDEOMODE(VMODE_TEXT);
#ifdef __EMSCRIPTEN__
  HOST::STARTWEB(); // the browser build has no other backend
#else
  if (HOST::OPT.HEADLESS)
    HOST::STARTHEADLESS();
  else
    HOST::STARTSDL();
#endif
}

void HOSTWARNING(const char *text) {
  std::fprintf(stderr, "%s: %s\n", HOST::TITLE.c_str(), text);
}

namespace {
// What every end does: the display back to text, the printer's last sheet, the backend closed.
void FINISHUP() {
  SETVIDEOMODE(VMODE_TEXT);
  HOST::PRINTEREXIT();
  if (HOST::ACTIVE) {
    NOSOUND();
    HOST::ACTIVE->FINISH();
  }
  std::fflush(stdout);
}
} // namespace

void HALT(int code) {
  FINISHUP();
  std::exit(code);
}

void HOST::ENDBYSIGNAL(int sig) {
  // A second signal while the program ends (the printer's last sheet) ends it at once.
  for (int s : {SIGTERM, SIGINT, SIGHUP}) std::signal(s, SIG_DFL);
  FINISHUP();
  std::fflush(stderr);
  std::raise(sig);
  std::_Exit(128 + sig);
}

void RUNERROR(int code) {
  char line[64];
  std::snprintf(line, sizeof line, "Runtime error %03d\n", code);
  if (VIDEOMODE() != VMODE_TEXT) SETVIDEOMODE(VMODE_TEXT);
  TEXTWRITE(line);
  std::fputs(line, stderr);
  // The launcher reads the Guide's exit codes 2 to 5 as launch codes, and some error numbers are
  // the same: under it (it sets QUILLABEE_LAUNCHER) the error exit ends with RUNERRORLAUNCHED, and
  // the number stays in the error line.
  HALT(std::getenv("QUILLABEE_LAUNCHER") ? RUNERRORLAUNCHED : code & 255);
}

} // namespace PC
