// The title screen and menu exactly as the program draws them, taken from the
// engine on the headless platform: what the terminal harness waits for, and
// what the start-up peer prints.
#pragma once

#include <string>
#include <vector>

namespace numbra::bench {

// The 25 rows of 80 characters of the complete title screen.
std::vector<std::string> TitleScreenRows();

// The row on which the choice prompt blinks; it may show either way.
inline constexpr int ChoicePromptRow = 19;
inline constexpr int ChoicePromptColumn = 25;
inline constexpr const char* ChoicePrompt = "INPUT GAME CHOICE NUMBER";

}  // namespace numbra::bench
