/*
 * Builds an unused, time-stamped PNG path and has the frame written there.
 */
#include "runtime/screenshotfile.h"

#include "runtime/host.h"
#include "runtime/xdgdirs.h"

#include <cctype>
#include <unistd.h>

namespace PC::HOST {

std::string SCREENSHOTFILE(const std::string &program, std::time_t when) {
  std::string dir = PICTURESFOLDER();
  if (dir.empty()) dir = ".";
  std::string name;
  for (char c : program) name += char(std::toupper(static_cast<unsigned char>(c)));
  char stamp[32];
  std::tm local{};
  localtime_r(&when, &local);
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H-%M-%S", &local);
  std::string base = dir + "/Quillabee-" + name + "-" + stamp, path = base + ".png";
  // The stamp resolves only to seconds, so a second shot within one second gets "-2".
  for (int n = 2; access(path.c_str(), F_OK) == 0; n++)
    path = base + "-" + std::to_string(n) + ".png";
  return path;
}

bool TAKESCREENSHOT(std::string &path) {
  // PATH is set before writing, so the caller's failure warning can name it.
  path = SCREENSHOTFILE(TITLE, std::time(nullptr));
  return WRITESCREENSHOT(path);
}

} // namespace PC::HOST
