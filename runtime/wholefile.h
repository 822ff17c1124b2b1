// Files the host writes whole or not at all: snapshots, screenshots, the window's state. Each is
// written under a temporary name beside its own, .NAME.PID.part, and renamed into place once
// whole, so a run that is killed leaves no half-written file where one is looked for.
#pragma once

#include <cstdio>
#include <string>

namespace PC::HOST {

// Opens the temporary for PATH (never through a planted link); nullptr with errno set. The
// temporaries of runs that have ended are swept from PATH's folder when it is first written to.
FILE *BEGINWHOLE(const std::string &path);
// Closes F and puts it in place as PATH when OK and every write succeeded; otherwise removes it.
// False (errno set) when the file is not in place.
bool ENDWHOLE(FILE *f, const std::string &path, bool ok);
// TEXT as PATH, whole or not at all.
bool WRITEWHOLE(const std::string &path, const std::string &text);

} // namespace PC::HOST
