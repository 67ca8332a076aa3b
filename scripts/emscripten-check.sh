#!/usr/bin/env bash
# Builds the console model and the game (src/console/, src/shell/,
# src/numbergame/, src/questions/) with em++, the compiler of the browser
# front end, in build/emscripten: they must compile there unchanged, with the
# same warnings as errors. Installs Debian's emscripten first if it is missing.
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
