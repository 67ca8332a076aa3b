# shellcheck shell=bash
# The game under the common terminal types: the same menu, the cursor
# hidden where the terminal can hide it, and a clean end.

menu_under() {
  local term=$1
  start_game "$term"
  wait_for_menu
  # shellcheck disable=SC2016  # wait_until evaluates the condition at each try
  wait_until "the whole menu" eval '[[ $(steady_screen) == "$(<"$E2E_HERE/expected/menu.txt")" ]]'
  # vt100 has no way to hide the cursor.
  if [[ $term != vt100 ]]; then cursor_visible && fail "the cursor shows at the menu"; fi
  wait_for_name_prompt
  keys A B
  wait_for_text "WHAT IS YOUR NAME? AB"
  local before
  before=$(screen)
  kill -TERM "$(game_pid)"
  wait_for_exit
  expect_status 143
  expect_modes_restored
  expect_shell_back
  # No alternate screen: the game's last screen stays above the shell.
  [[ $(screen | head -n 14) == "$(head -n 14 <<<"$before")" ]] || fail "the game's screen did not stay"
}

case_term_linux() { menu_under linux; }
case_term_vt100() { menu_under vt100; }
case_term_screen() { menu_under screen; }
case_term_screen_256color() { menu_under screen-256color; }
case_term_xterm() { menu_under xterm; }
case_term_xterm_256color() { menu_under xterm-256color; }
