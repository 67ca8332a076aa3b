#include "console/line_echo.h"

namespace numbra {

LineEcho::LineEcho(Screen& screen)
    : screen_(screen), start_{screen.CursorRow(), screen.CursorColumn()} {}

void LineEcho::RedrawFrom(std::string_view line, std::size_t from) {
  // The editor never makes a line longer than the cells it can be shown in.
  if (line.size() > cells_.size()) line = line.substr(0, cells_.size());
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
  auto moveUp = [](Position& position) {
    if (position.row <= Screen::WindowRows) --position.row;
  };
  moveUp(start_);
  for (std::size_t i = 0; i < echoed_; ++i) moveUp(cells_[i]);
}

}  // namespace numbra
