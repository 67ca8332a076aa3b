# shellcheck shell=bash
# The terminal going away under the game (window closed, ssh dropped): the
# game must end within a second, whether the hang-up signal reaches it or is
# ignored (as under nohup) and only the dead terminal tells.

# gone_within_a_second PLACE: kills the pane and times the game's end.
gone_within_a_second() {
  local place=$1 pid
  start_game
  if [[ $place == menu ]]; then wait_for_menu; else wait_for_name_prompt; fi
  pid=$(game_pid)
  gone_within_a_second_of "$pid" "the hang-up" tm kill-pane -t game
}

case_hangup_at_the_menu() { gone_within_a_second menu; }
case_hangup_at_the_name_prompt() { gone_within_a_second name; }

hangup_ignored() {
  # shellcheck disable=SC2034  # start_game reads it: bash's locals reach the functions called
  local E2E_IGNORE_HUP=1
  gone_within_a_second "$1"
  wait_until "the exit status" game_ended
  (($(exit_status) != 0)) || fail "exit status 0 after losing the terminal"
}

case_ignored_hangup_at_the_menu() { hangup_ignored menu; }
case_ignored_hangup_at_the_name_prompt() { hangup_ignored name; }
