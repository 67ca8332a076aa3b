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
numbra_emscripten_env

build=build/emscripten
numbra_say "building the console and the game with $(em++ --version | head -n 1) ($build)"
NUMBRA_CONFIGURE="emcmake cmake" numbra_build "$build" all -DCMAKE_BUILD_TYPE=Release
numbra_say "the console and the game build with em++"

# The game built with em++ must draw what the native one draws: the README's
# pictures pin the random draws and the number format. Node's own fetch
# would take the program's file name for an address; without it the program
# loads as a file.
node --no-experimental-fetch "$build/tools/readme_pictures.js" --check README.md
numbra_say "under node it draws the README's pictures"
