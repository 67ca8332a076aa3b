#include "console/screen.h"

namespace numbra {

Screen::Screen() {
  Clear();
}

void Screen::PutChar(char c) {
  if (PendingWrap()) LineEnd();
  cells_[cursorRow_ - 1][cursorColumn_ - 1] = c;
  ++cursorColumn_;
}

void Screen::PutText(std::string_view text) {
  while (!text.empty()) {
    if (PendingWrap()) LineEnd();
    const auto room = static_cast<std::size_t>(PendingWrapColumn - cursorColumn_);
    const std::size_t count = text.size() < room ? text.size() : room;
    text.copy(&cells_[cursorRow_ - 1][cursorColumn_ - 1], count);
    cursorColumn_ += static_cast<int>(count);
    text.remove_prefix(count);
  }
}

void Screen::LineEnd() {
  cursorColumn_ = 1;
  if (cursorRow_ >= WindowRows) {
    ScrollWindow();
    cursorRow_ = WindowRows;
  } else {
    ++cursorRow_;
  }
}

void Screen::ScrollWindow() {
  for (int row = 1; row < WindowRows; ++row) cells_[row - 1] = cells_[row];
  cells_[WindowRows - 1].fill(' ');
}

void Screen::Clear() {
  for (auto& row : cells_) row.fill(' ');
  cursorRow_ = 1;
  cursorColumn_ = 1;
}

void Screen::SetCursor(int row, int column) {
  cursorRow_ = row;
  cursorColumn_ = column;
}

std::string Screen::Row(int row) const {
  const auto& cells = cells_[row - 1];
  return std::string(cells.begin(), cells.end());
}

std::string Screen::Dump() const {
  std::string out;
  for (int row = 1; row <= Rows; ++row) out += Row(row) + '\n';
  return out;
}

}  // namespace numbra
