// Screen pictures for the number game's tests: every row that holds anything,
// numbered and cut after its last non-blank character, then the cursor.
#pragma once

#include <string>

#include "console/screen.h"

namespace numbra::test_support {

inline std::string Picture(const Screen& screen) {
  std::string out;
  for (int row = 1; row <= Screen::Rows; ++row) {
    std::string text = screen.Row(row);
    text.erase(text.find_last_not_of(' ') + 1);
    if (text.empty()) continue;
    out += (row < 10 ? "0" : "") + std::to_string(row) + "|" + text + "\n";
  }
  return out + "cursor " + std::to_string(screen.CursorRow()) + "," +
         std::to_string(screen.CursorColumn()) + "\n";
}

// Fills every cell with the character, as if earlier screens had left text
// everywhere, so that a test can see which cells a step writes or blanks.
inline void FillScreen(Screen& screen, char c) {
  for (int row = 1; row <= Screen::Rows; ++row) {
    for (int column = 1; column <= Screen::Columns; ++column) screen.SetCell(row, column, c);
  }
}

}  // namespace numbra::test_support
