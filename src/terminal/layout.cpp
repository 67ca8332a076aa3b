/*
 * Works out positions and sizes by arithmetic on its arguments and the Screen model, keeping no
 * state. Screen counts rows and columns from 1 and the terminal from 0, so each result has to
 * cross that difference.
 */
#include "terminal/layout.h"

#include <algorithm>

namespace numbra {

bool FitsGame(int rows, int columns) {
  return rows >= Screen::Rows && columns >= Screen::Columns;
}

TerminalSize SizeToPlayIn(int reportedRows, int reportedColumns) {
  const auto side = [](int reported, int game) {
    return reported <= 0 ? game : std::min(reported, LongestSide);
  };
  return {side(reportedRows, Screen::Rows), side(reportedColumns, Screen::Columns)};
}

std::string HowToGoOn(int rows, int columns) {
  const bool narrow = columns < Screen::Columns;
  const bool low = rows < Screen::Rows;
  // With neither side short this still says "taller", so call it only when FitsGame is false.
  const std::string larger = narrow && low ? "wider and taller" : narrow ? "wider" : "taller";
  return "the game goes on as soon as the window is " + larger;
}

std::vector<NoticeLine> SizeNotice(int rows, int columns) {
  const std::vector<std::string> texts = {
      "numbra needs a terminal of " + std::to_string(Screen::Columns) + "x" +
          std::to_string(Screen::Rows),
      "this one is " + std::to_string(columns) + "x" + std::to_string(rows),
      HowToGoOn(rows, columns),
  };
  const int count = static_cast<int>(texts.size());
  // 20 rows give (20 - 3) / 2 = 8; a single row gives -1, raised to 0.
  const int top = std::max(0, (rows - count) / 2);
  std::vector<NoticeLine> lines;
  for (int i = 0; i < count && top + i < rows; ++i) {
    // A negative width would turn into a huge unsigned length in substr.
    const std::string text = texts[i].substr(0, std::max(0, columns));
    const int left = std::max(0, (columns - static_cast<int>(text.size())) / 2);
    lines.push_back({{top + i, left}, text});
  }
  return lines;
}

TerminalCell CursorCell(const Screen& screen) {
  return {screen.CursorRow() - 1, ShownCursorColumn(screen) - 1};
}

int RowBelowContent(const Screen& screen) {
  for (int row = Screen::Rows; row >= 1; --row) {
    const std::string text = screen.Row(row);
    if (std::any_of(text.begin(), text.end(), [](char c) { return ShownChar(c) != ' '; })) {
      return row;
    }
  }
  // No row shows anything. Otherwise the 1-based number of the lowest written row, say 23, is
  // already the 0-based position of the row below it.
  return 0;
}

}  // namespace numbra
