#!/usr/bin/env bash
# Builds the Debian packages from debian/ (scripts/deb.sh, `make deb`) and
# checks them the way a packager would: the binary package's control fields
# and files, its manual page and desktop entry as packed, and lintian
# --pedantic on the .dsc and the .deb, which may report nothing that is not
# overridden with its reason (debian/*lintian-overrides). Then, as root:
# that it installs, that the installed game starts, the autopkgtest
# (debian/tests) against it, and that it removes again leaving nothing.
#
# Without root the install, the autopkgtest and the removal are skipped, and
# so they are when a numbra package is installed already: that one is left
# alone.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh

# tmux plays the installed game; groff formats its manual page;
# desktop-file-validate checks its desktop entry.
numbra_require package package-check test

work="$(mktemp -d "${TMPDIR:-/tmp}/numbra-package.XXXXXX")"
installed=no
cleanup() {
  if [ "$installed" = yes ]; then
    numbra_say "package check: removing the package it installed"
    dpkg_waiting -r numbra >/dev/null 2>&1 || true
  fi
  if [ -S "$work/tmux" ]; then tmux -S "$work/tmux" kill-server 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  numbra_say "package check failed: $*"
  exit 1
}
say() {
  numbra_say "package check: $*"
}

# dpkg, waiting while another dpkg or apt holds its lock (only one may run
# at a time on a machine).
dpkg_waiting() {
  local tries=0 status output
  while :; do
    status=0
    output="$(dpkg "$@" 2>&1)" || status=$?
    if [ "$status" = 0 ] || ! grep -q 'lock' <<<"$output" || [ "$tries" -ge 120 ]; then
      printf '%s\n' "$output"
      return "$status"
    fi
    [ "$tries" != 0 ] || say "dpkg is locked by another process; waiting for it"
    tries=$((tries + 1))
    sleep 5
  done
}

deb="$(scripts/deb.sh | tail -n 1)"
out="$(dirname "$deb")"
version="$(dpkg-parsechangelog -S Version)"
dsc="$out/numbra_$version.dsc"
tree="$out/numbra-$version"

# --- What the package says of itself.
field() { dpkg-deb -f "$deb" "$1"; }
project_version="$(sed -n 's/^project(numbra VERSION \([^ ]*\) .*/\1/p' CMakeLists.txt)"
[ "$(field Package)" = numbra ] || fail "the package is called '$(field Package)'"
[ "$(field Version)" = "$project_version" ] ||
  fail "version $(field Version), the project's (CMakeLists.txt) is $project_version"
[ "$(field Section)" = games ] || fail "section '$(field Section)', not games"
[ -n "$(field Maintainer)" ] || fail "no Maintainer field"
depends="$(field Depends)"
for library in libc6 libstdc++6 libncurses6 libtinfo6; do
  [[ ", $depends," == *", $library "* || ", $depends," == *", $library,"* ]] ||
    fail "Depends does not name $library: $depends"
done
say "Depends: $depends"

# --- Exactly these files, and nothing of the tests.
expected="./usr/games/numbra
./usr/share/applications/numbra.desktop
./usr/share/doc/numbra/changelog.gz
./usr/share/doc/numbra/copyright
./usr/share/icons/hicolor/scalable/apps/numbra.svg
./usr/share/lintian/overrides/numbra
./usr/share/man/man6/numbra.6.gz"
packed="$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort)"
[ "$packed" = "$expected" ] || fail "the package holds other files than expected:
$packed"

# --- The files as packed: one source for each, the page and the entry clean.
dpkg-deb -x "$deb" "$work/unpacked"
doc="$work/unpacked/usr/share/doc/numbra"
cmp -s "$doc/copyright" debian/copyright || fail "the packed copyright file is not debian/copyright"
gzip -dc "$doc/changelog.gz" | cmp -s - debian/changelog ||
  fail "the packed changelog is not debian/changelog"
cmp -s "$work/unpacked/usr/share/icons/hicolor/scalable/apps/numbra.svg" data/numbra.svg ||
  fail "the packed icon is not data/numbra.svg"
gzip -dc "$work/unpacked/usr/share/man/man6/numbra.6.gz" >"$work/numbra.6"
page_status=0
bash man/check.sh "$work/numbra.6" "$version" >/dev/null || page_status=$?
case "$page_status" in
  0) say "the packed manual page formats without warnings" ;;
  77) say "no groff: the packed manual page is not checked" ;;
  *) fail "the packed manual page does not format cleanly" ;;
esac
bash data/check.sh "$work/unpacked/usr/share/applications/numbra.desktop" >/dev/null ||
  fail "the packed desktop entry does not validate"
say "the packed desktop entry validates; copyright, changelog and icon are the tree's"

# --- lintian, as pedantic as it gets. Every tag it shows must be
# overridden, with the reason beside the override: no line of an error,
# warning, info, pedantic or experimental tag (E: W: I: P: X:). Overridden
# tags are listed too (O:, their reasons as N:), so that they stay in sight.
for package in "$dsc" "$deb"; do
  lintian_status=0
  lintian --pedantic --display-info --display-experimental --show-overrides \
    --fail-on error,warning "$package" >"$work/lintian" 2>&1 || lintian_status=$?
  # As root lintian says that it had better not run as root; nothing else.
  sed -i '/^running with root privileges is not recommended!$/d' "$work/lintian"
  sed "s|^|  lintian $(basename "$package"): |" "$work/lintian" >&2
  if [ "$lintian_status" != 0 ] || grep -q '^[EWIPX]: ' "$work/lintian"; then
    fail "lintian reports tags that are not overridden on $package (above)"
  fi
