#!/usr/bin/env bash
# Builds numbra for the browser (`make web`): the game compiled to
# WebAssembly by Debian's Emscripten, in build/web/, and the site in
# build/web/site/: the page, its module, its service worker, manifest and
# icon, and the .gz of each. While it builds it says so first, then keeps
# the build's progress on one line, as ./play does.
#
#   src/web/build.sh [BUILD_DIR]   (default build/web)
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/deps.sh
source scripts/build.sh

numbra_require build web
numbra_emscripten_env
dir="${1:-build/web}"
NUMBRA_SOURCE="$NUMBRA_ROOT/src/web" NUMBRA_CONFIGURE="emcmake cmake" \
  numbra_build_saying "building the page in $dir/ (the site: $dir/site/)" \
  "$dir" all -DCMAKE_BUILD_TYPE=MinSizeRel
