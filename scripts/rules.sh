#!/bin/sh
# The house rules that a build cannot see, for the units and the programs (the folders below):
#  - no header of SDL, of the operating system, or of the C and C++ libraries' files, processes,
#    time, threads or console;
#  - no call of the libraries' file, process, time, environment or exit functions: the programs
#    have the host PC for those (runtime/, HACKING.md);
#  - no include of runtime/host.h, which is the backends' and the tests'.
# With "format", also every C++ file of the tree as the repo's .clang-format would write it.
# Lists what it finds and exits with 1 when anything is found.
cd "$(dirname "$0")/.." || exit 2
SCOPE="graphics input suite guide states adventure focus mystery"

# Files that need what is forbidden, one a line as "path: why". None at present.
EXCEPTIONS='
'

HEADERS='SDL|unistd\.h|sys/|fcntl\.h|dirent\.h|termios\.h|pthread\.h|signal\.h|csignal|windows\.h|dos\.h|cstdio|stdio\.h|cstdlib|stdlib\.h|fstream|iostream|filesystem|thread|chrono|ctime|time\.h|runtime/host\.h'
CALLS='fopen|freopen|fclose|fread|fwrite|fgets|fputs|fgetc|fputc|fprintf|fscanf|printf|puts|putchar|getchar|perror|rename|tmpfile|tmpnam|open|close|read|write|unlink|mkdir|rmdir|chdir|getcwd|stat|opendir|exit|_exit|_Exit|quick_exit|abort|atexit|at_quick_exit|system|popen|fork|vfork|execl|execlp|execle|execv|execvp|execve|wait|waitpid|kill|raise|signal|getpid|getenv|secure_getenv|setenv|unsetenv|putenv|time|clock|difftime|mktime|localtime|gmtime|strftime|sleep|usleep|nanosleep|gettimeofday|clock_gettime'
STDNAMES='ifstream|ofstream|fstream|filebuf|filesystem|thread|jthread|this_thread|chrono|cout|cerr|clog|cin|system_clock|steady_clock'

found=0
report() { echo "$1"; found=1; }

files=$(for d in $SCOPE; do [ -d "$d" ] && find "$d" -name '*.cpp' -o -name '*.h'; done | sort)
for f in $files; do
  if printf '%s\n' "$EXCEPTIONS" | grep -q "^$f:"; then continue; fi
  grep -nE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($HEADERS)" "$f" |
    while IFS= read -r l; do echo "$f:$l: forbidden header"; done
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
  unformatted=$(git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run 2>&1 | grep -oE '^[^:]+\.(cpp|h):' | sort -u | tr -d :)
  if [ -n "$unformatted" ]; then
    echo "Not as .clang-format writes them (clang-format -i FILE):"
    echo "$unformatted"
    found=1
  fi
fi
exit $found
