# shellcheck shell=bash
# Escape sequences and control bytes typed into the name: none of them may
# reach the terminal; the screen shows only printable text and the terminal's
# state (title, charset, cursor, modes) is untouched.

case_escape_sequences_in_the_name_do_not_reach_the_terminal() {
  start_game
  wait_for_name_prompt
  local before title
  before=$(screen)
  title=$(tm display -p -t game '#{pane_title}')
  # Clear screen, set the title, switch to line drawing, hide the cursor,
  # ring, then control bytes, then plain letters.
  type_text $'\e[2J\e]2;HACKED\a\e(0\e[?25l'
  keys C-a C-g C-v C-o C-n
  type_text 'qx'
  wait_for_text "qx"
  [[ $(tm display -p -t game '#{pane_title}') == "$title" ]] || fail "the pane title changed"
  [[ $(screen | head -n 13) == "$(head -n 13 <<<"$before")" ]] || fail "the screen above the prompt changed"
  [[ $(screen_row 14) == "WHAT IS YOUR NAME? "* ]] || fail "the prompt row changed"
  LC_ALL=C grep -q '[^ -~]' <<<"$(screen)" && fail "the screen shows characters that are not printable ASCII"
  kill -TERM "$(game_pid)"
  wait_for_exit
  expect_modes_restored
}

# Keys whose sequences the terminal type does not describe (Shift+F5,
# Alt+Left under TERM=screen) are dropped whole: their digits must neither
# choose a game at the menu nor land in the name.
case_unknown_key_sequences_are_dropped_whole() {
  start_game screen
  wait_for_menu
  type_text $'\e[15;2~\e[1;3D'
  keys 2
  wait_for_text "OLD TESTAMENT BOOKS NUMBRA II"
  wait_until "the name prompt" name_prompt_waits
  type_text $'\e[15;2~'
  keys A
  type_text $'\e[1;3D'
  keys B
  wait_for_text "WHAT IS YOUR NAME? AB"
  [[ $(screen_row 14) == "WHAT IS YOUR NAME? AB" ]] || fail "the name row shows more than AB"
  kill -TERM "$(game_pid)"
  wait_for_exit
  expect_modes_restored
}

# Keys that come in one burst behind an Esc are read as soon as they come,
# with nothing typed after them: Alt+x (Esc x, the Esc erasing the line and
# the x typed, which the key reading puts back after the Esc), and a key
# behind a sequence the terminal type does not describe.
case_keys_in_a_burst_behind_an_esc_are_read_at_once() {
  start_game screen
  wait_for_name_prompt
  type_text 'AB'
  wait_for_text "WHAT IS YOUR NAME? AB"
  type_text $'\ex'
  wait_for_text "WHAT IS YOUR NAME? x"
  type_text $'\e[1;3DQ'
  wait_for_text "WHAT IS YOUR NAME? xQ"
  [[ $(screen_row 14) == "WHAT IS YOUR NAME? xQ" ]] || fail "the name row shows more than xQ"
  kill -TERM "$(game_pid)"
  wait_for_exit
  expect_modes_restored
}
