#!/usr/bin/env bash
# Checks the manual page: it names the program's version and groff formats it
# without a single warning.
#
#   man/check.sh PAGE VERSION
#
# Exits 77 (skipped) when groff is not installed.
set -euo pipefail
page="$1"
version="$2"

if ! grep -q "^\.TH NUMBRA 6 [^ ]* \"numbra $version\"" "$page"; then
  echo "$page: the .TH line does not name numbra $version:" >&2
  grep '^\.TH' "$page" >&2 || true
  exit 1
fi

if ! command -v groff >/dev/null 2>&1; then
  echo "groff is not installed (Debian package groff-base): skipped" >&2
  exit 77
fi

# -ww: every warning; -z: format, but throw the output away.
warnings="$(LC_ALL=C.UTF-8 groff -man -ww -z "$page" 2>&1)"
if [ -n "$warnings" ]; then
  printf '%s\n' "$warnings" >&2
  echo "$page: groff warns (above)" >&2
  exit 1
fi

# And the way a reader gets it, through man and its preprocessors.
if command -v man >/dev/null 2>&1; then
  warnings="$(MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -l "$page" 2>&1 >/dev/null)"
  if [ -n "$warnings" ]; then
    printf '%s\n' "$warnings" >&2
    echo "$page: man warns (above)" >&2
    exit 1
  fi
fi
echo "$page: formats without warnings"
