#!/usr/bin/env bash
# The Debian packages numbra needs, and the one place that installs them.
#
# Sourced by ./play and ./run-tests (and run by the Makefile) before any build,
# so a machine with nothing but bash, git and apt gets what it lacks, and a
# machine that has everything installs nothing and goes on at once.
#
#   numbra_require SET...   makes sure the packages of the named sets are
#                           installed: with apt-get as root, through sudo
#                           otherwise; if neither works it names what is
#                           missing and stops the script.
#   numbra_jobs             how many build jobs to run: NUMBRA_JOBS if set,
#                           otherwise one per core.
#
# Run directly, `scripts/deps.sh SET...` does the same as numbra_require.

declare -A NUMBRA_PACKAGES=(
  # compile and link the game and the unit tests
  [build]="g++ make cmake pkg-config libncurses-dev libgtest-dev"
  # what the end-to-end suite drives the game with, and what checks the
  # manual page and the desktop entry
  [test]="tmux groff-base python3 desktop-file-utils"
  # what builds the Debian packages from debian/ (make deb); the build
  # dependencies themselves are debian/control's, which the build set holds
  # too (a unit test, build_depends, keeps the two the same)
  [package]="build-essential dpkg-dev debhelper"
  # what checks the packages as Debian would: lintian, and autopkgtest, which
  # runs debian/tests against the installed package (whose man reads the
  # installed manual page)
  [package-check]="lintian autopkgtest man-db"
  # the benchmark library, and strace for the system calls per key
  [bench]="libbenchmark-dev strace"
  # the formatter the sources are kept clean with
  [format]="clang-format"
  # the linters: shellcheck for the scripts, clang-tidy for the sources
  [lint]="shellcheck clang-tidy"
  # the memory checker scripts/memcheck.sh runs the normal build under
  [memcheck]="valgrind"
  # the fuzz targets: clang and its libFuzzer and sanitizer runtimes
  [fuzz]="clang libclang-rt-dev"
  # the browser's compiler, em++, that the console and the game must build with
  [emscripten]="emscripten"
  # the browser front end: Emscripten builds the page, Python serves it
  [web]="emscripten python3"
  # what the browser tests and the page's benchmark drive it with: headless
  # Chromium through Selenium
  [browser]="chromium chromium-driver python3 python3-selenium"
)

numbra_say() {
  printf 'numbra: %s\n' "$*" >&2
}

numbra_jobs() {
  if [[ ${NUMBRA_JOBS-} =~ ^[1-9][0-9]*$ ]]; then
    echo "$NUMBRA_JOBS"
  else
    nproc 2>/dev/null || echo 2
  fi
}

# Prints the wanted packages that dpkg does not list as installed.
numbra_missing_packages() {
  local installed
  # One dpkg-query call for all of them: cheap enough to run on every start.
  # Unknown packages are reported on stderr and simply stay missing.
  installed=" $(dpkg-query -W -f='${db:Status-Abbrev}|${Package}\n' "$@" 2>/dev/null |
    sed -n 's/^ii *|//p' | tr '\n' ' ' || true) "
  local package
  for package in "$@"; do
    case "$installed" in
      *" $package "*) ;;
      *) printf '%s\n' "$package" ;;
    esac
  done
}

# Runs apt-get as root, or through sudo; fails if there is no way to be root.
numbra_apt_get() {
  if [ "$(id -u)" = 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get "$@"
  elif command -v sudo >/dev/null 2>&1; then
    # Without a terminal sudo cannot ask for a password, so it must not try.
    local sudo_flags=()
    [ -t 0 ] || sudo_flags=(-n)
    sudo "${sudo_flags[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "$@"
  else
    return 1
  fi
}

# Names the missing packages, and how to install them, and stops.
numbra_stop_for_packages() {
  local why="$1"
  shift
  numbra_say "$why: $*"
  numbra_say "install them as root, then run this again:"
  printf '  apt-get install %s\n' "$*" >&2
  exit 1
}

numbra_require() {
  local packages=() set_name
  for set_name in "$@"; do
    # shellcheck disable=SC2206  # the lists are plain words on purpose
    packages+=(${NUMBRA_PACKAGES[$set_name]})
  done

  if ! command -v dpkg-query >/dev/null 2>&1; then
    numbra_say "no dpkg here, so no package check; make sure these are installed: ${packages[*]}"
    return 0
  fi

  local missing
  mapfile -t missing < <(numbra_missing_packages "${packages[@]}")
  [ "${#missing[@]}" = 0 ] && return 0

  if [ "$(id -u)" != 0 ] && ! command -v sudo >/dev/null 2>&1; then
    numbra_stop_for_packages "without root or sudo these needed packages cannot be installed" "${missing[@]}"
  fi
  numbra_say "installing the missing packages with apt-get: ${missing[*]}"
  # A failed update may still leave usable package lists, so only the
  # install itself decides.
  numbra_apt_get -q update >/dev/null || true
  numbra_apt_get -q -y --no-install-recommends install "${missing[@]}" ||
    numbra_stop_for_packages "installing these needed packages failed" "${missing[@]}"

  mapfile -t missing < <(numbra_missing_packages "${packages[@]}")
  [ "${#missing[@]}" = 0 ] || numbra_stop_for_packages "these needed packages are still missing" "${missing[@]}"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  set -euo pipefail
  numbra_require "$@"
fi
