#!/usr/bin/env bash
# Builds the console model and the game (src/console/, src/shell/,
# src/numbergame/, src/questions/) with em++, the compiler of the browser
# front end, in build/emscripten: they must compile there unchanged, with the
# same warnings as errors. Then the README's pictures are drawn by that build
# under node and compared. Installs Debian's emscripten first if it is
# missing (it brings node).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
source scripts/build.sh

numbra_require build emscripten
# Debian's emscripten finds its JavaScript modules through the node search
# path; a node from elsewhere does not look in Debian's folder for them.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

build=build/emscripten
numbra_say "building the console and the game with $(em++ --version | head -n 1) ($build)"
if [ ! -f "$build/CMakeCache.txt" ]; then
  mkdir -p "$build"
  emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >"$build/numbra-configure.log" 2>&1 || {
    cat "$build/numbra-configure.log" >&2
    rm -f "$build/CMakeCache.txt"
    numbra_say "configuring $build failed (the log is above)"
    exit 1
  }
fi
numbra_build "$build" all
numbra_say "the console and the game build with em++"

# The game built with em++ must draw what the native one draws: the README's
# pictures pin the random draws and the number format. Node's own fetch
# would take the program's file name for an address; without it the program
# loads as a file.
node --no-experimental-fetch "$build/tools/readme_pictures.js" --check README.md
numbra_say "under node it draws the README's pictures"
