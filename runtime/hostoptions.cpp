#include "runtime/host.h"

#include <cstdlib>
#include <cstring>

namespace PC::HOST {

bool PARSEOPTIONS(int argc, char **argv, std::string &message) {
  OPT = OPTIONS();
  for (int i = 1; i < argc; i++) {
    std::string a = argv[i];
    auto value = [&](const char *name, std::string &out) {
      std::string p = std::string(name) + "=";
      if (a.compare(0, p.size(), p) != 0) return false;
      out = a.substr(p.size());
      return true;
    };
    std::string v;
    if (a == "--headless")
      OPT.HEADLESS = true;
    else if (a == "--fullscreen")
      OPT.FULLSCREEN = true;
    else if (value("--display", v)) {
      if (v != "ega" && v != "cga") return message = "bad display: " + v, false;
      OPT.EGA = v == "ega";
    } else if (value("--mouse", v)) {
      if (v != "yes" && v != "no") return message = "bad mouse: " + v, false;
      OPT.MOUSE = v == "yes";
    } else if (value("--script", v) && !v.empty())
      OPT.SCRIPT = v;
    else if (value("--snap-dir", v) && !v.empty())
      OPT.SNAPDIR = v;
    else if (value("--sound-log", v) && !v.empty())
      OPT.SOUNDLOG = v;
    else if (value("--printer", v) && !v.empty())
      OPT.PRINTER = v;
    else if (value("--scale", v)) {
      char *end = nullptr;
      long n = std::strtol(v.c_str(), &end, 10);
      if (v.empty() || *end || n < 1 || n > 16) return message = "bad scale: " + v, false;
      OPT.SCALE = int(n);
    } else
      return message = "unknown option: " + a, false;
  }
  if (!OPT.SCRIPT.empty() && !OPT.HEADLESS) return message = "--script needs --headless", false;
  return true;
}

} // namespace PC::HOST
