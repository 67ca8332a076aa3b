#include "shell/screen_subroutines.h"

#include <cmath>
#include <string>

namespace numbra {
namespace {

const std::string FrameLine(76, '*');

void PlaceAndPrint(Program& program, float row, float column, const std::string& text) {
  program.state.CursorRow = row;
  program.state.CursorColumn = column;
  PlaceCursor(program);
  program.console.PrintText(text, true);
}

}  // namespace

void PlaceCursor(Program& program) {
  ProgramState& state = program.state;
  if (state.ClearPending == 1) {
    program.console.ClearScreen();
    state.ClearPending = 0;
    return;
  }
  program.console.MoveCursor(RoundToInteger(state.CursorRow + 1),
                             RoundToInteger(state.CursorColumn + 1));
}

void DrawFrame(Program& program) {
  PlaceAndPrint(program, 1, 1, FrameLine);
  PlaceAndPrint(program, 5, 1, FrameLine);
  for (float row = 1; row <= 5; ++row) {
    PlaceAndPrint(program, row, 1, "**");
    PlaceAndPrint(program, row, 77, "**");
  }
}

void Pause(Program& program, float steps) {
  if (steps >= 1) program.console.Sleep(static_cast<int>(std::floor(steps)));
}

void Bell(Program& program) {
  program.console.PrintText(std::string(1, BellCode), false);
}

}  // namespace numbra
