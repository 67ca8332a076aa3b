# shellcheck shell=bash
# What the outside world may send or set: control strings and terminal
# replies, the numeric keypad, signals of every kind, a terminal that stops
# reading, a hostile environment and tight resource limits.

# An OSC title string, a DCS reply and an 8-bit CSI, each of whose bodies
# would end the game at the menu if its "0" were typed.
send_control_strings() {
  type_text $'\e]0;TITLE\a'
  type_text $'\eP0$r\e\\'
  keys -H 9b 30 3b 35 48
}

case_control_strings_at_the_menu_choose_nothing() {
  start_game
  wait_for_menu
  send_control_strings
  keys 2
  wait_for_text "OLD TESTAMENT BOOKS NUMBRA II"
}

case_control_strings_at_a_prompt_leave_the_line_alone() {
  start_game
  wait_for_name_prompt
  keys A B
  send_control_strings
  keys C
  wait_for_text "WHAT IS YOUR NAME? ABC"
  [[ $(screen_row 14) == "WHAT IS YOUR NAME? ABC" ]] || fail "name row: $(screen_row 14)"
  kill -TERM "$(game_pid)"
  wait_for_exit
  expect_modes_restored
}

# The keypad's digits choose the game, its operators and point type what is
# printed on them, and its Enter ends the line.
keypad_plays() {
  start_game "$1" --hold
  watch_output
  release_game
  wait_for_menu
  output_has '\e=' || fail "the keypad was not put in application mode"
  keys KP3
  wait_for_text "NEW TESTAMENT BOOKS NUMBRA I"
  wait_until "the name prompt" name_prompt_waits
  keys KP7 KP+ KP- KP* KP/ KP. KP0 KP9
  wait_for_text "WHAT IS YOUR NAME? 7+-*/.09"
  keys KPEnter
  wait_for_text "CAN YOU GUESS IT?"
  kill -TERM "$(game_pid)"
  wait_for_exit
  expect_modes_restored
  output_in_order '\e=' '\e>' || fail "the keypad was not given back in numeric mode"
}

case_keypad_under_screen() { keypad_plays screen; }
case_keypad_under_xterm_256color() { keypad_plays xterm-256color; }
case_keypad_under_tmux_256color() { keypad_plays tmux-256color; }
case_keypad_under_linux() { keypad_plays linux; }
case_keypad_under_vt100() { keypad_plays vt100; }
case_keypad_under_xterm() { keypad_plays xterm; }
case_keypad_under_screen_256color() { keypad_plays screen-256color; }

# pty_harness WHAT: the suite's own pseudo-terminal harness, for what tmux
# cannot show; it prints what it measured.
pty_harness() {
  local shown status
  shown=$(python3 "$E2E_HERE/tools/pty-harness.py" "$NUMBRA" "$1" 2>&1)
  status=$?
  note "${shown//$'\n'/$'\n'    }"
  return $status
}

# The game writes a bell for every key at a full line until the terminal,
# which reads nothing, makes its writes block.
case_sigterm_while_the_terminal_stops_reading() {
  pty_harness stalled || fail "the game did not end in time, by SIGTERM, with its modes given back"
}

case_sigtstp_to_a_session_leader_changes_nothing() {
  pty_harness orphan || fail "the stop changed the terminal"
}

# A lone ESC [ under an escape delay of 100 s: SIGTERM still ends the game
# at once.
case_escdelay_cannot_hold_off_a_signal() {
  start_game tmux-256color --hold
  printf 'ESCDELAY=100000\0' >"$E2E_DIR/environment"
  release_game
  wait_for_name_prompt
  type_text $'\e['
  local pid
  pid=$(game_pid)
  gone_within_a_second_of "$pid" SIGTERM kill -TERM "$pid"
  wait_for_exit
  expect_status 143
  expect_modes_restored
}

case_escape_laden_term_is_shown_escaped() {
  start_game xterm --hold
  local title
  title=$(tm display -p -t game '#{pane_title}')
  printf 'TERM=\e]2;HACKED\a\e[2Jxterm\0' >"$E2E_DIR/environment"
  release_game
  wait_for_exit
  expect_status 2
  expect_modes_restored
  [[ $(tm display -p -t game '#{pane_title}') == "$title" ]] || fail "the pane title changed"
  wait_for_text "numbra: unknown terminal type '\\x1b]2;HACKED\\x07\\x1b[2Jxterm'"
}

case_very_long_term_is_an_unknown_terminal_type() {
  start_game xterm --hold
  printf 'TERM=%s\0' "$(printf 'x%.0s' {1..600})" >"$E2E_DIR/environment"
  release_game
  wait_for_exit
  expect_status 2
  wait_for_text "numbra: unknown terminal type 'xxxx"
}

case_too_few_file_descriptors_give_one_line_and_status_2() {
  local real=$NUMBRA wrapper
  wrapper=$(mktemp "${TMPDIR:-/tmp}/numbra-ulimit.XXXXXX")
  printf '#!/bin/bash\nulimit -n 4\nexec %q\n' "$real" >"$wrapper"
  chmod +x "$wrapper"
  NUMBRA=$wrapper
  start_game
  wait_for_exit
  rm -f "$wrapper"
  expect_refused_with 'numbra: cannot make the signal pipe: Too many open files'
}

# "0" and a command line pasted at the menu: the game ends, and the rest of
# the paste, typed for the game, never reaches the shell.
case_pasted_zero_and_command_line_are_not_run() {
  start_game
  wait_for_menu
  type_text "0touch '$E2E_DIR/ran'"$'\n'
  wait_for_exit
  expect_status 0
  expect_shell_back
  # What the shell is given from now on it runs.
  type_text "touch '$E2E_DIR/later'"$'\n'
  wait_until "the shell to run a command" test -e "$E2E_DIR/later"
  [[ -e $E2E_DIR/ran ]] && fail "the pasted command ran in the shell"
  return 0
}
