#include "shell/screen_subroutines.h"

#include <array>
#include <string_view>

#include "console/text.h"

namespace numbra {
namespace {

constexpr std::array<char, 76> FrameCells = RunOf<76>('*');
constexpr std::string_view FrameLine(FrameCells.data(), FrameCells.size());

// Row and column are the 0-based cursor request, as PlaceCursor takes them.
// Inline, so that the print of a fixed text is worked out where it is called.
NUMBRA_PRINT_INLINE inline void PlaceAndPrint(Program& program, float cursorRow, float cursorColumn,
                                              std::string_view text) {
  PlaceCursorAt(program, cursorRow, cursorColumn);
  program.console.PrintText(text, true);
}

}  // namespace

namespace placing {

void ClearPendingScreen(Program& program) {
  program.console.ClearScreen();
  program.state.ClearPending = 0;
}

void MoveCursorRounded(Console& console, float row, float column) {
  console.MoveCursor(RoundToInteger(row), RoundToInteger(column));
}

}  // namespace placing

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

// The bell goes out as a single character rather than a print item: an item
// would first take a line end when the cursor waits in the pending-wrap column,
// and the bell must leave the cursor where it is.
void Bell(Program& program) {
  program.console.WriteChar(BellCode);
}

}  // namespace numbra
