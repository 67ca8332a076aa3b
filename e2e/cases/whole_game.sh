# shellcheck shell=bash
# A whole game on the real terminal. The menu key is typed before the program
# starts, so the first poll takes it and the generator is seeded with 10: game
# 1 then always has the secret 63591 and asks first for the book after
# I SAMUEL (the headless whole-game tests check the same sequence).
# capture-pane drops trailing blanks, so rows are compared without them.

# cursor_at X,Y: the visible cursor stands at 0-based column X, row Y.
cursor_at() {
  cursor_visible && [[ $(tm display -p -t game "#{cursor_x},#{cursor_y}") == "$1" ]]
}

case_whole_game_played_to_the_win_then_again() {
  start_game tmux-256color --hold
  keys 1
  release_game
  wait_for_text "OLD TESTAMENT BOOKS NUMBRA I"
  wait_until "the name prompt" name_prompt_waits
  type_text "RUTH"
  keys Enter
  wait_for_text " I AM THINKING OF A FIVE DIGIT NUMBER (NO DIGIT REPEATED). CAN YOU GUESS IT?"
  wait_until "the first guess prompt" cursor_at 13,7
  [[ $(screen_row 8) == "           ?" ]] || fail "first guess row: '$(screen_row 8)'"

  type_text "12345"
  keys Enter
  wait_for_text " WHAT IS THE BIBLE BOOK THAT FOLLOWS I SAMUEL?"
  [[ $(screen_row 2) == "            YOU GUESSED:      YOU MATCHED:          AND YOU LOCATED:" ]] ||
    fail "header row: '$(screen_row 2)'"
  [[ $(screen_row 3) == "             12345                3                 0" ]] ||
    fail "board row: '$(screen_row 3)'"
  [[ $(screen_row 4) == "            NUMBER OF GUESSES:  1" ]] || fail "count row: '$(screen_row 4)'"
  [[ $(screen_row 20) == " RUTH," ]] || fail "name row: '$(screen_row 20)'"
  wait_until "the answer prompt" cursor_at 2,22

  type_text "II KINGS"
  keys Enter
  wait_for_text "INCORRECT, TRY AGAIN"
  [[ $(screen_row 17) == "          INCORRECT, TRY AGAIN" ]] || fail "message row: '$(screen_row 17)'"
  screen_lacks "12345" || fail "the board should be gone after a wrong answer"
  wait_until "the answer prompt again" cursor_at 2,22

  type_text "II SAMUEL"
  keys Enter
  wait_for_text " GUESS ANOTHER NUMBER ?"
  wait_until "the next guess prompt" cursor_at 24,3
  type_text "63591"
  keys Enter
  wait_for_text " YOU GUESSED IT IN 2 TRIES!  DO YOU WANT TO PLAY AGAIN?"
  [[ $(screen_row 23) == " YOU GUESSED IT IN 2 TRIES!  DO YOU WANT TO PLAY AGAIN?"* ]] ||
    fail "win row: '$(screen_row 23)'"

  # Any other key leaves the question unanswered; "y" plays the same game again.
  keys x
  keys y
  wait_until "the second name prompt" name_prompt_waits
  screen_has "OLD TESTAMENT BOOKS NUMBRA I" || fail "the second game has no title"
  screen_lacks "DO YOU WANT TO PLAY AGAIN?" || fail "the screen was not cleared for the new game"

  break_off "WHAT IS YOUR NAME? "
}
