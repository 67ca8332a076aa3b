#!/usr/bin/env bash
# Runs the normal build (build/, not the sanitized one) under valgrind's
# memcheck: first the unit-test binaries, soak test included, then the
# real game in tmux for two short sessions of the end-to-end suite: a whole
# game won and begun again, ended by Ctrl+C at the name prompt, and the menu
# left with "0". Any memory error or any leak (definite, indirect or possible)
# fails the run; the logs stay in build/memcheck/.
#
#   scripts/memcheck.sh
#
# NUMBRA_SOAK_GAMES, if set, shortens the soak test (see src/shell/soak_test.cpp).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
source scripts/build.sh

numbra_require build test memcheck

numbra_say "building build/"
numbra_build build all

logs=build/memcheck
rm -rf "$logs"
mkdir -p "$logs"
logs=$(cd "$logs" && pwd)

# shellcheck disable=SC2054  # the commas are inside valgrind's own options
memcheck=(valgrind --tool=memcheck --leak-check=full
  --show-leak-kinds=definite,indirect,possible
  --errors-for-leak-kinds=definite,indirect,possible --error-exitcode=1
  --suppressions="$(pwd)/scripts/memcheck.supp")

# The terminal's end guard, signal watch and start are tested in children
# that end by a signal or by _exit with the guard's thread still waiting, on
# the guard's own half-second bound: under memcheck the thread's stack reads
# as possibly lost and the bound passes before the slowed child has ended.
# They run in the normal and the sanitized builds; the game itself runs under
# memcheck below, where the guard and the signals do their real work.
forking_tests='-EndGuard.*:SignalWatch.*:RunInTerminal.*'
for tests in build/numbra_tests build/tools/numbra_tools_tests; do
  log="$logs/${tests##*/}.log"
  numbra_say "$tests under valgrind memcheck (log: $log)"
  if ! "${memcheck[@]}" --log-file="$log" "$tests" --gtest_brief=1 \
    --gtest_filter="$forking_tests"; then
    cat "$log" >&2
    numbra_say "memcheck found errors or leaks in $tests (the log is above)"
    exit 1
  fi
done

# The end-to-end suite starts the program it is given in the pane; this one
# is the game under memcheck, one log per process. Exiting with memcheck's
# status 1 fails the cases, which expect 0.
game="$logs/numbra-under-memcheck"
cat >"$game" <<EOF
#!/bin/sh
exec ${memcheck[*]} --log-file='$logs/game.%p.log' '$(pwd)/build/numbra' "\$@"
EOF
chmod +x "$game"

numbra_say "the game under valgrind memcheck in tmux (logs: $logs/game.*.log)"
# Memcheck makes the game slow to start; the waits get more time.
status=0
E2E_TIMEOUT=60 bash e2e/run.sh "$game" \
  case_whole_game_played_to_the_win_then_again case_zero_ends_with_status_0_and_the_menu_stays ||
  status=1

for log in "$logs"/game.*.log; do
  if ! grep -q "ERROR SUMMARY: 0 errors" "$log" || grep -q "definitely lost: [1-9]" "$log"; then
    cat "$log" >&2
    status=1
  fi
done
sessions=$(find "$logs" -name 'game.*.log' | wc -l)
((sessions == 2)) || { numbra_say "expected 2 logs of the game, found $sessions"; status=1; }
((status == 0)) || { numbra_say "memcheck found errors or leaks in the game (the log is above)"; exit 1; }
numbra_say "memcheck: no errors and no leaks"
