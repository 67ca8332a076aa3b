// One game of the number game on the screen: the introduction, the guesses
// with their range check, the scoring and the board, the question between two
// guesses, and the win.
#pragma once

#include "shell/program.h"

namespace numbra {

// Entered after the name input, with CursorColumn still at the game title's
// column minus 1; returns once the player has found the number.
void GameSetup(Program& program);

// One pass per guess entry until the win: input, range check, and for an
// accepted guess the scoring, its board row and the question.
void GuessLoop(Program& program);

// The first guess: two empty lines, 11 blanks, the number input, then a
// cleared screen whether the number is accepted or not. Leaves ValueRead.
void FirstGuessInput(Program& program);
// Every later guess: blanks the guess-count line and the rows under it down
// to row 23, redraws the header and asks " GUESS ANOTHER NUMBER " on row
// BoardLine + 3. Leaves ValueRead.
void NextGuessInput(Program& program);

// A guess counts only from 10000 to 99999; anything else is dropped silently.
bool IsInGuessRange(float value);

// The accepted guess up to its score: EnteredGuess, GuessCount + 1, the bell,
// the split, BoardLine + 1 and the score. True when all five digits are located.
bool ScoreAcceptedGuess(Program& program);
// A scored guess that does not win: BoardLine kept at 21 at most, the header,
// the board row and the guess-count line; the cursor ends on the row below.
void ShowGuessOnBoard(Program& program);

}  // namespace numbra
