// The game board: the column header on row 2, one row per accepted guess from
// row 3 down (board row n on screen row n + 2), the guess-count line below the
// newest row, and the win line on row 23.
#pragma once

#include "shell/program.h"

namespace numbra {

inline constexpr const char* BoardHeader =
    "            YOU GUESSED:      YOU MATCHED:          AND YOU LOCATED:";
inline constexpr const char* GuessCountLabel = "            NUMBER OF GUESSES: ";

// Row 1 gets only a line end; the header stands on row 2, the cursor on row 3.
void DrawBoardHeader(Program& program);
// Board row BoardLine on screen row BoardLine + 2: the guess, the matched and
// the located count under their labels, ended by a line end.
void WriteBoardRow(Program& program);
// "NUMBER OF GUESSES: " and GuessCount where the cursor stands, with a line end.
void WriteGuessCountLine(Program& program);
// " YOU GUESSED IT IN", GuessCount and "TRIES! " on row 23; the cursor stays
// behind it for the play-again question.
void WinMessage(Program& program);

}  // namespace numbra
