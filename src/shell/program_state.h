// The whole state of the program as one value. Every number is a float, as
// the game has always kept them; every text starts empty. One assignment of a
// fresh value (ResetProgramState) clears all of it between two games. The
// console and the random generator live outside it and survive the reset.
#pragma once

#include <array>
#include <string>

#include "shell/question_grid.h"

namespace numbra {

struct ProgramState {
  // Game flow.
  float GameNumber = 0;
  float SeedCounter = 0;
  std::string MenuKey;
  std::string PlayAgainKey;
  std::string TypedName;
  float BookColumn = 0;

  // The shared cursor request of PlaceCursor.
  float CursorRow = 0;
  float CursorColumn = 0;
  float ClearPending = 0;

  // Number game.
  std::array<float, 5> SecretNumber{};
  std::array<float, 5> GuessDigits{};
  float LocatedCount = 0;
  float MisplacedCount = 0;
  float MatchedCount = 0;
  float GuessCount = 0;
  float BoardLine = 0;
  float ValueRead = 0;
  float EnteredGuess = 0;
  std::string PlayerName;

  // Scripture questions.
  QuestionGrid Grid;
  float QuestionDataPosition = 0;  // read position in the built-in question data
  float QuestionRow = 0;
  std::string PlayerAnswer;

  bool operator==(const ProgramState&) const = default;
};

// Clears every value of the program state at once.
inline void ResetProgramState(ProgramState& state) {
  state = ProgramState{};
}

}  // namespace numbra
