#include "console/line_echo.h"

namespace numbra {

LineEcho::LineEcho(Screen& screen)
    : screen_(screen), next_{screen.CursorRow(), screen.CursorColumn()} {}

void LineEcho::Redraw(std::string_view line, std::size_t from) {
  // The editor never makes a line longer than the cells it can be shown in.
  if (line.size() > cells_.size()) line = line.substr(0, cells_.size());
  for (std::size_t i = from; i < line.size(); ++i) Write(i, line[i]);
  for (std::size_t i = from > line.size() ? from : line.size(); i < shownLength_; ++i) {
    Write(i, ' ');
  }
  shownLength_ = line.size();
}

void LineEcho::Append(char c) {
  // The editor never makes a line longer than its cells; nothing to echo past them.
  if (echoed_ == cells_.size()) return;
  if (next_.column == Screen::PendingWrapColumn) WrapToNextRow();
  // The character rule's write, with the cell known here rather than read
  // back from the screen.
  screen_.SetCell(next_.row, next_.column, c);
  cells_[echoed_++] = next_;
  ++next_.column;
  screen_.SetCursor(next_.row, next_.column);
}

void LineEcho::WrapToNextRow() {
  screen_.SetCursor(next_.row, next_.column);
  // From the last window row the line end scrolls the window, and everything
  // echoed so far moves up with it.
  if (next_.row >= Screen::WindowRows) FollowScroll();
  screen_.LineEnd();
  next_ = {screen_.CursorRow(), screen_.CursorColumn()};
}

void LineEcho::FollowScroll() {
  // Row 25 lies outside the window and stays where it is.
  for (std::size_t i = 0; i < echoed_; ++i) {
    if (cells_[i].row <= Screen::WindowRows) --cells_[i].row;
  }
}

}  // namespace numbra
