# shellcheck shell=bash
# Helpers for the end-to-end cases: one private tmux server per case, the
# game started in an 80x25 pane under pane-shell.sh, and waits that poll what
# the pane shows (never fixed sleeps). Every wait has a timeout and fails the
# case with the screen it last saw.

E2E_TIMEOUT=${E2E_TIMEOUT:-10}
E2E_HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$E2E_HERE/clock.sh"

# Set by start_game.
E2E_DIR=
E2E_SOCKET=

tm() { tmux -S "$E2E_SOCKET" -f /dev/null "$@"; }

fail() {
  echo "    FAIL: $*"
  if [[ -n $E2E_SOCKET ]] && tm has-session -t game 2>/dev/null; then
    echo "    screen:"
    tm capture-pane -p -t game | sed 's/^/    | /'
  fi
  exit 1
}

note() { echo "    $*"; }

cleanup() {
  # A game that UBSan ended left its report on the pane (see run.sh).
  if [[ -n ${E2E_REPORTS-} && -s $E2E_DIR/status && $(<"$E2E_DIR/status") == "${E2E_UBSAN_STATUS-}" ]]; then
    tm capture-pane -p -S - -t game >"$E2E_REPORTS/ubsan.$BASHPID"
  fi
  [[ -n $E2E_SOCKET ]] && tm kill-server 2>/dev/null
  local file pid
  for file in pid shell-pid; do
    [[ -n $E2E_DIR && -s $E2E_DIR/$file ]] || continue
    pid=$(<"$E2E_DIR/$file")
    kill -KILL "$pid" 2>/dev/null
  done
  [[ -n $E2E_DIR ]] && rm -rf "$E2E_DIR"
}

# start_game [TERM] [--hold]: the game in a fresh 80x25 pane under TERM
# (tmux-256color by default). With --hold it waits for release_game, so keys
# can be typed ahead or the output watched from its first byte.
start_game() {
  local term=${1:-tmux-256color} hold=${2:-}
  E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/numbra-e2e.XXXXXX")
  # A private server whose socket goes with the state directory.
  E2E_SOCKET=$E2E_DIR/tmux
  trap cleanup EXIT
  tm new-session -d -s game -x 80 -y 25 \
    "env TERM=$term ${E2E_IGNORE_HUP:+E2E_IGNORE_HUP=1} bash '$E2E_HERE/pane-shell.sh' '$E2E_DIR' '$NUMBRA'" ||
    fail "tmux could not start"
  local size
  size=$(tm display -p -t game '#{pane_width}x#{pane_height}')
  [[ $size == 80x25 ]] || fail "the pane is $size, not 80x25"
  [[ $hold == --hold ]] || release_game
}

release_game() {
  touch "$E2E_DIR/go"
  wait_until "the game to start" test -s "$E2E_DIR/pid"
}

game_pid() { cat "$E2E_DIR/pid"; }
pane_tty() { tm display -p -t game '#{pane_tty}'; }
screen() { tm capture-pane -p -t game; }
screen_row() { screen | sed -n "${1}p"; }
cursor_visible() { [[ $(tm display -p -t game '#{cursor_flag}') == 1 ]]; }
keys() { tm send-keys -t game "$@"; }
# Types text literally, escape and control bytes included.
type_text() { tm send-keys -t game -l "$1"; }

# wait_until WHAT COMMAND...: polls COMMAND until it succeeds.
wait_until() {
  local what=$1
  shift
  local deadline=$((SECONDS + E2E_TIMEOUT))
  until "$@"; do
    ((SECONDS < deadline)) || fail "timed out waiting for $what"
    sleep 0.05
  done
}

screen_has() { screen | grep -qF -- "$1"; }
screen_lacks() { ! screen_has "$1"; }
wait_for_text() { wait_until "\"$1\" on the screen" screen_has "$1"; }
wait_for_no_text() { wait_until "\"$1\" to leave the screen" screen_lacks "$1"; }

screen_is() { [[ $(screen) == "$1" ]]; }
# wait_for_screen TEXT: the whole pane shows exactly TEXT.
wait_for_screen() {
  local expected=$1 deadline=$((SECONDS + E2E_TIMEOUT))
  until screen_is "$expected"; do
    if ((SECONDS >= deadline)); then
      echo "    expected screen:"
      # shellcheck disable=SC2001  # a prefix on every line, which sed says most plainly
      sed 's/^/    | /' <<<"$expected"
      fail "timed out waiting for the expected screen"
    fi
    sleep 0.05
  done
}

# The menu with its blinking prompt taken out, so two looks compare equal.
steady_screen() { screen | sed 's/INPUT GAME CHOICE NUMBER//; s/ *$//'; }

