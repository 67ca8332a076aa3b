# shellcheck shell=bash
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
# Every other signal whose default would end the program ends it the same
# way, the terminal given back first.
case_sigusr1_at_the_name_prompt() { ended_by_signal USR1 name; }
case_sigusr2_at_the_menu() { ended_by_signal USR2 menu; }
case_sigpipe_at_the_name_prompt() { ended_by_signal PIPE name; }
case_sigalrm_at_the_menu() { ended_by_signal ALRM menu; }
case_sigxcpu_at_the_name_prompt() { ended_by_signal XCPU name; }
case_sigrtmin_at_the_name_prompt() { ended_by_signal RTMIN name; }
case_sigrtmax_at_the_menu() { ended_by_signal RTMAX menu; }

# Brings a started game to the menu, or to the name prompt with "AB" typed,
# and keeps the screen there in the caller's `before`.
reach() {
  if [[ $1 == menu ]]; then
    wait_for_menu
    before=$(steady_screen)
  else
    wait_for_name_prompt
    keys A B
    wait_for_text "WHAT IS YOUR NAME? AB"
    before=$(screen)
  fi
}

# Stopped from outside: the shell gets the terminal back in its own modes;
# continued: the whole screen is drawn again and the game goes on from where
# it was.
stopped_and_continued() {
  local place=$1 before
  start_game
  reach "$place"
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
    # shellcheck disable=SC2016  # wait_until evaluates the condition at each try
    wait_until "the menu redrawn" eval '[[ $(steady_screen) == "$before" ]]'
    keys 0
    wait_for_exit
    expect_status 0
  else
    wait_for_screen "$before"
    wait_until "a visible cursor" cursor_visible
    typing_goes_on_then_sigterm_ends
  fi
  expect_modes_restored
}

case_sigtstp_and_sigcont_at_the_menu() { stopped_and_continued menu; }
case_sigtstp_and_sigcont_at_the_name_prompt() { stopped_and_continued name; }

# Ctrl+\ is a key in the game's raw terminal, not a signal (Ctrl+C is the
# line input's break, see line_input.sh, and Ctrl+Z suspends, below).
case_control_keys_raise_no_signal() {
  start_game
  wait_for_name_prompt
  # shellcheck disable=SC1003  # tmux's name of Ctrl+Backslash, ending in a backslash
  keys 'C-\' X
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

# Ctrl+Z suspends as SIGTSTP does, at the menu and at a prompt: the shell gets
# its modes back; after fg the screen and the modes are as before, and keys
# typed right behind the Ctrl+Z are still the game's.
suspended_by_ctrl_z() {
  local place=$1 before modes
  start_game
  reach "$place"
  modes=$(stty -g <"$(pane_tty)")
  if [[ $place == menu ]]; then keys C-z; else keys C-z C; fi
  wait_until "the game to stop" test -e "$E2E_DIR/stopped"
  process_stopped "$(game_pid)" || fail "the game is not stopped"
  cmp -s "$E2E_DIR/stty-before" "$E2E_DIR/stty-stopped" || fail "the terminal was not given back before the stop"
  printf '\033[H\033[2JSCRIBBLED OVER' >"$(pane_tty)"
  wait_for_text "SCRIBBLED OVER"
  touch "$E2E_DIR/fg"
  if [[ $place == menu ]]; then
    # shellcheck disable=SC2016  # wait_until evaluates the condition at each try
    wait_until "the menu redrawn" eval '[[ $(steady_screen) == "$before" ]]'
  else
    wait_for_text "WHAT IS YOUR NAME? ABC"
    [[ $(screen_row 14) == "WHAT IS YOUR NAME? ABC" ]] || fail "name row: $(screen_row 14)"
  fi
  [[ $(stty -g <"$(pane_tty)") == "$modes" ]] || fail "the modes after fg differ from before"
  kill -TERM "$(game_pid)"
  wait_for_exit
  expect_status 143
  expect_modes_restored
}

case_ctrl_z_suspends_at_the_menu() { suspended_by_ctrl_z menu; }
case_ctrl_z_suspends_at_the_name_prompt() { suspended_by_ctrl_z name; }

# job_command COMMAND: the pane's shell runs COMMAND (kill %1, bg) on the
# game, which is not in the foreground.
job_command() {
  printf '%s' "$1" >"$E2E_DIR/job.new"
  mv "$E2E_DIR/job.new" "$E2E_DIR/job"
}

# How often the process has been switched to: it grows while it runs.
context_switches() { awk '/ctxt_switches:/ { n += $2 } END { print n }' "/proc/$1/status"; }
switched_to_since() { (($(context_switches "$(game_pid)") > $1)); }

# The game is stopped, waiting for the terminal, and the shell has the
# terminal in its own modes.
wait_until_stopped_for_the_shell() {
  wait_until "the game to stop" process_stopped "$(game_pid)"
  wait_until "the shell to note the stop" test -e "$E2E_DIR/stopped"
  cmp -s "$E2E_DIR/stty-before" "$E2E_DIR/stty-stopped" || fail "the shell does not have its own modes"
}

# killed_as_a_job HOW SIGNAL: the game brought out of the foreground by HOW
# (Ctrl+Z at the name prompt, Ctrl+Z and bg, or a start with &) and then
# sent SIGNAL with the shell's kill %1 ends within a second, by that signal,
# without touching the terminal, which stays the shell's.
killed_as_a_job() {
  local how=$1 signal=$2
  if [[ $how == background ]]; then
    start_game tmux-256color --hold
    touch "$E2E_DIR/background"
    release_game
  else
    start_game
    wait_for_name_prompt
    keys C-z
  fi
  wait_until_stopped_for_the_shell
  if [[ $how == bg ]]; then
    local switches
    switches=$(context_switches "$(game_pid)")
    job_command bg
    # Continued in the background, it runs, then stops again for the
    # terminal.
    wait_until "the game to run on" switched_to_since "$switches"
    wait_until_stopped_for_the_shell
  fi
  gone_within_a_second_of "$(game_pid)" "kill -$signal %1" job_command "kill -$signal %1"
  wait_for_exit
  expect_status $((128 + $(signal_number "$signal")))
  expect_modes_restored
}

case_kill_after_ctrl_z_ends_the_game() { killed_as_a_job ctrl-z TERM; }
case_kill_hup_after_ctrl_z_ends_the_game() { killed_as_a_job ctrl-z HUP; }
case_kill_after_ctrl_z_and_bg_ends_the_game() { killed_as_a_job bg TERM; }
case_kill_after_a_start_in_the_background_ends_the_game() { killed_as_a_job background TERM; }

# Started with &, the game waits for the terminal; fg brings it to the menu.
case_a_start_in_the_background_plays_after_fg() {
  start_game tmux-256color --hold
  touch "$E2E_DIR/background"
  release_game
  wait_until_stopped_for_the_shell
  touch "$E2E_DIR/fg"
  wait_for_menu
  keys 0
  wait_for_exit
  expect_status 0
  expect_modes_restored
  expect_shell_back
}
