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
# ahead or watch the output from the first byte); with the file "background"
# there too, it starts the game as with &. While the game is not in the
# foreground (stopped, or started so) the shell has the terminal; then the
# file "fg" brings the game back, and the file "job" holds a job control
# command to run, such as "kill %1" or "bg". The file "environment", if
# there, holds NUL-ended VAR=value settings for the game. After the game it
# prints a prompt and, as a shell would, runs every line typed at it.
dir=$1
shift
echo $$ >"$dir/shell-pid"
if [[ -n ${E2E_IGNORE_HUP-} ]]; then trap "" HUP; fi
# A game ended by SIGINT or SIGQUIT must not end this shell too, nor cut
# short what it does next (the game has them back as the kernel's defaults).
trap '' INT QUIT
set -m
until [[ -e $dir/go ]]; do sleep 0.02; done
if [[ -s $dir/environment ]]; then
  # shellcheck disable=SC2163  # each setting is NAME=VALUE, exported as it stands
  while IFS= read -r -d '' setting; do export "$setting"; done <"$dir/environment"
fi
stty -g >"$dir/stty-before"
# The job records its own pid, then becomes the game. It is started as with
# & and then, unless it is to stay there, brought to the foreground, so that
# the shell keeps its status however it ends (a job started in the
# foreground and killed while stopped leaves none to wait for).
# A shell without a terminal of its own ignores SIGTTIN and SIGTTOU, and its
# jobs would inherit that; a job of an interactive shell has them as the
# kernel's defaults, which stop a job that touches the terminal from the
# background.
bash -c 'echo $$ >"$0/pid.new" && mv "$0/pid.new" "$0/pid" &&
  exec env --default-signal=TTIN,TTOU,INT,QUIT "$@"' "$dir" "$@" &
pid=$!
# At the top level: bash cuts short the if or loop around an fg whose job
# SIGINT ends.
[[ -e $dir/background ]] || fg >/dev/null
status=$?
waited=1
[[ -e $dir/background ]] && waited=
until [[ -s $dir/pid ]]; do sleep 0.02; done
game_state() { read -r _ _ state _ 2>/dev/null <"/proc/$pid/stat" && echo "$state"; }
# The game is not in the foreground: the shell has the terminal now, as after
# Ctrl+Z in a real shell; the test looks at it and then asks for fg or a job
# command. (A game that SIGINT ends after an fg from here ends this loop
# before its status is noted.)
while state=$(game_state) && [[ $state != Z ]]; do
  if [[ $state == T && ! -e $dir/stopped ]]; then
    stty -g >"$dir/stty-stopped"
    touch "$dir/stopped"
  fi
  if [[ -e $dir/fg ]]; then
    rm -f "$dir/fg" "$dir/stopped"
    fg >/dev/null
    status=$?
    waited=1
  elif [[ -e $dir/job ]]; then
    command=$(<"$dir/job")
    rm -f "$dir/job" "$dir/stopped"
    eval "$command" >/dev/null 2>&1
    waited=
  else
    sleep 0.02
  fi
done
if [[ -z $waited ]]; then
  wait "$pid"
  status=$?
fi
stty -g >"$dir/stty-after" 2>/dev/null
echo "$status" >"$dir/status.new" && mv "$dir/status.new" "$dir/status"
printf 'E2E$ '
while IFS= read -r line; do
  eval "$line"
  printf 'E2E$ '
done
exec sleep 3600
