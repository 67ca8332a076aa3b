#include "shell/screen_subroutines.h"

#include <array>
#include <limits>
#include <string_view>

#include "console/text.h"

namespace numbra {
namespace {

constexpr std::array<char, 76> FrameCells = RunOf<76>('*');
constexpr std::string_view FrameLine(FrameCells.data(), FrameCells.size());

// Row and column are the 0-based cursor request, as PlaceCursor takes them.
// Inline, so that the print of a fixed text is worked out where it is called.
[[gnu::always_inline]] inline void PlaceAndPrint(Program& program, float cursorRow,
                                                 float cursorColumn, std::string_view text) {
  PlaceCursorAt(program, cursorRow, cursorColumn);
  program.console.PrintText(text, true);
}

// Whether the value is a whole number from 1 to last: a row or column of the
// screen as it stands, with nothing to round and nothing to refuse.
bool IsWholeFromOneTo(float value, int last) {
  return value >= 1 && value <= static_cast<float>(last) &&
         static_cast<float>(static_cast<int>(value)) == value;
}

// Any other position is rounded and checked by the console, up to its fatal
// error. Out of line, so that the whole positions need none of its frame.
[[gnu::noinline]] void MoveCursorRounded(Console& console, float row, float column) {
  console.MoveCursor(RoundToInteger(row), RoundToInteger(column));
}

// PlaceCursor with the request in hand. Callers ask for whole positions on
// the screen, about a hundred times a game, and those go straight to the
// cursor, which is what rounding and the console's range check would give
// them.
inline void PlaceCursorFor(Program& program, float cursorRow, float cursorColumn) {
  ProgramState& state = program.state;
  if (state.ClearPending == 1) {
    program.console.ClearScreen();
    state.ClearPending = 0;
    return;
  }
  const float row = cursorRow + 1;
  const float column = cursorColumn + 1;
  if (IsWholeFromOneTo(row, Screen::Rows) && IsWholeFromOneTo(column, Screen::Columns)) {
    program.console.GetScreen().SetCursor(static_cast<int>(row), static_cast<int>(column));
    return;
  }
  MoveCursorRounded(program.console, row, column);
}

}  // namespace

void PlaceCursor(Program& program) {
  PlaceCursorFor(program, program.state.CursorRow, program.state.CursorColumn);
}

void PlaceCursorAt(Program& program, float cursorRow, float cursorColumn) {
  program.state.CursorRow = cursorRow;
  program.state.CursorColumn = cursorColumn;
  PlaceCursorFor(program, cursorRow, cursorColumn);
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
  if (!(steps >= 1)) return;
  // From 1 on, dropping the fraction is flooring; a count beyond an int, far
  // beyond any wait of the game, is held at the largest.
  constexpr float IntEnd = 2147483648.0f;
  program.console.Sleep(steps < IntEnd ? static_cast<int>(steps) : std::numeric_limits<int>::max());
}

// The bell goes out as a single character rather than a print item: an item
// would first take a line end when the cursor waits in the pending-wrap column,
// and the bell must leave the cursor where it is.
void Bell(Program& program) {
  program.console.WriteChar(BellCode);
}

}  // namespace numbra