done
say "lintian --pedantic: nothing on $(basename "$dsc") and $(basename "$deb") but the overridden"

# --- Installing and removing it, and the autopkgtest, as root only.
if [ "$(id -u)" != 0 ]; then
  say "not root: $deb is not installed, tested and removed (run this as root for that)"
  exit 0
fi
package_state() { dpkg-query -W -f='${db:Status-Abbrev}' "${1:-numbra}" 2>/dev/null || true; }
if [ -n "$(package_state)" ] && [ "$(package_state)" != "un " ]; then
  say "a numbra package is installed here already; it is left alone, and $deb is not installed"
  exit 0
fi

dpkg_waiting -i "$deb" >"$work/dpkg-install.log" 2>&1 || {
  cat "$work/dpkg-install.log" >&2
  fail "dpkg -i failed (the log is above)"
}
installed=yes
dpkg -L numbra >"$work/listed"
say "installed with dpkg -i"

# Without a terminal the game must refuse to start, with status 2.
status=0
/usr/games/numbra </dev/null >"$work/stdout" 2>"$work/stderr" || status=$?
[ "$status" = 2 ] || fail "/usr/games/numbra without a terminal ended with status $status, not 2"
grep -q '^numbra: needs a terminal' "$work/stderr" ||
  fail "/usr/games/numbra without a terminal said: $(cat "$work/stderr")"

# In a terminal: the title screen, then 0 ends the game with status 0.
tm() { tmux -S "$work/tmux" -f /dev/null "$@"; }
tm new-session -d -x 80 -y 25 \
  "env TERM=tmux-256color /usr/games/numbra; echo \$? >'$work/status'; sleep 60"
for _ in $(seq 100); do
  tm capture-pane -p | grep -q 'BIBLE NUMBRA COMPUTER GAMES' && break
  sleep 0.1
done
tm capture-pane -p | grep -q 'BIBLE NUMBRA COMPUTER GAMES' ||
  fail "the installed game showed no title screen in tmux:
$(tm capture-pane -p)"
tm send-keys 0
for _ in $(seq 100); do
  [ -s "$work/status" ] && break
  sleep 0.1
done
[ "$(cat "$work/status" 2>/dev/null)" = 0 ] ||
  fail "the installed game did not end with status 0 after the key 0"
tm kill-server 2>/dev/null || true
say "/usr/games/numbra runs: status 2 without a terminal, its menu in tmux, 0 ends it"

grep -qx /usr/share/man/man6/numbra.6.gz "$work/listed" || fail "dpkg -L does not list the manual page"
if [ -f /usr/share/man/man6/numbra.6.gz ]; then
  if command -v man >/dev/null 2>&1; then
    man -l /usr/share/man/man6/numbra.6.gz 2>&1 | grep -q 'numbra - number-guessing game' ||
      fail "man -l does not show the installed manual page"
    say "man -l shows the installed manual page"
  fi
else
  # Slim container images tell dpkg to leave manual pages out.
  say "dpkg left /usr/share/man out on this machine (path-exclude), so the installed page is not read"
fi

# The autopkgtest with the null runner: on this machine, against this .deb
# (which it installs again through apt, waiting for apt's lock as long as
# dpkg_waiting does). Where the runner cannot set the testbed up (status
# 16), the test's script runs directly on the package installed above.
printf 'DPkg::Lock::Timeout "600";\n' >"$work/apt.conf"
test_status=0
APT_CONFIG="$work/apt.conf" autopkgtest --output-dir "$work/autopkgtest" "$dsc" "$deb" -- null \
  >"$work/autopkgtest.log" 2>&1 || test_status=$?
case "$test_status" in
  0)
    sed -n 's/^/  autopkgtest: /p' "$work/autopkgtest/summary" >&2
    say "autopkgtest (null runner) passed against $deb"
    ;;
  16)
    tail -n 20 "$work/autopkgtest.log" >&2
    say "autopkgtest could not set up its null testbed (above); running debian/tests/play directly"
    mkdir -p "$work/play"
    AUTOPKGTEST_TMP="$work/play" bash "$tree/debian/tests/play" ||
      fail "debian/tests/play failed on the installed package"
    say "debian/tests/play passed on the installed package (run directly, not by autopkgtest)"
    ;;
  *)
    cat "$work/autopkgtest.log" >&2
    fail "autopkgtest failed with status $test_status (its log is above)"
    ;;
esac

dpkg_waiting -r numbra >"$work/dpkg-remove.log" 2>&1 || {
  cat "$work/dpkg-remove.log" >&2
  fail "dpkg -r failed (the log is above)"
}
installed=no
state="$(package_state)"
[ -z "$state" ] || [ "$state" = "un " ] || fail "after dpkg -r the package is still '$state'"
# Shared directories such as /usr/games stay; every file and the doc
# directory, which are only ours, must go.
while IFS= read -r path; do
  if [ -f "$path" ]; then fail "dpkg -r left $path behind"; fi
done <"$work/listed"
if [ -e /usr/share/doc/numbra ]; then fail "dpkg -r left /usr/share/doc/numbra behind"; fi
state="$(package_state autopkgtest-satdep)"
[ -z "$state" ] || [ "$state" = "un " ] || fail "autopkgtest left its autopkgtest-satdep package '$state'"
say "removed with dpkg -r, nothing left behind"
