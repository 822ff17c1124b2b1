// The option parser over any command line (the input's NUL bytes part the arguments), with no
// settings file to read: it ends with a verdict, a refusal says why in a short printable line, and
// what it accepts is a run the host can make.
#include "fuzzing.h"

#include "runtime/host.h"

#include <cstdlib>
#include <cstring>
#include <string>

using namespace PC::HOST;

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  // No file of the machine's: the settings folders are ones that are not there.
  setenv("XDG_CONFIG_HOME", "/nonexistent/quillabee-fuzz", 1);
  setenv("XDG_CONFIG_DIRS", "/nonexistent/quillabee-fuzz", 1);
  unsetenv("QUILLABEE_INSTALLED");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  std::vector<std::string> args = {"qbg"};
  std::string arg;
  for (size_t i = 0; i < size && args.size() < 64; i++) {
    if (data[i]) {
      arg += char(data[i]);
    } else {
      args.push_back(arg);
      arg.clear();
    }
  }
  if (!arg.empty()) args.push_back(arg);
  std::vector<char *> argv;
  for (auto &a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::string message;
  bool ok = PARSEOPTIONS(int(args.size()), argv.data(), message);
  if (!ok) {
    if (message.empty() || message.size() > 100) __builtin_trap();
    for (char c : message)
      if (c < 32 || c > 126) __builtin_trap();
    return 0;
  }
  if (message == "help" || message == "version") return 0;
  if (!message.empty()) __builtin_trap();
  if (!OPT.SCRIPT.empty() && !OPT.HEADLESS) __builtin_trap();
  if (OPT.SCALE < 0 || OPT.SCALE > 16 || OPT.PRINTER.empty() || OPT.SNAPDIR.empty())
    __builtin_trap();
  for (const std::string &w : OPT.PRINTCOMMAND)
    if (w.empty() || w.find_first_of(" \t") != std::string::npos) __builtin_trap();
  return 0;
}

std::vector<std::vector<uint8_t>> FUZZSEEDS() {
  using namespace std::string_literals; // the NUL bytes part the arguments
  std::vector<std::string> lines = {
      "--display=cga\0--mouse=no\0--scale=4\0--fullscreen\0--printer=a b.txt"s,
      "--headless\0--script=s.txt\0--snap-dir=out\0--sound-log=sound.log"s,
      "--print-command=lp -d room4\0--fullscreen=no\0--bogus"s,
      "--script=x\0--scale=0\0--display=\x1b[2J"s,
      "--speak\0--speak=\x07\0--speech-log=speech.log"s,
      "--version"s,
      "--help\0--bogus"s};
  std::vector<std::vector<uint8_t>> out;
  for (const std::string &l : lines) out.emplace_back(l.begin(), l.end());
  return out;
}
