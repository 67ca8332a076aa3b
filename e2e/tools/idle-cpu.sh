#!/usr/bin/env bash
# Measures the CPU the game uses while it sits at the menu (the prompt
# blinking, no key pressed), in a private 80x25 tmux pane: user + system time
# from /proc/PID/stat (clock ticks) and the run time from /proc/PID/schedstat
# (nanoseconds), over a stretch of wall-clock time.
#
#   bash e2e/tools/idle-cpu.sh path/to/numbra [seconds]
set -u
NUMBRA=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
seconds=${2:-10}
# shellcheck source=../lib.sh
source "$(cd "$(dirname "$0")/.." && pwd)/lib.sh"

run_ns() {
  local ns
  read -r ns _ <"/proc/$1/schedstat" && echo "$ns"
}
# per_mille_of_core USED_US WALL_US: the share of one core, as "0.123 %".
percent_of_core() {
  local thousandths=$(($1 * 100000 / $2))
  printf '%d.%03d %%' $((thousandths / 1000)) $((thousandths % 1000))
}

# shellcheck disable=SC2119  # no terminal named: the game starts in the default one
start_game
wait_for_menu
pid=$(game_pid)
hz=$(getconf CLK_TCK)
ticks_before=$(cpu_ticks "$pid")
ns_before=$(run_ns "$pid")
started=$(now_us)
while (($(now_us) - started < seconds * 1000000)); do sleep 0.5; done
ticks_after=$(cpu_ticks "$pid")
ns_after=$(run_ns "$pid")
wall_us=$(($(now_us) - started))
tick_us=$(((ticks_after - ticks_before) * 1000000 / hz))
run_us=$(((ns_after - ns_before) / 1000))
echo "wall time:            $((wall_us / 1000)) ms"
echo "utime+stime (stat):   $((tick_us / 1000)) ms = $(percent_of_core "$tick_us" "$wall_us") of one core (clock tick $((1000 / hz)) ms)"
echo "run time (schedstat): ${run_us} us = $(percent_of_core "$run_us" "$wall_us") of one core"
keys 0
wait_for_exit
