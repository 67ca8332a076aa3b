# shellcheck shell=bash
# The title screen and menu, the normal end with "0", keys typed before the
# game starts, and refusing to start without a usable terminal.

case_title_screen_and_blinking_menu() {
  start_game
  wait_for_menu
  wait_for_text "INPUT GAME CHOICE NUMBER"
  wait_for_no_text "INPUT GAME CHOICE NUMBER"
  wait_for_text "INPUT GAME CHOICE NUMBER"
  cursor_visible && fail "the cursor shows at the menu"
  [[ $(steady_screen) == "$(<"$E2E_HERE/expected/menu.txt")" ]] || fail "the menu differs from expected/menu.txt"
}

case_zero_ends_with_status_0_and_the_menu_stays() {
  start_game
  wait_for_menu
  local menu
  menu=$(steady_screen)
  keys 0
  wait_for_exit
  expect_status 0
  expect_modes_restored
  expect_shell_back
  # The shell carries on below the credits, with the whole menu above it.
  local after
  after=$(steady_screen)
  [[ $(head -n 23 <<<"$after") == "$(head -n 23 <<<"$menu")" ]] || fail "the menu did not stay on the screen"
  [[ $(sed -n 24p <<<"$after") == 'E2E$'* ]] || fail "the shell prompt is not on row 24"
}

case_keys_typed_before_the_start_are_kept() {
  start_game tmux-256color --hold
  keys 1 A B
  release_game
  wait_for_text "WHAT IS YOUR NAME? AB"
}

# Typed while the terminal was still in its normal mode, Enter arrives as a
# line feed: among the keys typed before the start it is Enter.
case_enter_typed_before_the_start_ends_the_name() {
  start_game tmux-256color --hold
  keys 1 R U T H Enter
  release_game
  wait_for_text "CAN YOU GUESS IT?"
  wait_for_text "RUTH"
}

case_unknown_term_is_refused_with_status_2() {
  start_game no-such-terminal
  wait_for_exit
  expect_refused_with "numbra: unknown terminal type 'no-such-terminal'"
}

case_no_terminal_is_refused_with_status_2() {
  local out err status
  out=$(mktemp) err=$(mktemp)
  TERM=xterm "$NUMBRA" </dev/null >"$out" 2>"$err"
  status=$?
  local shown
  shown=$(<"$err")
  [[ -s $out ]] && fail "wrote to a stdout that is no terminal: $(<"$out")"
  rm -f "$out" "$err"
  ((status == 2)) || fail "exit status $status, expected 2"
  [[ $shown == "numbra: needs a terminal"* && $shown != *$'\n'* ]] || fail "not one clear line: $shown"
}
