#!/usr/bin/env bash
# Builds the Debian package (scripts/package.sh) and checks it the way a
# packager would: its control fields and its files, its manual page as
# packed; then, as root, that it installs, that the installed game starts,
# and that it removes again leaving nothing behind.
#
# Without root the install and removal are skipped, and so they are when a
# numbra package is installed already: that one is left alone.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh

# tmux plays the installed game; groff formats its manual page.
numbra_require package test

work="$(mktemp -d "${TMPDIR:-/tmp}/numbra-package.XXXXXX")"
installed=no
cleanup() {
  if [ "$installed" = yes ]; then
    numbra_say "package check: removing the package it installed"
    dpkg -r numbra >/dev/null 2>&1 || true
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

deb="$(scripts/package.sh | tail -n 1)"

# --- What the package says of itself.
field() { dpkg-deb -f "$deb" "$1"; }
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/package/CMakeCache.txt)"
[ "$(field Package)" = numbra ] || fail "the package is called '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "version $(field Version), the project's is $version"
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
./usr/share/doc/numbra/changelog.gz
./usr/share/doc/numbra/copyright
./usr/share/man/man6/numbra.6.gz"
packed="$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort)"
[ "$packed" = "$expected" ] || fail "the package holds other files than expected:
$packed"

# --- The manual page as packed.
dpkg-deb -x "$deb" "$work/unpacked"
gzip -dc "$work/unpacked/usr/share/man/man6/numbra.6.gz" >"$work/numbra.6"
page_status=0
bash man/check.sh "$work/numbra.6" "$version" >/dev/null || page_status=$?
case "$page_status" in
  0) say "the packed manual page formats without warnings" ;;
  77) say "no groff: the packed manual page is not checked" ;;
  *) fail "the packed manual page does not format cleanly" ;;
esac

# --- Installing and removing it, as root only.
if [ "$(id -u)" != 0 ]; then
  say "not root: $deb is not installed and removed (run this as root for that)"
  exit 0
fi
package_state() { dpkg-query -W -f='${db:Status-Abbrev}' numbra 2>/dev/null || true; }
if [ -n "$(package_state)" ] && [ "$(package_state)" != "un " ]; then
  say "a numbra package is installed here already; it is left alone, and $deb is not installed"
  exit 0
fi

dpkg -i "$deb" >"$work/dpkg-install.log" 2>&1 || {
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

dpkg -r numbra >"$work/dpkg-remove.log" 2>&1 || {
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
say "removed with dpkg -r, nothing left behind"
