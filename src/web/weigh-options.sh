#!/usr/bin/env bash
# What each link option of the page's module saves: the module is linked
# again from build/web's objects with one option left out (or changed), and
# numbra.wasm + numbra.js weighed, raw and gzip -9. Run after `make web`;
# the figures are in docs/performance.md.
set -euo pipefail
source "$(dirname "$0")/../../scripts/build.sh"
numbra_emscripten_env
cd "$NUMBRA_ROOT/build/web"
read -r -a link <CMakeFiles/numbra.dir/link.txt
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

weigh() {
  local label="$1"
  shift
  "$@" -o "$out/numbra.js" >/dev/null 2>&1 || { printf '%-34s failed to link\n' "$label"; return; }
  local raw=0 packed=0 file
  for file in "$out/numbra.wasm" "$out/numbra.js"; do
    raw=$((raw + $(stat -c %s "$file")))
    packed=$((packed + $(gzip -9c "$file" | wc -c)))
  done
  printf '%-34s %7d B raw %7d B gzip\n' "$label" "$raw" "$packed"
}

# The link line without its output and without the option given.
without() {
  local option="$1" skip=no word
  for word in "${link[@]}"; do
    [ "$skip" = yes ] && { skip=no; continue; }
    [ "$word" = -o ] && { skip=yes; continue; }
    [ "$word" = "$option" ] && continue
    printf '%s\n' "$word"
  done
}

mapfile -t all < <(without none)
weigh "all options" "${all[@]}"
for option in -sMALLOC=emmalloc -sENVIRONMENT=web "-sINCOMING_MODULE_JS_API=[print,printErr,onAbort]"; do
  mapfile -t line < <(without "$option")
  weigh "without $option" "${line[@]}"
done
mapfile -t line < <(without -Oz)
weigh "link with -Os instead of -Oz" "${line[@]}"
weigh "link with -O2 instead of -Oz" "${line[@]/#-Os/-O2}"
# Only to weigh what Asyncify adds: without it WaitKey and Sleep cannot wait.
mapfile -t line < <(without -sASYNCIFY)
weigh "without -sASYNCIFY (cannot run)" "${line[@]}"
# Options that save nothing here, and Closure, which Debian's Emscripten
# does not ship (closure-compiler).
weigh "plus -sFILESYSTEM=0" "${all[@]}" -sFILESYSTEM=0
weigh "plus -sSUPPORT_LONGJMP=0" "${all[@]}" -sSUPPORT_LONGJMP=0
weigh "plus --closure 1" "${all[@]}" --closure 1
