# Signals from outside, at the menu (while the prompt blinks) and at a line
# prompt (while the game waits for a key): the terminal comes back as it was,
# with the cursor shown, and the game ends by that same signal.

ended_by_signal() {
  local signal=$1 place=$2
  start_game
  if [[ $place == menu ]]; then wait_for_menu; else wait_for_name_prompt; fi
  kill "-$signal" "$(game_pid)"
  wait_for_exit
  expect_status $((128 + $(signal_number "$signal")))
  expect_modes_restored
  expect_shell_back
}

case_sigterm_at_the_menu() { ended_by_signal TERM menu; }
case_sigterm_at_the_name_prompt() { ended_by_signal TERM name; }
case_sighup_at_the_menu() { ended_by_signal HUP menu; }
case_sighup_at_the_name_prompt() { ended_by_signal HUP name; }
case_sigint_at_the_menu() { ended_by_signal INT menu; }
case_sigint_at_the_name_prompt() { ended_by_signal INT name; }
case_sigquit_at_the_menu() { ended_by_signal QUIT menu; }
case_sigquit_at_the_name_prompt() { ended_by_signal QUIT name; }

# Stopped from outside: the shell gets the terminal back in its own modes;
# continued: the whole screen is drawn again and the game goes on from where
# it was.
stopped_and_continued() {
  local place=$1 before
  start_game
  if [[ $place == menu ]]; then
    wait_for_menu
    before=$(steady_screen)
  else
    wait_for_name_prompt
    keys A B
    wait_for_text "WHAT IS YOUR NAME? AB"
    before=$(screen)
  fi
  kill -TSTP "$(game_pid)"
  wait_until "the game to stop" test -e "$E2E_DIR/stopped"
  process_stopped "$(game_pid)" || fail "the game is not stopped"
  cmp -s "$E2E_DIR/stty-before" "$E2E_DIR/stty-stopped" || fail "the terminal was not given back before the stop"
  cursor_visible || fail "the cursor is hidden while the game is stopped"
  # Whatever the shell writes meanwhile must be gone after the resume.
  printf '\033[H\033[2JSCRIBBLED OVER' >"$(pane_tty)"
  wait_for_text "SCRIBBLED OVER"
  touch "$E2E_DIR/fg"
  if [[ $place == menu ]]; then
    wait_until "the menu redrawn" eval '[[ $(steady_screen) == "$before" ]]'
    keys 0
    wait_for_exit
    expect_status 0
  else
    wait_for_screen "$before"
    wait_until "a visible cursor" cursor_visible
    keys C
    wait_for_text "WHAT IS YOUR NAME? ABC"
    kill -TERM "$(game_pid)"
    wait_for_exit
    expect_status 143
  fi
  expect_modes_restored
}

case_sigtstp_and_sigcont_at_the_menu() { stopped_and_continued menu; }
case_sigtstp_and_sigcont_at_the_name_prompt() { stopped_and_continued name; }

# Ctrl+Z and Ctrl+\ are keys in the game's raw terminal, not signals (and
# Ctrl+C is the line input's break, see line_input.sh).
case_control_keys_raise_no_signal() {
  start_game
  wait_for_name_prompt
  keys C-z 'C-\' X
  wait_for_text "WHAT IS YOUR NAME? X"
  # The game still runs, not stopped and not ended.
  kill -0 "$(game_pid)" || fail "the game ended"
  process_stopped "$(game_pid)" && fail "the game stopped"
  kill -TERM "$(game_pid)"
  wait_for_exit
  expect_modes_restored
}

# SIGSTOP cannot be caught: the game cannot give the terminal back first, but
# once continued it sets its modes again and redraws everything.
case_sigstop_and_sigcont_at_the_name_prompt() {
  start_game
  wait_for_name_prompt
  keys A B
  wait_for_text "WHAT IS YOUR NAME? AB"
  local before
  before=$(screen)
  kill -STOP "$(game_pid)"
  wait_until "the game to stop" test -e "$E2E_DIR/stopped"
  # The shell takes the terminal meanwhile, in its own modes.
  stty sane <"$(pane_tty)"
  printf '\033[H\033[2JSCRIBBLED OVER' >"$(pane_tty)"
  wait_for_text "SCRIBBLED OVER"
  touch "$E2E_DIR/fg"
  wait_for_screen "$before"
  # Raw again: keys arrive one by one, without Enter and without echo.
  keys C Left X
  wait_for_text "WHAT IS YOUR NAME? ABX"
  [[ $(screen_row 14) == "WHAT IS YOUR NAME? ABX" ]] || fail "name row: $(screen_row 14)"
  kill -TERM "$(game_pid)"
  wait_for_exit
  expect_status 143
}
