#!/usr/bin/env bash
# End-to-end tests: the real numbra binary in a private tmux server at 80x25.
#
#   bash e2e/run.sh path/to/numbra [case-name-part...]
#
# Every function named case_* in e2e/cases/*.sh is one case; it runs in a
# subshell with its own tmux server and state directory (see lib.sh), and
# fails by exiting non-zero. Only bash and tmux are needed.
set -u

if (($# < 1)); then
  echo "usage: $0 path/to/numbra [case-name-part...]" >&2
  exit 2
fi
NUMBRA=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
export NUMBRA
shift
[[ -x $NUMBRA ]] || { echo "e2e: no program at $NUMBRA" >&2; exit 2; }
command -v tmux >/dev/null || { echo "e2e: tmux is needed" >&2; exit 2; }

here=$(cd "$(dirname "$0")" && pwd)
source "$here/clock.sh"
passed=0
failed=()

# A program built with AddressSanitizer and UBSan writes its reports to
# stderr, which is the pane, where a case that only looks for its own text
# would never see them. AddressSanitizer's (leaks included) go to files here
# instead; UBSan's stay on the pane whatever log_path says, so a game it ends
# ends with a status of its own, and lib.sh then keeps the pane as the report.
# A case after which a report is found fails with it. Other builds ignore
# these options.
reports=$(mktemp -d "${TMPDIR:-/tmp}/numbra-e2e-reports.XXXXXX")
trap 'rm -rf "$reports"' EXIT
export E2E_REPORTS=$reports E2E_UBSAN_STATUS=86
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}log_path=$reports/asan"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}exitcode=$E2E_UBSAN_STATUS:print_stacktrace=1"

# Prints and removes the reports written so far; fails if there were none.
take_reports() {
  local file found=1
  for file in "$reports"/*; do
    [[ -f $file ]] || continue
    echo "    sanitizer report ${file##*/}:"
    sed 's/^/    | /' "$file"
    rm -f "$file"
    found=0
  done
  return $found
}

selected() {
  (($# == 1)) && return 0
  local part
  for part in "${@:2}"; do [[ $1 == *"$part"* ]] && return 0; done
  return 1
}

for case_file in "$here"/cases/*.sh; do
  for name in $(bash -c 'source "$1"; compgen -A function case_' _ "$case_file"); do
    selected "$name" "$@" || continue
    case_started=$(now_us)
    (
      source "$here/lib.sh"
      # shellcheck source=/dev/null  # one of the cases, each checked on its own
      source "$case_file"
      "$name"
    )
    result=$?
    take_reports && result=1
    took_ms=$((($(now_us) - case_started) / 1000))
    took=$((took_ms / 1000)).$((took_ms % 1000 / 100))
    if ((result == 0)); then
      echo "PASS $name (${took}s)"
      passed=$((passed + 1))
    else
      echo "FAIL $name (${took}s)"
      failed+=("$name")
    fi
  done
done

echo "e2e: ${passed} passed, ${#failed[@]} failed"
((${#failed[@]} == 0)) || { printf '  failed: %s\n' "${failed[@]}"; exit 1; }
