#!/bin/sh
# The house rules' check (scripts/rules.sh) against planted files in a tree of its own: each kind of
# forbidden line fails it and is named, and what only looks like one (a comment, a string, a
# program's upper-case procedure, a member function) passes. A program folder that the top-level
# list leaves out is named; so is a badly formatted file that is not added to git yet.
# Usage: rules_test.sh <scripts/rules.sh> <.clang-format> <work folder>
set -u
rules=$1
style=$2
work=$3
failed=0
rm -rf "$work"
mkdir -p "$work/scripts" "$work/guide" "$work/suite"
cp "$rules" "$work/scripts/rules.sh"
cp "$style" "$work/.clang-format"
echo 'set(QB_PROGRAM_FOLDERS guide states)' >"$work/CMakeLists.txt"
echo 'qb_program(qbg MAIN qbg.cpp SOURCES a.cpp)' >"$work/guide/CMakeLists.txt"

# check WANT LINE: $folder/plant.cpp (a program's, guide/, unless told) holding LINE passes (WANT
# "pass") or is named with WANT.
folder=guide
check() {
  rm -f "$work"/*/plant.cpp
  printf '%s\n' "$2" >"$work/$folder/plant.cpp"
  out=$(sh "$work/scripts/rules.sh" 2>&1)
  rc=$?
  if [ "$1" = pass ]; then
    [ $rc -eq 0 ] || { echo "should pass: $2"; echo "$out"; failed=1; }
  else
    [ $rc -eq 1 ] && echo "$out" | grep -q "$folder/plant.cpp:1:.*$1" ||
      { echo "should fail with \"$1\" in $folder/: $2"; echo "$out"; failed=1; }
  fi
}

check "forbidden header" '#include "runtime/host.h"'
check "forbidden header" '#include <fstream>'
check "forbidden header" '#include <SDL2/SDL.h>'
check "forbidden header" '#include <unistd.h>'
check "forbidden header" '#include "runtime/headless/script.h"'
check "forbidden header" '#include <emscripten.h>'
check "forbidden call" 'void F() { std::exit(1); }'
check "forbidden call" 'void F() { abort(); }'
check "forbidden call" 'void F() { auto *f = fopen("A.TXT", "r"); }'
check "forbidden call" 'void F() { remove("A.TXT"); }'
check "forbidden call" 'bool F() { return getenv("HOME") != nullptr; }'
check "forbidden call" 'long F() { return time(nullptr); }'
check "forbidden call" 'void F() { system("ls"); }'
check "forbidden library name" 'void F() { std::ifstream f; }'
check "forbidden library name" 'auto F() { return std::chrono::steady_clock::now(); }'
check pass '#include "runtime/dosfile.h"'
check pass '#include "guide/qbg.h"'
check "another program's header" '#include "states/kivad.h"'
folder=suite
check "another program's header" '#include "guide/qbg.h"'
check pass '#include "input/keyboard.h"'
folder=guide
check pass '// exit(1) and fopen() are the host'"'"'s: PC::HALT and PC::OPENTEXT'
check pass 'const char *T = "time(";'
check pass 'void EXIT(); void F() { EXIT(); PC::HALT(0); }'
check pass 'void F(std::string &S) { S.insert(0, "x"); BUFF.write(1); }'
rm -f "$work"/*/plant.cpp

# A program's folder that declares it but is not in the list.
mkdir -p "$work/mystery"
echo 'qb_program(vs MAIN vs.cpp SOURCES a.cpp)' >"$work/mystery/CMakeLists.txt"
out=$(sh "$work/scripts/rules.sh" 2>&1) &&
  { echo "should fail: mystery/ declares a program and is not listed"; failed=1; }
echo "$out" | grep -q "mystery/CMakeLists.txt: declares a program" ||
  { echo "the unlisted program folder not named:"; echo "$out"; failed=1; }
rm -rf "$work/mystery"

# The format check reads the working tree: an added file and one not yet added are both checked,
# the build folders (.gitignore) are not.
if command -v git >/dev/null 2>&1 && command -v clang-format >/dev/null 2>&1; then
  (cd "$work" && git init -q . && echo '/build*/' >.gitignore &&
    printf 'int A;\n' >guide/added.cpp && git add guide/added.cpp &&
    printf 'int  B ;\n' >guide/new.cpp &&
    mkdir -p build/guide && cp guide/new.cpp build/guide/made.cpp)
  out=$(sh "$work/scripts/rules.sh" format 2>&1) &&
    { echo "should fail: guide/new.cpp is not formatted"; failed=1; }
  echo "$out" | grep -qx "guide/new.cpp" || { echo "the new file not named:"; echo "$out"; failed=1; }
  echo "$out" | grep -q "made.cpp" && { echo "a build folder checked:"; echo "$out"; failed=1; }
  printf 'int B;\n' >"$work/guide/new.cpp"
  out=$(sh "$work/scripts/rules.sh" format 2>&1) ||
    { echo "should pass once formatted:"; echo "$out"; failed=1; }
fi

rm -rf "$work"
exit $failed
