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

# set_terminal_size ROWS COLUMNS: the size the pane's terminal reports, set
# behind tmux's back (it keeps showing the top-left 80x25); the kernel tells
# the game as for any resize. Sizes tmux would refuse are possible this way,
# as they are over ssh.
set_terminal_size() { stty rows "$1" cols "$2" <"$(pane_tty)"; }
# The most memory the process has held (kB).
peak_memory() { awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"; }
# The game's memory may grow by half of that of a game at 80x25, no more.
expect_peak_within() {
  local peak
  peak=$(peak_memory "$(game_pid)")
  ((peak * 2 <= $1 * 3)) || fail "peak memory ${peak} kB, against ${1} kB at 80x25"
  note "peak memory ${peak} kB, against ${1} kB at 80x25"
}

HUGE_SIZES=("32768 80" "65535 65535" "25 32768")
# The whole menu, as expected/menu.txt has it, in the top-left 80x25.
menu_in_the_top_left() { [[ $(steady_screen | head -n 25) == "$(<"$E2E_HERE/expected/menu.txt")" ]]; }

# Huge windows while a line is typed: the game plays on in the top-left
# corner as in any window larger than 80x25, with the memory of a small one.
case_huge_windows_while_playing() {
  start_game
  wait_for_name_prompt
  keys A B
  wait_for_text "WHAT IS YOUR NAME? AB"
  local small size typed=AB above
  small=$(peak_memory "$(game_pid)")
  above=$(screen | head -n 13)
  for size in "${HUGE_SIZES[@]}" "25 80"; do
    # shellcheck disable=SC2086 # the size is two words
    set_terminal_size $size
    typed+=${#typed}
    keys "${typed: -1}"
    wait_for_text "WHAT IS YOUR NAME? $typed"
    [[ $(screen_row 14) == "WHAT IS YOUR NAME? $typed" ]] || fail "at $size, name row: $(screen_row 14)"
    [[ $(screen | head -n 13) == "$above" ]] || fail "at $size, the screen above the prompt changed"
  done
  expect_peak_within "$small"
  kill -TERM "$(game_pid)"
  wait_for_exit
  expect_status 143
  expect_modes_restored
}

# The name prompt of a game started in a window of the given size; keeps the
# game's peak memory in `peak`.
start_in_window_of() {
  start_game tmux-256color --hold
  set_terminal_size "$1" "$2"
  release_game
  wait_for_menu
  wait_until "the whole menu" menu_in_the_top_left
  wait_for_name_prompt
  keys A B
  wait_for_text "WHAT IS YOUR NAME? AB"
  peak=$(peak_memory "$(game_pid)")
}

case_starting_in_huge_windows() {
  local peak small size
  start_in_window_of 25 80
  small=$peak
  cleanup
  for size in "${HUGE_SIZES[@]}"; do
    # shellcheck disable=SC2086 # the size is two words
    start_in_window_of $size
    expect_peak_within "$small"
    set_terminal_size 25 80
    typing_goes_on_then_sigterm_ends
    expect_modes_restored
    cleanup
  done
}

# A terminal that reports no size (0x0, as a pseudo-terminal nobody sized
# does) is taken as 80x25, not as terminfo's 80x24, which would hold the
# game on the size notice for a resize that never comes.
case_a_terminal_of_no_size_plays_as_80x25() {
  start_game tmux-256color --hold
  set_terminal_size 0 0
  release_game
  wait_for_menu
  wait_until "the whole menu" menu_in_the_top_left
  keys 0
  wait_for_exit
  expect_status 0
}

# LINES and COLUMNS left over from another window cannot tell the game a
# size the terminal does not have.
case_stale_lines_and_columns_are_not_the_size() {
  # Set right where the game starts: a shell would put its own in their place.
  local real=$NUMBRA wrapper
  wrapper=$(mktemp "${TMPDIR:-/tmp}/numbra-columns.XXXXXX")
  printf '#!/bin/sh\nexec env COLUMNS=79 LINES=24 %q\n' "$real" >"$wrapper"
  chmod +x "$wrapper"
  NUMBRA=$wrapper
  start_game
  wait_for_menu
  rm -f "$wrapper"
  tr '\0' '\n' <"/proc/$(game_pid)/environ" | grep -qx COLUMNS=79 || fail "the game was started without COLUMNS=79"
  wait_until "the whole menu" menu_in_the_top_left
  keys 0
  wait_for_exit
  expect_status 0
}
