// The two screens the README shows, taken from the program itself: it runs on
// the headless platform with scripted keys, so every run draws the same
// screens, and a change to what the game draws shows up as a stale README.
#pragma once

#include <string>

#include "console/screen.h"

namespace numbra::tools {

// The title screen and menu while the choice prompt is lit, on the first pass
// of the menu.
std::string TitleScreenPicture();

// Game 1 with the menu key at the first poll (seed 10): three guesses on the
// board and the question before the fourth, as the answer is awaited.
std::string GameBoardPicture();

// The 25 rows, each cut after its last non-blank character.
std::string TextPicture(const Screen& screen);

}  // namespace numbra::tools
