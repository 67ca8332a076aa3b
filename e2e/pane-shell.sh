#!/usr/bin/env bash
# Runs inside the tmux pane as a small shell would: it starts the game in
# the foreground as a job of its own and keeps notes for the tests in the
# state directory:
#   pid          the game's process id, once it runs
#   stty-before  the terminal's modes before the game starts
#   stopped      the game is stopped; stty-stopped holds the modes then
#   stty-after   the modes once the game has ended
#   status       the game's exit status (written last)
# It waits for the file "go" before starting the game (so a test can type
# ahead or watch the output from the first byte), and for "fg" to continue a
# stopped game. The file "environment", if there, holds NUL-ended VAR=value
# settings for the game. After the game it prints a prompt and, as a shell
# would, runs every line typed at it.
dir=$1
shift
echo $$ >"$dir/shell-pid"
if [[ -n ${E2E_IGNORE_HUP-} ]]; then trap "" HUP; fi
# A game ended by SIGINT or SIGQUIT must not end this shell too.
trap : INT QUIT
set -m
until [[ -e $dir/go ]]; do sleep 0.02; done
if [[ -s $dir/environment ]]; then
  # shellcheck disable=SC2163  # each setting is NAME=VALUE, exported as it stands
  while IFS= read -r -d '' setting; do export "$setting"; done <"$dir/environment"
fi
stty -g >"$dir/stty-before"
# The job records its own pid, then becomes the game.
bash -c 'echo $$ >"$0/pid.new" && mv "$0/pid.new" "$0/pid" && exec "$@"' "$dir" "$@"
status=$?
pid=$(<"$dir/pid")
# A stopped game: the shell has the terminal now, as after Ctrl+Z in a real
# shell; the test looks at it and then asks for fg.
while read -r _ _ state _ 2>/dev/null <"/proc/$pid/stat" && [[ $state == T ]]; do
  stty -g >"$dir/stty-stopped"
  touch "$dir/stopped"
  until [[ -e $dir/fg ]]; do sleep 0.02; done
  rm -f "$dir/fg" "$dir/stopped"
  fg >/dev/null
  status=$?
done
stty -g >"$dir/stty-after" 2>/dev/null
echo "$status" >"$dir/status.new" && mv "$dir/status.new" "$dir/status"
printf 'E2E$ '
while IFS= read -r line; do
  eval "$line"
  printf 'E2E$ '
done
exec sleep 3600
