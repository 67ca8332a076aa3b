#include "shell/screen_subroutines.h"

#include <cmath>
#include <string>
#include <string_view>

namespace numbra {
namespace {

const std::string FrameLine(76, '*');

// Row and column are the 0-based cursor request, as PlaceCursor takes them.
void PlaceAndPrint(Program& program, float cursorRow, float cursorColumn, std::string_view text) {
  PlaceCursorAt(program, cursorRow, cursorColumn);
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

void PlaceCursorAt(Program& program, float cursorRow, float cursorColumn) {
  program.state.CursorRow = cursorRow;
  program.state.CursorColumn = cursorColumn;
  PlaceCursor(program);
}

void ClearThroughPlaceCursor(Program& program) {
  program.state.ClearPending = 1;
  PlaceCursor(program);
}

void DrawFrame(Program& program) {
  PlaceAndPrint(program, 1, 1, FrameLine);
  PlaceAndPrint(program, 5, 1, FrameLine);
  for (float cursorRow = 1; cursorRow <= 5; ++cursorRow) {
    PlaceAndPrint(program, cursorRow, 1, "**");
    PlaceAndPrint(program, cursorRow, 77, "**");
  }
}

void Pause(Program& program, float steps) {
  if (steps >= 1) program.console.Sleep(static_cast<int>(std::floor(steps)));
}

// The bell goes out as a single character rather than a print item: an item
// would first take a line end when the cursor waits in the pending-wrap column,
// and the bell must leave the cursor where it is.
void Bell(Program& program) {
  program.console.WriteChar(BellCode);
}

}  // namespace numbra
