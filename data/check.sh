#!/usr/bin/env bash
# Checks the desktop entry the way desktop environments read it: it must
# validate without a single error, warning or hint.
#
#   data/check.sh ENTRY
#
# Exits 77 (skipped) when desktop-file-validate is not installed.
set -euo pipefail
entry="$1"

if ! command -v desktop-file-validate >/dev/null 2>&1; then
  echo "desktop-file-validate is not installed (Debian package desktop-file-utils): skipped" >&2
  exit 77
fi

# It prints a line for every finding, hints included, and fails on errors only.
status=0
findings="$(desktop-file-validate "$entry" 2>&1)" || status=$?
if [ "$status" != 0 ] || [ -n "$findings" ]; then
  printf '%s\n' "$findings" >&2
  echo "$entry: desktop-file-validate finds fault with it (above)" >&2
  exit 1
fi
echo "$entry: validates without findings"
