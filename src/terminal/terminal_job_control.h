// Whether a shell's job control can stop the game.
//
// A process group that leads its own session (the game started directly by
// ssh, by tmux as a pane's command, or by setsid) has no shell above it to
// take the terminal and to continue it later: the kernel throws the stop of
// SIGTSTP away. Giving the terminal back for such a stop would only leave it
// in its normal mode under a game that goes on running.
#pragma once

namespace numbra {

bool ProcessCanBeStopped();

}  // namespace numbra
