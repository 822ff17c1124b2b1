#!/bin/sh
# The house rules that a build cannot see, for the units and the programs (the folders below):
#  - no header of SDL, of the operating system, or of the C and C++ libraries' files, processes,
#    time, threads or console;
#  - no call of the libraries' file, process, time, environment or exit functions: the programs
#    have the host PC for those (runtime/, HACKING.md);
#  - no include of runtime/host.h or of a backend's header (runtime/headless/, runtime/sdl/,
#    runtime/web/, Emscripten's), which are the backends' and the tests';
#  - no include of another program's headers, and none of a program's in a unit.
# The programs' folders are those the top-level CMakeLists.txt lists (QB_PROGRAM_FOLDERS); a folder
# that declares a program (qb_program) and is not listed is named. With "format", also every C++
# file of the working tree, added or not (not what .gitignore leaves out: the build folders), as
# the repo's .clang-format would write it. Lists what it finds and exits with 1 when anything is
# found.
cd "$(dirname "$0")/.." || exit 2
FOLDERS=$(sed -n 's/^set(QB_PROGRAM_FOLDERS \(.*\))$/\1/p' CMakeLists.txt)
if [ -z "$FOLDERS" ]; then
  echo "CMakeLists.txt: no set(QB_PROGRAM_FOLDERS ...) line naming the programs' folders"
  exit 2
fi
SCOPE="graphics input suite $FOLDERS"
PROGRAMS=$(echo $FOLDERS | tr ' ' '|')

# Files that need what is forbidden, one a line as "path: why". None at present.
EXCEPTIONS='
'

HEADERS='SDL|unistd\.h|sys/|fcntl\.h|dirent\.h|termios\.h|pthread\.h|signal\.h|csignal|windows\.h|dos\.h|cstdio|stdio\.h|cstdlib|stdlib\.h|fstream|iostream|filesystem|thread|chrono|ctime|time\.h|runtime/host\.h|runtime/headless/|runtime/sdl/|runtime/web/|emscripten'
# Files, the console, processes and signals, the environment, the end of the program, the clock.
CALLS='fopen|freopen|fclose|fread|fwrite|fgets|fputs|fgetc|fputc|fprintf|fscanf|fseek|ftell|rewind|fflush|printf|puts|putchar|getchar|perror|remove|rename|tmpfile|tmpnam|mkstemp|open|close|read|write|lseek|unlink|link|symlink|truncate|ftruncate|chmod|access|realpath|mkdir|rmdir|chdir|getcwd|stat|opendir|readdir'
CALLS="$CALLS|system|popen|pclose|fork|vfork|execl|execlp|execle|execv|execvp|execve|execvpe|posix_spawn|wait|waitpid|kill|raise|signal|alarm|getpid"
CALLS="$CALLS|getenv|secure_getenv|setenv|unsetenv|putenv"
CALLS="$CALLS|exit|_exit|_Exit|quick_exit|abort|terminate|atexit|at_quick_exit"
CALLS="$CALLS|time|clock|difftime|mktime|localtime|localtime_r|gmtime|gmtime_r|asctime|ctime|strftime|timespec_get|sleep|usleep|nanosleep|gettimeofday|clock_gettime"
STDNAMES='ifstream|ofstream|fstream|filebuf|filesystem|thread|jthread|this_thread|chrono|cout|cerr|clog|cin|system_clock|steady_clock'

found=0
report() { echo "$1"; found=1; }

for f in */CMakeLists.txt; do
  dir=${f%/CMakeLists.txt}
  if grep -q '^[[:space:]]*qb_program(' "$f" && ! echo " $FOLDERS " | grep -q " $dir "; then
    report "$f: declares a program, but $dir is not in QB_PROGRAM_FOLDERS (CMakeLists.txt)"
  fi
done

files=$(for d in $SCOPE; do [ -d "$d" ] && find "$d" -name '*.cpp' -o -name '*.h'; done | sort)
for f in $files; do
  if printf '%s\n' "$EXCEPTIONS" | grep -q "^$f:"; then continue; fi
  grep -nE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($HEADERS)" "$f" |
    while IFS= read -r l; do echo "$f:$l: forbidden header"; done
  own=${f%%/*}
  grep -nE "^[[:space:]]*#[[:space:]]*include[[:space:]]*\"($PROGRAMS)/" "$f" | grep -vE "\"$own/" |
    while IFS= read -r l; do echo "$f:$l: another program's header"; done
  # Comments and string literals are no code.
  code=$(sed -e 's://.*$::' -e 's:"\([^"\\]\|\\.\)*":"":g' "$f")
  echo "$code" | grep -nE "(^|[^A-Za-z0-9_.>:]|std::|::)($CALLS)[[:space:]]*\(" |
    while IFS= read -r l; do echo "$f:$l: forbidden call"; done
  echo "$code" | grep -nE "std::($STDNAMES)\b" |
    while IFS= read -r l; do echo "$f:$l: forbidden library name"; done
done > /tmp/qb-rules.$$
if [ -s /tmp/qb-rules.$$ ]; then
  echo "Outside runtime/ (in $SCOPE), the host PC does these jobs:"
  cat /tmp/qb-rules.$$
  found=1
fi
rm -f /tmp/qb-rules.$$

if [ "$1" = format ]; then
  unformatted=$(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' |
    while IFS= read -r f; do [ -f "$f" ] && printf '%s\0' "$f"; done |
    xargs -0 -r clang-format --dry-run 2>&1 | grep -oE '^[^:]+\.(cpp|h):' | sort -u | tr -d :)
  if [ -n "$unformatted" ]; then
    echo "Not as .clang-format writes them (clang-format -i FILE):"
    echo "$unformatted"
    found=1
  fi
fi
exit $found
