/*
 * Writes that wrap, scroll or clear end here as changed cells plus marks in written_.
 * TakeChangedRows later compares the marked rows with the copies in taken_, renews those copies
 * and resets the marks. A cell changed without its mark would go unreported until its row is
 * marked again.
 */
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
  cells_.fill(BlankRow);
  taken_.fill(BlankRow);
}

void Screen::PutWrappingText(std::string_view text) {
  while (!text.empty()) {
    if (PendingWrap()) LineEnd();
    // At least 1 here, because a pending wrap was resolved just above, so each pass uses up text:
    // ten characters from column 75 split into 6 and 4.
    const auto room = static_cast<std::size_t>(PendingWrapColumn - cursorColumn_);
    const std::size_t count = text.size() < room ? text.size() : room;
    WriteInRow(cursorRow_, cursorColumn_, text.substr(0, count));
    cursorColumn_ += static_cast<int>(count);
    text.remove_prefix(count);
  }
}

void Screen::ScrollWindow() {
  std::copy(cells_.begin() + 1, cells_.begin() + WindowRows, cells_.begin());
  cells_[WindowRows - 1] = BlankRow;
  written_ |= ChangedRows::All(WindowRows);
}

void Screen::Clear() {
  cells_.fill(BlankRow);
  written_ = ChangedRows::All(Rows);
  cursorRow_ = 1;
  cursorColumn_ = 1;
}

ChangedRows Screen::TakeChangedRows() const {
  ChangedRows changed;
  for (int row = 1; row <= Rows; ++row) {
    // The first take skips neither test, so even blank rows are reported once.
    if (everTaken_ && !written_.Has(row)) continue;
    RowCells& taken = taken_[row - 1];
    if (everTaken_ && taken == cells_[row - 1]) continue;
    taken = cells_[row - 1];
    changed.Mark(row);
  }
  written_ = ChangedRows();
  everTaken_ = true;
  return changed;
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
