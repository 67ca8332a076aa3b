#!/usr/bin/env bash
# Quiet out-of-tree builds, shared by ./play, ./run-tests and the other
# scripts (memcheck, the package).
#
#   numbra_build DIR TARGET [CMAKE_OPTION...]
#
# configures DIR from the repository (only the first time: later builds
# re-run cmake by themselves when a CMakeLists.txt changes) and builds TARGET
# with one job per core. The output goes to DIR/numbra-build.log and is
# printed only when something fails; while the build works, a terminal on
# standard error shows its progress on one line, which is cleared after.
#
#   numbra_build_saying WHAT DIR TARGET [CMAKE_OPTION...]
#
# does the same and, as soon as there is anything to configure or compile,
# says WHAT (one or more lines) before anything else of the build is shown; a
# build with nothing to do says nothing. Uses numbra_say and numbra_jobs from scripts/deps.sh,
# which is sourced first.
#
# NUMBRA_SOURCE (the repository unless set) is the project configured, and
# NUMBRA_CONFIGURE (`cmake` unless set) the command that configures it, so
# that the page's own project is configured with `emcmake cmake`.
#
#   numbra_emscripten_env
#
# sets up the environment Debian's Emscripten needs (see below).

NUMBRA_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

numbra_build() {
  local dir="$1" target="$2"
  shift 2
  numbra_build_saying "" "$dir" "$target" "$@"
}

numbra_build_saying() {
  local what="$1" dir="$2" target="$3"
  shift 3
  local log="$dir/numbra-build.log"
  mkdir -p "$dir"
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    # A first configure means a whole build ahead: say so now.
    numbra_say_lines "$what"
    what=
    local configure
    read -r -a configure <<<"${NUMBRA_CONFIGURE:-cmake}"
    if ! "${configure[@]}" -S "${NUMBRA_SOURCE:-$NUMBRA_ROOT}" -B "$dir" "$@" >"$log" 2>&1; then
      cat "$log" >&2
      rm -f "$dir/CMakeCache.txt" # so the next run configures afresh
      numbra_say "configuring $dir failed (the log is above)"
      return 1
    fi
  else
    : >"$log"
  fi
  # The status is cmake's, whatever the caller's pipefail.
  if ! (
    set -o pipefail
    cmake --build "$dir" --target "$target" -j "$(numbra_jobs)" 2>&1 |
      numbra_watch_build "$log" "$what"
  ); then
    cat "$log" >&2
    numbra_say "building $target in $dir failed (the log is above)"
    return 1
  fi
}

# Debian's Emscripten runs its JS optimizer and the programs it builds with
# node, which finds Debian's node modules only through NODE_PATH when the node
# first on PATH is another one. It keeps its cache of system libraries in its
# own folder, which only root may write to; an ordinary user gets one under
# build/, shared by every em++ build.
numbra_emscripten_env() {
  export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
  if [ ! -w /usr/share/emscripten/cache ]; then
    export EM_CACHE="${EM_CACHE:-$NUMBRA_ROOT/build/emscripten-cache}"
  fi
}

# Says each line of its argument (nothing for an empty one).
numbra_say_lines() {
  local line
  [ -z "$1" ] || while IFS= read -r line; do numbra_say "$line"; done <<<"$1"
}

# A line of the build's output that means work: a file compiled or linked,
# or cmake run again (Makefiles print "[ 42%] Building …", Ninja "[3/40] …").
numbra_build_works() {
  [[ $1 =~ ^\[\ *[0-9]+(%|/[0-9]+)\]\ (Building|Linking) || $1 == "-- Configuring"* ]]
}

# Reads the build's output: keeps it in LOG, says WHAT (if any) at the first
# line of work, and shows the progress on one line of a terminal on stderr.
numbra_watch_build() {
  local log="$1" what="$2" line shown='' columns=80 size
  local tty=
  if [ -t 2 ] || [ -n "${NUMBRA_PROGRESS_LINE-}" ]; then
    tty=1
    size=$(stty size 0<&2 2>/dev/null) && columns=${size#* }
  fi
  while IFS= read -r line || [ -n "$line" ]; do
    printf '%s\n' "$line" >>"$log"
    numbra_build_works "$line" || continue
    numbra_say_lines "$what"
    what=
    [ -n "$tty" ] || continue
    line=$(numbra_progress_text "$line")
    printf '\r\033[K%s' "${line:0:columns-1}" >&2
    shown=1
  done
  # The progress line goes, so that what follows starts on a clean line.
  [ -z "$shown" ] || printf '\r\033[K' >&2
  return 0
}

# "[ 42%] Building CXX object CMakeFiles/numbra_core.dir/src/screen.cpp.o"
# becomes "numbra: [ 42%] compiling src/screen.cpp". The path is the
# source's in the repository: CMake names an object after its source's path
# in the project's folder (NUMBRA_SOURCE), or after its whole path, less the
# leading slash, for a source outside it.
numbra_progress_text() {
  local line="$1" root="${NUMBRA_ROOT#/}/" project="${NUMBRA_SOURCE:-$NUMBRA_ROOT}/"
  project=${project#"$NUMBRA_ROOT"/}
  if [[ $line =~ ^(\[[^]]*\])\ Building\ [A-Z]+\ object\ .*\.dir/(.*)\.o$ ]]; then
    local source="${BASH_REMATCH[2]}"
    if [[ $source == "$root"* ]]; then
      source=${source#"$root"}
    else
      source="$project$source"
    fi
    line="${BASH_REMATCH[1]} compiling $source"
  elif [[ $line =~ ^(\[[^]]*\])\ Linking\ [A-Z]+\ [a-z\ ]*\ (.*)$ ]]; then
    line="${BASH_REMATCH[1]} linking ${BASH_REMATCH[2]}"
  fi
  printf 'numbra: %s' "$line"
}
