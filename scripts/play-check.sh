#!/usr/bin/env bash
# Checks what the first ./play of a fresh copy of the sources says: that it is
# building, before any output of the build itself, and, when the build fails,
# the build's error. The copy gets one source that cannot compile, which the
# build reaches first, so the check costs a configure and a compile or two,
# not a whole build. Then the progress line, fed a build's output as a
# terminal would see it.
#
#   scripts/play-check.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/numbra-play.XXXXXX")"
trap '[ -n "${PLAY_CHECK_KEEP-}" ] || rm -rf "$work"' EXIT

fail() {
  echo "play check: $*" >&2
  [ ! -s "$work/err" ] || sed 's/^/  | /' "$work/err" >&2
  exit 1
}

# The sources as a fresh clone has them: what git tracks, and new files not
# yet committed; never build/.
copy="$work/numbra"
mkdir "$copy"
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git -C "$root" ls-files -z --cached --others --exclude-standard |
    (
      # A file deleted but not yet committed is simply not copied.
      cd "$root"
      xargs -0 cp --parents -t "$copy" 2>/dev/null
    ) || true
else
  tar -C "$root" --exclude=./build -cf - . | tar -C "$copy" -xf -
fi
if [ ! -x "$copy/play" ] || [ -e "$copy/build" ]; then fail "the copy of the sources is not a fresh one"; fi

# The console is the first library the game is built from, so its first
# source is among the first compiled.
printf '%s\n' '#error "deliberately broken: the play check wants a failing build"' >>"$copy/src/console/console.cpp"

status=0
# One job, so that make stops at the broken file.
NUMBRA_JOBS=1 "$copy/play" </dev/null >"$work/out" 2>"$work/err" || status=$?
((status != 0)) || fail "./play ended with status 0 on a broken build"
first=$(head -n 1 "$work/err")
[[ $first == "numbra: building the game in build/"* ]] ||
  fail "the first line is not that it is building: $first"
grep -q '^numbra: once built, build/numbra starts it without rebuilding$' "$work/err" ||
  fail "it does not say how to start the game without rebuilding"
said=$(grep -n -m1 '^numbra: building the game' "$work/err" | cut -d: -f1)
error=$(grep -n -m1 'deliberately broken' "$work/err" | cut -d: -f1)
[ -n "$error" ] || fail "the build's error is not shown"
((said < error)) || fail "the build's output comes before it says it is building"
grep -q '^numbra: building numbra in build failed (the log is above)$' "$work/err" ||
  fail "it does not say that the build failed"
grep -q 'needs a terminal' "$work/err" && fail "the game was started after a failed build"

# The progress line: every step overwrites the one before, the announcement
# comes once, before the first step, and the line is cleared at the end.
source "$root/scripts/deps.sh"
source "$root/scripts/build.sh"
printf '%s\n' "-- Configuring done" \
  "[ 10%] Building CXX object CMakeFiles/numbra_core.dir/src/console/screen.cpp.o" \
  "[ 50%] Built target numbra_core" \
  "[100%] Linking CXX executable numbra" |
  NUMBRA_PROGRESS_LINE=1 numbra_watch_build "$work/log" "building it" 2>"$work/progress"
expected=$'numbra: building it\n\r\e[Knumbra: -- Configuring done\r\e[Knumbra: [ 10%] compiling src/console/screen.cpp\r\e[Knumbra: [100%] linking numbra\r\e[K'
[[ $(<"$work/progress") == "$expected" ]] ||
  fail "the progress line is not as expected: $(cat -v "$work/progress")"
[[ $(wc -l <"$work/log") == 4 ]] || fail "the log does not hold the build's output"
# The page's project lives in src/web and takes sources from outside it,
# which CMake names by their whole path: both show as paths in the repository.
shown=$(NUMBRA_SOURCE="$NUMBRA_ROOT/src/web" numbra_progress_text \
  "[  5%] Building CXX object CMakeFiles/numbra.dir${NUMBRA_ROOT}/src/console/text.cpp.o")
[[ $shown == "numbra: [  5%] compiling src/console/text.cpp" ]] || fail "a source outside the project shows as $shown"
shown=$(NUMBRA_SOURCE="$NUMBRA_ROOT/src/web" numbra_progress_text \
  "[  9%] Building CXX object CMakeFiles/numbra.dir/browser_main.cpp.o")
[[ $shown == "numbra: [  9%] compiling src/web/browser_main.cpp" ]] || fail "a source of the project shows as $shown"
echo "play check: the first ./play says it builds, shows a failing build's error, and keeps its progress on one line"
