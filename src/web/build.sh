#!/usr/bin/env bash
# Builds numbra for the browser (`make web`): the game compiled to
# WebAssembly by Debian's Emscripten, in build/web/, and the site in
# build/web/site/: index.html, numbra.js and numbra.wasm, nothing else.
#
#   src/web/build.sh [BUILD_DIR]   (default build/web)
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/deps.sh
source scripts/build.sh

numbra_require build web
numbra_emscripten_env
NUMBRA_SOURCE="$NUMBRA_ROOT/src/web" NUMBRA_CONFIGURE="emcmake cmake" \
  numbra_build "${1:-build/web}" all -DCMAKE_BUILD_TYPE=MinSizeRel
