#include "numbergame/game_board.h"

#include <string>

#include "shell/screen_subroutines.h"

namespace numbra {
namespace {

const std::string GuessIndent(12, ' ');
const std::string GapBeforeMatched(14, ' ');
const std::string GapBeforeLocated(15, ' ');

void PlaceAtColumnOne(Program& program, float screenRow) {
  PlaceCursorAt(program, screenRow - 1, 0);
}

}  // namespace

void DrawBoardHeader(Program& program) {
  PlaceAtColumnOne(program, 1);
  program.console.PrintText("", true);
  program.console.PrintText(BoardHeader, true);
}

void WriteBoardRow(Program& program) {
  const ProgramState& state = program.state;
  Console& console = program.console;
  PlaceAtColumnOne(program, state.BoardLine + 2);
  // With the number format's sign position and trailing blank, a whole
  // five-digit guess has its digits in columns 14 to 18, the matched count in
  // column 35 and the located count in column 53, under their labels.
  console.PrintText(GuessIndent, false);
  console.PrintNumber(state.EnteredGuess, false);
  console.PrintText(GapBeforeMatched, false);
  console.PrintNumber(state.MatchedCount, false);
  console.PrintText(GapBeforeLocated, false);
  console.PrintNumber(state.LocatedCount, true);
}

void WriteGuessCountLine(Program& program) {
  program.console.PrintText(GuessCountLabel, false);
  program.console.PrintNumber(program.state.GuessCount, true);
}

void WinMessage(Program& program) {
  Console& console = program.console;
  PlaceAtColumnOne(program, 23);
  console.PrintText(" YOU GUESSED IT IN", false);
  console.PrintNumber(program.state.GuessCount, false);
  console.PrintText("TRIES! ", false);
}

}  // namespace numbra
