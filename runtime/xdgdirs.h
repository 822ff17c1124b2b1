// The desktop's folders for the host: where settings, state, pictures and documents go, as the
// freedesktop.org base directory and user directory conventions name them.
#pragma once

#include <string>
#include <vector>

namespace PC::HOST {

// $XDG_CONFIG_HOME, else ~/.config; "" when neither it nor HOME is set (or they are relative).
std::string CONFIGHOME();
// $XDG_CONFIG_DIRS, most important first, else /etc/xdg; relative entries left out.
std::vector<std::string> CONFIGDIRS();
// $XDG_STATE_HOME, else ~/.local/state; "" as CONFIGHOME.
std::string STATEHOME();
// The folder of user-dirs.dirs for NAME (PICTURES, DOCUMENTS), else $XDG_<NAME>_DIR, when it is a
// folder that is there and not the home folder itself (which the convention reads as none); "".
std::string USERDIR(const std::string &name);
// Where a pupil finds what the suite saves for them, "" for the disk folder: the pictures folder
// (USERDIR, else ~/Pictures when it is there) and the documents folder (USERDIR, else ~/Documents
// when it is there, else the home folder, as xdg-user-dir answers).
std::string PICTURESFOLDER();
std::string DOCUMENTSFOLDER();
// PATH's text into TEXT when it is a regular file of at most MAX bytes; false with WHY when it is
// there but not to be read (a pipe, a device, too large, unreadable), WHY "" when it is not there.
// A pipe or a device is never opened for a read that could wait.
bool READSMALLFILE(const std::string &path, size_t max, std::string &text, std::string &why);
// Whether PATH is a folder that is there.
bool ISFOLDER(const std::string &path);

} // namespace PC::HOST
