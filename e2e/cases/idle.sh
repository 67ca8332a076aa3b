# shellcheck shell=bash
# Waiting never spins: at the menu (pauses and polls), at a line prompt
# (waiting for a key) and behind the size notice. The bound is far above
# what the game uses (well under 1 % of a core) and far below a busy loop.

run_time_ms() {
  local ns
  read -r ns _ <"/proc/$1/schedstat" && echo $((ns / 1000000))
}

# expect_idle: under 100 ms of CPU over 2 s of waiting.
expect_idle() {
  local pid before started
  pid=$(game_pid)
  before=$(run_time_ms "$pid")
  # shellcheck disable=SC2034  # the condition below reads it
  started=$(now_us)
  # shellcheck disable=SC2016  # wait_until evaluates the condition at each try
  wait_until "2 seconds to pass" eval '(($(now_us) - started >= 2000000))'
  local used=$(($(run_time_ms "$pid") - before))
  note "CPU ${used} ms over 2 s"
  ((used < 100)) || fail "the game used ${used} ms of CPU in 2 s of waiting"
}

case_idle_at_the_menu() {
  start_game
  wait_for_menu
  expect_idle
}

case_idle_at_the_name_prompt() {
  start_game
  wait_for_name_prompt
  expect_idle
}

case_idle_behind_the_size_notice() {
  start_game
  wait_for_name_prompt
  tm resize-window -t game -x 60 -y 20
  wait_for_text "this one is 60x20"
  expect_idle
}
