#!/usr/bin/env bash
# debian/control's Build-Depends and scripts/deps.sh name the same packages:
# a package build and ./play must not need different things. Every build
# dependency is in deps.sh's build set, and every package of that set is a
# build dependency or one of build-essential's (g++ and make, which a Debian
# build always has and so never names); debhelper-compat comes with
# debhelper, and build-essential too is in the package set.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh

# The field with its continuation lines, one name a line: versions,
# architectures, build profiles and the :native qualifier dropped.
build_depends="$(awk '
  /^Build-Depends:/ { on = 1; sub(/^Build-Depends:/, ""); print; next }
  on && /^[ \t]/ { print; next }
  { on = 0 }' debian/control |
  tr ',' '\n' | sed 's/([^)]*)//g; s/\[[^]]*\]//g; s/<[^>]*>//g; s/:[a-z]*//; s/[[:space:]]//g; /^$/d' |
  sort -u)"

words() { tr ' ' '\n' <<<"$1" | sed '/^$/d' | sort -u; }
line() { tr '\n' ' ' <<<"$1"; }
from_control="$( (grep -vx debhelper-compat <<<"$build_depends" || true; printf 'g++\nmake\n') | sort -u)"
build_set="$(words "${NUMBRA_PACKAGES[build]}")"
package_set="$(words "${NUMBRA_PACKAGES[package]}")"

status=0
only_control="$(comm -23 <(printf '%s\n' "$from_control") <(printf '%s\n' "$build_set"))"
only_deps="$(comm -13 <(printf '%s\n' "$from_control") <(printf '%s\n' "$build_set"))"
if [ -n "$only_control" ]; then
  echo "in debian/control's Build-Depends but not in scripts/deps.sh's build set: $(line "$only_control")"
  status=1
fi
if [ -n "$only_deps" ]; then
  echo "in scripts/deps.sh's build set but not in debian/control's Build-Depends: $(line "$only_deps")"
  status=1
fi
for needed in debhelper build-essential; do
  if ! grep -qx "$needed" <<<"$package_set"; then
    echo "scripts/deps.sh's package set lacks $needed, which a package build needs"
    status=1
  fi
done
[ "$status" != 0 ] || echo "Build-Depends and scripts/deps.sh agree: $(line "$build_set")"
exit "$status"
