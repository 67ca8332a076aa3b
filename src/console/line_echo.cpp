#include "console/line_echo.h"

namespace numbra {

LineEcho::LineEcho(Screen& screen)
    : screen_(screen), start_{screen.CursorRow(), screen.CursorColumn()} {}

void LineEcho::Redraw(std::string_view line, std::size_t from) {
  // The editor never makes a line longer than the cells it can be shown in.
  if (line.size() > cells_.size()) line = line.substr(0, cells_.size());
  for (std::size_t i = from; i < line.size(); ++i) Write(i, line[i]);
  for (std::size_t i = from > line.size() ? from : line.size(); i < shownLength_; ++i) {
    Write(i, ' ');
  }
  shownLength_ = line.size();
}

void LineEcho::PlaceCursor(std::size_t index) {
  const Position place = index < echoed_ ? cells_[index] : NextCell();
  screen_.SetCursor(place.row, place.column);
}

void LineEcho::Write(std::size_t index, char c) {
  if (index < echoed_) {
    screen_.SetCell(cells_[index].row, cells_[index].column, c);
  } else {
    Append(c);
  }
}

LineEcho::Position LineEcho::NextCell() const {
  if (echoed_ == 0) return start_;
  return {cells_[echoed_ - 1].row, cells_[echoed_ - 1].column + 1};
}

void LineEcho::Append(char c) {
  // The editor never makes a line longer than its cells; nothing to echo past them.
  if (echoed_ == cells_.size()) return;
  const Position next = NextCell();
  screen_.SetCursor(next.row, next.column);
  // From the pending-wrap column of the last window row the character rule
  // scrolls the window, and everything echoed so far moves up with it.
  if (screen_.PendingWrap() && screen_.CursorRow() >= Screen::WindowRows) FollowScroll();
  screen_.PutChar(c);
  cells_[echoed_++] = {screen_.CursorRow(), screen_.CursorColumn() - 1};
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
