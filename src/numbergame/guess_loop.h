// One game of the number game on the screen: the introduction, the guesses
// with their range check, the board and the win.
#pragma once

#include "shell/program.h"

namespace numbra {

// Entered after the name input; returns once the player has found the number.
void GameSetup(Program& program);

}  // namespace numbra
