# shellcheck shell=bash
# Resizing the terminal: smaller than 80x25 shows a notice with both sizes
# and what must grow for the game to go on, and the game holds still with typed keys kept; large enough again, the
# game's screen is back as it was.

resize_pane() { tm resize-window -t game -x "$1" -y "$2"; }
# screen_has_line TEXT: a row shows TEXT and nothing else but blanks.
screen_has_line() { screen | sed 's/^ *//; s/ *$//' | grep -qxF -- "$1"; }

case_resize_at_the_menu() {
  start_game
  wait_for_menu
  local before
  before=$(steady_screen)
  resize_pane 60 20
  wait_for_text "numbra needs a terminal of 80x25"
  wait_for_text "this one is 60x20"
  wait_for_text "the game goes on as soon as the window is wider and taller"
  resize_pane 80 25
  # shellcheck disable=SC2016  # wait_until evaluates the condition at each try
  wait_until "the menu back" eval '[[ $(steady_screen) == "$before" ]]'
  keys 0
  wait_for_exit
  expect_status 0
  expect_modes_restored
}

# One column or one row short: the notice's last line names which.
case_resize_notice_names_what_is_short() {
  start_game
  wait_for_menu
  local size larger
  for size in 79x25:wider 80x24:taller 79x24:"wider and taller"; do
    larger=${size#*:}
    size=${size%:*}
    resize_pane "${size%x*}" "${size#*x}"
    wait_for_text "this one is $size"
    wait_until "the line \"... $larger\"" screen_has_line "the game goes on as soon as the window is $larger"
  done
  resize_pane 80 25
  wait_for_no_text "this one is"
  wait_for_menu
  keys 0
  wait_for_exit
  expect_status 0
}

case_resize_at_the_name_prompt_keeps_typed_keys() {
  start_game
  wait_for_name_prompt
  local before
  before=$(screen)
  resize_pane 60 20
  wait_for_text "this one is 60x20"
  keys A B
  resize_pane 70 30
  wait_for_text "this one is 70x30"
  screen_has "WHAT IS YOUR NAME?" && fail "the game shows in a terminal too narrow for it"
  resize_pane 100 30
  # The game in the top-left corner, the typed keys taken in order.
  wait_for_text "WHAT IS YOUR NAME? AB"
  [[ $(screen | head -n 13) == "$(head -n 13 <<<"$before")" ]] || fail "the screen above the prompt changed"
  screen_has "this one is" && fail "the notice stayed on the screen"
  resize_pane 80 25
  wait_for_text "WHAT IS YOUR NAME? AB"
  kill -TERM "$(game_pid)"
  wait_for_exit
  expect_modes_restored
}

case_starting_in_a_small_terminal() {
  start_game tmux-256color --hold
  resize_pane 60 20
  release_game
  wait_for_text "this one is 60x20"
  resize_pane 80 25
  wait_for_menu
  # shellcheck disable=SC2016  # wait_until evaluates the condition at each try
  wait_until "the whole menu" eval '[[ $(steady_screen) == "$(<"$E2E_HERE/expected/menu.txt")" ]]'
}

# In a larger terminal the game keeps to the top-left 80x25, and the shell
# goes on right below the game's screen.
case_larger_terminal_shows_the_game_top_left() {
  start_game tmux-256color --hold
  resize_pane 100 40
  release_game
  wait_for_menu
  # shellcheck disable=SC2016  # wait_until evaluates the condition at each try
  wait_until "the whole menu" eval '[[ $(steady_screen | head -n 25) == "$(<"$E2E_HERE/expected/menu.txt")" ]]'
  [[ -z $(screen | sed -n '26,$p' | tr -d ' \n') ]] || fail "something shows below row 25"
  keys 0
  wait_for_exit
  expect_status 0
  expect_shell_back
  [[ $(screen_row 24) == 'E2E$'* ]] || fail "the shell prompt is not right below the game"
}
