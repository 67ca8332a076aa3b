#!/usr/bin/env bash
# Builds the Debian package of numbra: a Release build of the game alone (no
# tests, no sanitizers) in build/package/, installed under /usr and packed by
# cpack. Prints the path of the .deb as its last line.
#
# The compiler and linker flags are Debian's own (dpkg-buildflags), with all
# of its hardening: the flags a Debian package of a game is built with.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
source scripts/build.sh

numbra_require build package

dir=build/package
log="$dir/numbra-package.log"
mkdir -p "$dir"

# Configured on every run, so the flags always are those dpkg gives now.
export DEB_BUILD_MAINT_OPTIONS="hardening=+all"
numbra_say "configuring the Release build in $dir"
if ! cmake -S . -B "$dir" \
  -DCMAKE_BUILD_TYPE=Release \
  -DNUMBRA_TESTS=OFF -DNUMBRA_SANITIZE=OFF -DNUMBRA_BENCH=OFF \
  -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >"$log" 2>&1; then
  cat "$log" >&2
  numbra_say "configuring $dir failed (the log is above)"
  exit 1
fi

numbra_say "building the game and packing it"
rm -f "$dir"/numbra_*.deb
numbra_build "$dir" package

version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$dir/CMakeCache.txt")"
deb="$dir/numbra_${version}_$(dpkg --print-architecture).deb"
if [ ! -f "$deb" ]; then
  numbra_say "cpack made no $deb"
  exit 1
fi
numbra_say "made $deb"
echo "$deb"
