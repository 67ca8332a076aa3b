#!/usr/bin/env bash
# Quiet out-of-tree builds, shared by ./play, ./run-tests and the Makefile.
#
#   numbra_build DIR TARGET [CMAKE_OPTION...]
#
# configures DIR from the repository (only the first time: later builds
# re-run cmake by themselves when a CMakeLists.txt changes) and builds TARGET
# with one job per core. The output goes to DIR/numbra-build.log and is
# printed only when something fails. Uses numbra_say and numbra_jobs from
# scripts/deps.sh, which is sourced first.

NUMBRA_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

numbra_build() {
  local dir="$1" target="$2"
  shift 2
  local log="$dir/numbra-build.log"
  mkdir -p "$dir"
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    if ! cmake -S "$NUMBRA_ROOT" -B "$dir" "$@" >"$log" 2>&1; then
      cat "$log" >&2
      rm -f "$dir/CMakeCache.txt" # so the next run configures afresh
      numbra_say "configuring $dir failed (the log is above)"
      return 1
    fi
  fi
  if ! cmake --build "$dir" --target "$target" -j "$(numbra_jobs)" >"$log" 2>&1; then
    cat "$log" >&2
    numbra_say "building $target in $dir failed (the log is above)"
    return 1
  fi
}
