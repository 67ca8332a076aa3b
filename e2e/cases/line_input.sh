# shellcheck shell=bash
# The line input on the real terminal: editing keys decoded and echoed, the
# cursor's shape following insert and overwrite mode, and the break.

case_name_typed_with_edits() {
  start_game
  wait_for_name_prompt
  # JOHN, two left, insert A, to the start and delete, to the end and back.
  keys J O H N Left Left Insert A Home Delete End BSpace
  wait_for_text "WHAT IS YOUR NAME? OAH"
  [[ $(screen_row 14) == "WHAT IS YOUR NAME? OAH" ]] || fail "name row: $(screen_row 14)"
  # shellcheck disable=SC2016  # wait_until evaluates the condition at each try
  wait_until "the cursor after OAH" eval '[[ $(tm display -p -t game "#{cursor_x},#{cursor_y}") == 22,13 ]]'
  # Ctrl+Left, a word key whose sequence differs between terminals.
  keys C-Left X
  wait_for_text "WHAT IS YOUR NAME? XAH"
  keys Enter
  # The number game greets the player by the name typed.
  wait_for_text "XAH"
  wait_for_text "I AM THINKING OF A FIVE DIGIT NUMBER"
  kill -TERM "$(game_pid)"
  wait_for_exit
  expect_modes_restored
}

case_ctrl_c_breaks_at_the_name_prompt() {
  start_game
  wait_for_name_prompt
  keys A B
  wait_for_text "WHAT IS YOUR NAME? AB"
  break_off "WHAT IS YOUR NAME? AB"
  screen_has "AB*Break*" || fail "the break is no longer on the screen"
}

# cursor_shapes TERM UNDERLINE BLOCK RESET: the sequences the terminal gets
# for overwrite mode, insert mode and at the end.
cursor_shapes() {
  local term=$1 underline=$2 block=$3 reset=$4
  start_game "$term" --hold
  watch_output
  release_game
  wait_for_name_prompt
  keys Insert A
  wait_for_text "WHAT IS YOUR NAME? A"
  keys Insert B
  wait_for_text "WHAT IS YOUR NAME? AB"
  kill -TERM "$(game_pid)"
  wait_for_exit
  expect_modes_restored
  wait_until "the last output" output_has "$reset"
  output_in_order "WHAT IS YOUR NAME? " "$underline" "$block" "A" "$underline" "B" "$reset" ||
    fail "cursor shapes not sent in order: $(LC_ALL=C cat -v "$E2E_DIR/output" | tail -c 300)"
}

# DECSCUSR from terminfo's Ss and Se: blinking underline, blinking block.
case_cursor_shapes_by_decscusr() { cursor_shapes tmux-256color '\e[3 q' '\e[1 q' '\e[2 q'; }
# The Linux console's cursor sizes: underline, lower half, default.
case_cursor_shapes_on_the_linux_console() { cursor_shapes linux '\e[?2c' '\e[?4c' '\e[?0c'; }

# A key the line input refuses rings the terminal's bell, and the bell takes
# no place on the screen.
case_refused_key_rings_the_bell() {
  start_game tmux-256color --hold
  watch_output
  release_game
  wait_for_name_prompt
  keys A Up B
  wait_for_text "WHAT IS YOUR NAME? AB"
  [[ $(screen_row 14) == "WHAT IS YOUR NAME? AB" ]] || fail "name row: $(screen_row 14)"
  wait_until "the bell" output_in_order "WHAT IS YOUR NAME? " "A" '\a' "B"
}
