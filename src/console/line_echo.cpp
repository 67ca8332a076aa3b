#include "console/line_echo.h"

#include <algorithm>

namespace numbra {

LineEcho::LineEcho(Screen& screen)
    : screen_(screen), start_{screen.CursorRow(), screen.CursorColumn()} {}

void LineEcho::Redraw(std::string_view line) {
  // The editor never makes a line longer than the cells it can be shown in.
  if (line.size() > shown_.size()) line = line.substr(0, shown_.size());
  // Mostly one key changed one character, so the walk to the first difference
  // is short and only the rest is written.
  const std::size_t common = std::min(line.size(), shownLength_);
  std::size_t from = 0;
  while (from < common && shown_[from] == line[from]) ++from;
  for (std::size_t i = from; i < line.size(); ++i) {
    Write(i, line[i]);
    shown_[i] = line[i];
  }
  for (std::size_t i = std::max(from, line.size()); i < shownLength_; ++i) Write(i, ' ');
  shownLength_ = line.size();
}

void LineEcho::PlaceCursor(std::size_t index) {
  if (index < echoed_) {
    screen_.SetCursor(cells_[index].row, cells_[index].column);
  } else if (echoed_ == 0) {
    screen_.SetCursor(start_.row, start_.column);
  } else {
    screen_.SetCursor(cells_[echoed_ - 1].row, cells_[echoed_ - 1].column + 1);
  }
}

void LineEcho::Write(std::size_t index, char c) {
  if (index < echoed_) {
    screen_.SetCell(cells_[index].row, cells_[index].column, c);
  } else {
    Append(c);
  }
}

void LineEcho::Append(char c) {
  // The editor never makes a line longer than its cells; nothing to echo past them.
  if (echoed_ == cells_.size()) return;
  PlaceCursor(echoed_);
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
