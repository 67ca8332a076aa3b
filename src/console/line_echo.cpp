#include "console/line_echo.h"

namespace numbra {

LineEcho::LineEcho(Screen& screen)
    : screen_(screen), nextRow_(screen.CursorRow()), nextColumn_(screen.CursorColumn()) {}

void LineEcho::RedrawFrom(std::string_view line, std::size_t from) {
  // The editor never makes a line longer than the cells it can be shown in.
  if (line.size() > LineEditor::MaxLength) line = line.substr(0, LineEditor::MaxLength);
  for (std::size_t i = from; i < line.size(); ++i) Write(i, line[i]);
  for (std::size_t i = from > line.size() ? from : line.size(); i < shownLength_; ++i) {
    Write(i, ' ');
  }
  shownLength_ = line.size();
}

LineEcho::Position LineEcho::WrapToNextRow(Position at) {
  screen_.SetCursor(at.row, at.column);
  // From the last window row the line end scrolls the window, and everything
  // echoed so far moves up with it.
  if (at.row >= Screen::WindowRows) FollowScroll();
  screen_.LineEnd();
  return {screen_.CursorRow(), screen_.CursorColumn()};
}

void LineEcho::FollowScroll() {
  // Row 25 lies outside the window and stays where it is.
  auto moveUp = [](int& row) {
    if (row <= Screen::WindowRows) --row;
  };
  moveUp(nextRow_);
  for (std::size_t i = 0; i < echoed_; ++i) moveUp(rows_[i]);
}

}  // namespace numbra
