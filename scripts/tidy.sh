#!/usr/bin/env bash
# Runs clang-tidy, with the checks of the repository's .clang-tidy, over every
# C and C++ source the native build compiles: the game, the terminal, the
# tests, the tools, the benchmarks and the fuzz targets (the page's
# em++-only sources are left to the em++ build). Any finding fails the run.
#
#   scripts/tidy.sh           every source
#   scripts/tidy.sh FILE...   only these sources
#
# The compile database comes from build/tidy, configured (never built) with
# clang++ so that the fuzz targets are in it too. The files run in parallel,
# one clang-tidy each (NUMBRA_JOBS at a time); what each reports goes to
# build/tidy/findings/, and the findings are printed together at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh

numbra_require build bench fuzz lint

build=build/tidy
if [ ! -f "$build/compile_commands.json" ]; then
  numbra_say "configuring $build for clang-tidy"
  cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang \
    -DNUMBRA_BENCH=ON -DNUMBRA_FUZZ=ON -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >"$build.log" 2>&1 || {
    cat "$build.log" >&2
    numbra_say "configuring $build failed"
    exit 1
  }
fi

if [ $# -gt 0 ]; then
  files=()
  for file in "$@"; do files+=("$(realpath "$file")"); done
else
  # CMake writes one "file" line for each compiled source.
  mapfile -t files < <(sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$build/compile_commands.json" | sort -u)
fi

findings="$build/findings"
rm -rf "$findings"
mkdir -p "$findings"
numbra_say "clang-tidy over ${#files[@]} sources"
# A database written for g++ may carry warning options clang does not know
# (GCC 12's -Wno-restrict), which clang-tidy would report as errors.
# shellcheck disable=SC2016  # the inner shell expands its own arguments
printf '%s\0' "${files[@]}" |
  xargs -0 -P "$(numbra_jobs)" -I{} sh -c '
    log="$1/$(echo "$2" | tr / _).log"
    clang-tidy -p "$0" --quiet --extra-arg=-Wno-unknown-warning-option "$2" >"$log" 2>&1 ||
      { echo "exit status $?" >>"$log"; mv "$log" "$log.failed"; }
  ' "$build" "$findings" {}

failed=("$findings"/*.failed)
if [ -e "${failed[0]}" ]; then
  # A finding in a header shows in every source that includes it: each is
  # listed once here, with its context in the logs.
  # A run that failed without a finding (a source that did not parse, say)
  # shows its whole log.
  grep -h -E '^[^ ]+:[0-9]+:[0-9]+: (warning|error):' "${failed[@]}" | sort -u >&2 ||
    cat "${failed[@]}" >&2
  numbra_say "clang-tidy: findings in ${#failed[@]} of ${#files[@]} sources (above; each with its context in $findings/)"
  exit 1
fi
numbra_say "clang-tidy: no findings"
