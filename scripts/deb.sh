#!/usr/bin/env bash
# Builds numbra's Debian packages from debian/ (`make deb`): the native
# source package and the binary packages, with dpkg-buildpackage -us -uc,
# as a distribution builds them. It works in a copy of the files git tracks,
# build/deb/numbra-VERSION/, made afresh every time, so everything the
# build makes lands in build/deb/ and nothing in the tree: the .dsc and the
# source tarball, the .deb and its -dbgsym package, the .changes and
# .buildinfo files, and inside the copy obj-*/ and debian/numbra/. Prints
# the path of the .deb as its last line.
#
# Uncommitted changes to tracked files are built as they are; new files
# must be added to git first. DEB_BUILD_OPTIONS is passed on (nocheck, for
# one, leaves the unit tests out). Build dependencies that are missing are
# installed with apt-get build-dep, from debian/control.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh

numbra_require package

git rev-parse --is-inside-work-tree >/dev/null 2>&1 ||
  { numbra_say "make deb copies the files git tracks, and this is no git checkout"; exit 1; }

version="$(dpkg-parsechangelog -S Version)"
out=build/deb
tree="$out/numbra-$version"
log="$out/numbra-deb.log"
rm -rf "$out"
mkdir -p "$tree"
# Tracked files deleted in the work tree stay out.
git ls-files -z | while IFS= read -r -d '' file; do
  if [ -e "$file" ] || [ -L "$file" ]; then printf '%s\0' "$file"; fi
done | tar --null --files-from=- --create --file=- | tar --extract --file=- --directory="$tree"

if ! (cd "$tree" && dpkg-checkbuilddeps) 2>"$log"; then
  numbra_say "$(sed 's/^dpkg-checkbuilddeps: error: //' "$log")"
  numbra_say "installing the build dependencies with apt-get build-dep"
  numbra_apt_get -q -y --no-install-recommends build-dep "$PWD/$tree" >>"$log" 2>&1 || {
    cat "$log" >&2
    numbra_say "installing the build dependencies failed; as root: apt-get build-dep ./"
    exit 1
  }
fi

numbra_say "building the source and binary packages in $tree (the log is $log)"
if ! (cd "$tree" && dpkg-buildpackage -us -uc -j"$(numbra_jobs)") >"$log" 2>&1; then
  cat "$log" >&2
  numbra_say "dpkg-buildpackage failed in $tree (the log is above)"
  exit 1
fi

deb="$out/numbra_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { numbra_say "dpkg-buildpackage made no $deb"; exit 1; }
numbra_say "made $deb and $out/numbra_$version.dsc"
echo "$deb"
