#!/usr/bin/env bash
# Runs shellcheck over every shell script of the repository: the *.sh files
# (the e2e cases and libraries too, which are sourced and say so on their
# first line) and the scripts without an extension whose first line runs bash
# or sh (./play, ./run-tests, .ci/run, bench/run, fuzz/run, ...). Any finding
# fails the run; a finding kept on purpose carries a disable comment that
# says why. The repository's .shellcheckrc lets it follow what a script
# sources.
#
#   scripts/shellcheck.sh           every script
#   scripts/shellcheck.sh FILE...   only these
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh

numbra_require lint

# Prints the repository's shell scripts, build/ and .git/ left out.
numbra_shell_scripts() {
  local file
  find . \( -path ./build -o -path ./.git \) -prune -o -type f -print | sed 's|^\./||' | sort |
    while IFS= read -r file; do
      case "${file##*/}" in
        *.sh) printf '%s\n' "$file" ;;
        *.*) ;;
        *)
          if head -n 1 "$file" | grep -qE '^#!.*[/ ](ba|da)?sh( |$)'; then
            printf '%s\n' "$file"
          fi
          ;;
      esac
    done
}

if [ $# -gt 0 ]; then
  scripts=("$@")
else
  mapfile -t scripts < <(numbra_shell_scripts)
fi
numbra_say "shellcheck over ${#scripts[@]} scripts"
if ! shellcheck "${scripts[@]}"; then
  numbra_say "shellcheck: findings (above)"
  exit 1
fi
numbra_say "shellcheck: no findings"