wait_for_menu() {
  wait_for_text "BIBLE NUMBRA COMPUTER GAMES"
  wait_for_text "0 EXIT TO QBASIC"
}

# The name prompt waits: the cursor shows right after "WHAT IS YOUR NAME? ".
name_prompt_waits() {
  cursor_visible && [[ $(tm display -p -t game "#{cursor_x},#{cursor_y}") == 19,13 ]]
}

wait_for_name_prompt() {
  wait_for_menu
  keys 1
  wait_for_text "WHAT IS YOUR NAME?"
  wait_until "the name prompt" name_prompt_waits
}

game_ended() { [[ -s $E2E_DIR/status ]]; }
wait_for_exit() { wait_until "the game to end" game_ended; }
exit_status() { cat "$E2E_DIR/status"; }

expect_status() {
  local status
  status=$(exit_status)
  [[ $status == "$1" ]] || fail "exit status $status, expected $1"
}

# A refusal to start: status 2, the modes as they were, and on the screen
# only the given line and the shell's prompt after it.
expect_refused_with() {
  expect_status 2
  expect_modes_restored
  local shown
  shown=$(screen | grep -v '^$')
  [[ $shown == "$1"$'\nE2E$' ]] || fail "unexpected output: $shown"
}

expect_modes_restored() {
  cmp -s "$E2E_DIR/stty-before" "$E2E_DIR/stty-after" ||
    fail "terminal modes changed: before $(<"$E2E_DIR/stty-before"), after $(<"$E2E_DIR/stty-after")"
}

# break_off TYPED: Ctrl+C at a line input whose typed text ends in TYPED; the
# fatal stop takes a key, and the program ends with status 0, the terminal
# given back.
break_off() {
  keys C-c
  wait_for_text "$1*Break*"
  wait_for_text "Hit any key to return to system"
  keys z
  wait_for_exit
  expect_status 0
  expect_modes_restored
  expect_shell_back
}

# After the game: the shell's prompt shows, with the cursor visible.
expect_shell_back() {
  wait_for_text 'E2E$'
  wait_until "a visible cursor" cursor_visible
}

# At the name prompt with AB typed: one more key still reaches the line,
# and SIGTERM then ends the game as a signal ends it.
typing_goes_on_then_sigterm_ends() {
  keys C
  wait_for_text "WHAT IS YOUR NAME? ABC"
  kill -TERM "$(game_pid)"
  wait_for_exit
  expect_status 143
}

signal_number() { kill -l "$1"; }

# The process has stopped (state T in /proc).
process_stopped() {
  local state
  read -r _ _ state _ 2>/dev/null <"/proc/$1/stat" && [[ $state == T ]]
}
process_gone() { [[ ! -e /proc/$1 ]] || process_zombie "$1"; }
# Does what the rest of its arguments say to the game whose pid is the first,
# then waits for that process to go, failing after a second ("the game still
# runs a second after WHAT"); notes how long it took.
gone_within_a_second_of() {
  local pid=$1 what=$2 started took
  shift 2
  started=$(now_us)
  "$@"
  until process_gone "$pid"; do
    (($(now_us) - started < 1000000)) || fail "the game still runs a second after $what"
    sleep 0.01
  done
  took=$((($(now_us) - started) / 1000))
  note "gone ${took} ms after $what"
}
process_zombie() {
  local state
  read -r _ _ state _ 2>/dev/null <"/proc/$1/stat" && [[ $state == Z ]]
}

# CPU time (user + system) of a process in clock ticks.
cpu_ticks() {
  local fields
  read -ra fields <"/proc/$1/stat" || return 1
  # Fields 14 and 15 (utime, stime), counted after the ")" of the name.
  local rest=${fields[*]}
  rest=${rest##*) }
  read -ra fields <<<"$rest"
  echo $((fields[11] + fields[12]))
}

# watch_output: records every byte the game writes, from its start; call
# between start_game --hold and release_game. output_has tests for a byte
# string in it (given as printf %b text, e.g. '\e[3 q').
watch_output() { tm pipe-pane -t game -O "cat >'$E2E_DIR/output'"; }
output_has() { LC_ALL=C grep -qF -- "$(printf '%b' "$1")" "$E2E_DIR/output"; }
# output_in_order A B...: the byte strings appear in this order.
output_in_order() {
  local rest part
  rest=$(LC_ALL=C cat -v "$E2E_DIR/output")
  for part in "$@"; do
    part=$(printf '%b' "$part" | LC_ALL=C cat -v)
    [[ $rest == *"$part"* ]] || return 1
    rest=${rest#*"$part"}
  done
}
