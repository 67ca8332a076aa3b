// The small routines every screen uses: the cursor request, the star frame,
// the counting pause and the bell.
#pragma once

#include <limits>

#include "console/screen.h"
#include "shell/program.h"

namespace numbra {
namespace placing {

// Whether the value is a whole number from 1 to last: a row or column of the
// screen as it stands, with nothing to round and nothing to refuse.
inline bool IsWholeFromOneTo(float value, int last) {
  return value >= 1 && value <= static_cast<float>(last) &&
         static_cast<float>(static_cast<int>(value)) == value;
}

// The rare cases, out of line so that the common one needs none of their frame.
[[gnu::noinline]] void ClearPendingScreen(Program& program);
// Any position but a whole one on the screen is rounded and checked by the
// console, up to its fatal error.
[[gnu::noinline]] void MoveCursorRounded(Console& console, float row, float column);

// PlaceCursor with the request in hand. Callers ask for whole positions on
// the screen, about a hundred times a game, and those go straight to the
// cursor, which is what rounding and the console's range check would give
// them. Inline, so that a fixed position is checked where it is written.
NUMBRA_PRINT_INLINE inline void PlaceCursorFor(Program& program, float cursorRow,
                                               float cursorColumn) {
  if (program.state.ClearPending == 1) return ClearPendingScreen(program);
  const float row = cursorRow + 1;
  const float column = cursorColumn + 1;
  if (IsWholeFromOneTo(row, Screen::Rows) && IsWholeFromOneTo(column, Screen::Columns)) {
    program.console.GetScreen().SetCursor(static_cast<int>(row), static_cast<int>(column));
    return;
  }
  MoveCursorRounded(program.console, row, column);
}

}  // namespace placing

// Clears the screen when ClearPending is 1 (and resets it), otherwise moves
// the cursor to CursorRow + 1, CursorColumn + 1.
inline void PlaceCursor(Program& program) {
  placing::PlaceCursorFor(program, program.state.CursorRow, program.state.CursorColumn);
}
// Writes the request (0-based row and column), then places the cursor there.
NUMBRA_PRINT_INLINE inline void PlaceCursorAt(Program& program, float cursorRow,
                                              float cursorColumn) {
  program.state.CursorRow = cursorRow;
  program.state.CursorColumn = cursorColumn;
  placing::PlaceCursorFor(program, cursorRow, cursorColumn);
}
// Sets ClearPending and calls PlaceCursor: the screen is cleared.
void ClearThroughPlaceCursor(Program& program);
// The box of asterisks on rows 2 to 6, columns 2 to 79; leaves its inside alone.
void DrawFrame(Program& program);
// Lets the given number of counting steps pass; a count below 1 gives none.
// Inline, so that a fixed count is converted where it is written.
inline void Pause(Program& program, float steps) {
  if (!(steps >= 1)) return;
  // From 1 on, dropping the fraction is flooring; a count beyond an int, far
  // beyond any wait of the game, is held at the largest.
  constexpr float IntEnd = 2147483648.0f;
  program.console.Sleep(steps < IntEnd ? static_cast<int>(steps) : std::numeric_limits<int>::max());
}
// Sounds the console bell; the cursor does not move.
void Bell(Program& program);

}  // namespace numbra
