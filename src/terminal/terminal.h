// The real terminal, on ncurses: shows the screen model in the top-left 80x25
// of the terminal, turns keys into key texts, sleeps and waits without
// spinning, and gives the terminal back in order however the program ends.
#pragma once

#include <functional>

#include "console/platform.h"

namespace numbra {

// Sets the terminal up, runs the program on it and restores the terminal.
// Returns the exit status; 2 with one line on stderr when there is no usable
// terminal.
int RunInTerminal(const std::function<int(Platform&)>& run);

}  // namespace numbra
