#!/usr/bin/env bash
# Builds numbra for the browser (`make web`): the game compiled to
# WebAssembly by Debian's Emscripten, in build/web/, and the site in
# build/web/site/: index.html, numbra.js and numbra.wasm, nothing else.
#
#   src/web/build.sh [BUILD_DIR]   (default build/web)
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/deps.sh

numbra_require build web
dir="${1:-build/web}"
mkdir -p "$dir"
log="$dir/numbra-build.log"
# Debian's Emscripten runs its JS optimizer with node, which needs Debian's
# node modules; another node first on PATH does not see them.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
# Emscripten keeps its cache of system libraries in its own folder, which
# only root may write to; an ordinary user gets one under the build.
if [ ! -w /usr/share/emscripten/cache ]; then
  export EM_CACHE="${EM_CACHE:-$PWD/$dir/emscripten-cache}"
fi
configure=(emcmake cmake -S src/web -B "$dir" -DCMAKE_BUILD_TYPE=MinSizeRel)
if ! "${configure[@]}" >"$log" 2>&1; then
  cat "$log" >&2
  numbra_say "configuring $dir failed (the log is above)"
  exit 1
fi
if ! cmake --build "$dir" -j "$(numbra_jobs)" >"$log" 2>&1; then
  cat "$log" >&2
  numbra_say "building the site in $dir failed (the log is above)"
  exit 1
fi
