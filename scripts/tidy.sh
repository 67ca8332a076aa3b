#!/usr/bin/env bash
# Runs clang-tidy, with the checks of the repository's .clang-tidy, over every
# C and C++ source: all that the native build compiles (the game, the
# terminal, the tests, the tools, the benchmarks and the fuzz targets), and
# the page's sources that only em++ compiles. Any finding fails the run.
#
#   scripts/tidy.sh           every source
#   scripts/tidy.sh FILE...   only these sources
#
# The native compile database comes from build/tidy, configured (never
# built) with clang++ so that the fuzz targets are in it too; the page's
# sources get one of their own in build/tidy/web, for the WebAssembly target
# with Emscripten's headers. The files run in parallel, one clang-tidy each
# (NUMBRA_JOBS at a time); what each reports goes to build/tidy/findings/,
# and the findings are printed together at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh

numbra_require build bench fuzz emscripten lint

build=build/tidy
if [ ! -f "$build/compile_commands.json" ]; then
  numbra_say "configuring $build for clang-tidy"
  mkdir -p "$build"
  cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang \
    -DNUMBRA_BENCH=ON -DNUMBRA_FUZZ=ON -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >"$build/configure.log" 2>&1 || {
    cat "$build/configure.log" >&2
    numbra_say "configuring $build failed"
    exit 1
  }
fi

# CMake writes one "file" line for each compiled source.
mapfile -t native < <(sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$build/compile_commands.json" | sort -u)

# The page's sources that the native build leaves out, with the options em++
# gives them (src/web/CMakeLists.txt) and its C++ library's headers.
root="$(pwd)"
sysroot=/usr/share/emscripten/cache/sysroot
web=()
for file in "$root"/src/web/*.cpp; do
  case "$file" in *_test.cpp) continue ;; esac
  printf '%s\n' "${native[@]}" | grep -qxF "$file" || web+=("$file")
done
mkdir -p "$build/web"
{
  echo "["
  for file in "${web[@]}"; do
    [ "$file" = "${web[0]}" ] || echo ","
    printf '{"directory": "%s", "file": "%s", "arguments": ["clang++", "--target=wasm32-unknown-emscripten", "-D__EMSCRIPTEN__", "-std=c++20", "-fexceptions", "-Wall", "-Wextra", "-Wpedantic", "-nostdinc++", "-isystem", "%s/include/c++/v1", "-isystem", "%s/include/compat", "-isystem", "%s/include", "-I%s/src", "-c", "%s"]}\n' \
      "$root" "$file" "$sysroot" "$sysroot" "$sysroot" "$root" "$file"
  done
  echo "]"
} >"$build/web/compile_commands.json"

if [ $# -gt 0 ]; then
  files=()
  for file in "$@"; do files+=("$(realpath "$file")"); done
else
  files=("${native[@]}" "${web[@]}")
fi

findings="$build/findings"
rm -rf "$findings"
mkdir -p "$findings"
numbra_say "clang-tidy over ${#files[@]} sources"
# A database written for g++ may carry warning options clang does not know
# (GCC 12's -Wno-restrict), which clang-tidy would report as errors. The unit
# tests are left out of the static analyzer's checks only: they run under
# ASan and UBSan, which catch what its paths look for, and its walk through
# GoogleTest's macros would take three quarters of the whole run. The page's
# sources are held to the checks in their own headers only: the other
# folders' headers are checked where the native build compiles them.
# shellcheck disable=SC2016  # the inner shell expands its own arguments
printf '%s\0' "${files[@]}" |
  xargs -0 -P "$(numbra_jobs)" -I{} sh -c '
    log="$1/$(echo "$2" | tr / _).log"
    case "$2" in
      *_test.cpp) checks=-clang-analyzer-* ;;
      *) checks= ;;
    esac
    database="$0" headers=
    if grep -qF "\"file\": \"$2\"" "$0/web/compile_commands.json"; then
      database="$0/web" headers=/src/web/
    fi
    clang-tidy -p "$database" --quiet --extra-arg=-Wno-unknown-warning-option \
      ${headers:+"--header-filter=$headers"} ${checks:+"--checks=$checks"} "$2" >"$log" 2>&1 ||
      { echo "exit status $?" >>"$log"; mv "$log" "$log.failed"; }
  ' "$build" "$findings" {}

failed=("$findings"/*.failed)
if [ -e "${failed[0]}" ]; then
  # A finding in a header shows in every source that includes it: each is
  # listed once here, with its context in the logs. A run that failed without
  # a finding (a source that did not parse, say) shows its whole log.
  grep -h -E '^[^ ]+:[0-9]+:[0-9]+: (warning|error):' "${failed[@]}" | sort -u >&2 ||
    cat "${failed[@]}" >&2
  numbra_say "clang-tidy: findings in ${#failed[@]} of ${#files[@]} sources (above; each with its context in $findings/)"
  exit 1
fi
numbra_say "clang-tidy: no findings"
