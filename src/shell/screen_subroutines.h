// The small routines every screen uses: the cursor request, the star frame,
// the counting pause and the bell.
#pragma once

#include "shell/program.h"

namespace numbra {

// Clears the screen when ClearPending is 1 (and resets it), otherwise moves
// the cursor to CursorRow + 1, CursorColumn + 1.
void PlaceCursor(Program& program);
// Writes the request (0-based row and column), then places the cursor there.
void PlaceCursorAt(Program& program, float cursorRow, float cursorColumn);
// Sets ClearPending and calls PlaceCursor: the screen is cleared.
void ClearThroughPlaceCursor(Program& program);
// The box of asterisks on rows 2 to 6, columns 2 to 79; leaves its inside alone.
void DrawFrame(Program& program);
// Lets the given number of counting steps pass; a count below 1 gives none.
void Pause(Program& program, float steps);
// Sounds the console bell; the cursor does not move.
void Bell(Program& program);

}  // namespace numbra
