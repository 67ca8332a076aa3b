#include "console/screen.h"

#include <algorithm>

namespace numbra {
namespace {

constexpr std::array<char, Screen::Columns> BlankRow = [] {
  std::array<char, Screen::Columns> row{};
  row.fill(' ');
  return row;
}();

}  // namespace

Screen::Screen() {
  for (auto& row : cells_) row = BlankRow;
}

void Screen::PutWrappingText(std::string_view text) {
  while (!text.empty()) {
    if (PendingWrap()) LineEnd();
    const auto room = static_cast<std::size_t>(PendingWrapColumn - cursorColumn_);
    const std::size_t count = text.size() < room ? text.size() : room;
    WriteInRow(cursorRow_, cursorColumn_, text.substr(0, count));
    cursorColumn_ += static_cast<int>(count);
    text.remove_prefix(count);
  }
}

void Screen::ScrollWindow() {
  if (writeLog_ != nullptr) writeLog_->Scroll();
  // A row takes the content of the one below; it changes only where the two
  // differ, as between two blank rows it does not.
  for (int row = 1; row <= WindowRows; ++row) {
    const RowCells& below = row < WindowRows ? cells_[row] : BlankRow;
    if (cells_[row - 1] == below) continue;
    cells_[row - 1] = below;
    changed_.Mark(row);
  }
}

void Screen::Clear() {
  if (writeLog_ != nullptr) writeLog_->Clear();
  for (int row = 1; row <= Rows; ++row) {
    if (cells_[row - 1] == BlankRow) continue;
    cells_[row - 1] = BlankRow;
    changed_.Mark(row);
  }
  cursorRow_ = 1;
  cursorColumn_ = 1;
}

void Screen::SetCursor(int row, int column) {
  cursorRow_ = row;
  cursorColumn_ = column;
}

std::string Screen::Dump() const {
  std::string out;
  for (int row = 1; row <= Rows; ++row) out += Row(row) + '\n';
  return out;
}

char ShownChar(char cell) {
  return cell >= ' ' && cell <= '~' ? cell : ' ';
}

int ShownCursorColumn(const Screen& screen) {
  return std::min(screen.CursorColumn(), Screen::Columns);
}

}  // namespace numbra
