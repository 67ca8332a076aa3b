// The 80x25 text screen as a plain value: cells, cursor and cursor style.
//
// Rows and columns count from 1. Rows 1 to 24 form the text window that line
// ends scroll; row 25 never scrolls. The cursor column can be 81, the
// pending-wrap position reached by writing in column 80: the next printable
// character first moves to the next row, while a line end moves down only once.
//
// The screen also tells whoever shows it which rows changed since it last
// asked, so a front end passes on only those rows. A row that reads as it did
// then counts as unchanged, however often it was written meanwhile. Writes only
// note their rows; the rows are compared when the changes are taken, so a
// screen nobody shows (the headless one of the tests and benchmarks) never
// pays for the comparison. This is that front end's bookkeeping, not part of
// what the screen holds: a copy keeps it, equality ignores it, and taking the
// changes works on a const screen.
#pragma once

#include <array>
#include <cstring>
#include <string>
#include <string_view>

#include "console/changed_rows.h"

namespace numbra {

enum class CursorStyle { Hidden, Underline, Block };

class Screen {
 public:
  static constexpr int Rows = 25;
  static constexpr int Columns = 80;
  static constexpr int WindowRows = 24;
  static constexpr int PendingWrapColumn = Columns + 1;

  Screen();

  // Writes one printable character at the cursor by the character rule.
  void PutChar(char c) {
    if (PendingWrap()) LineEnd();
    SetCell(cursorRow_, cursorColumn_, c);
    ++cursorColumn_;
  }
  // Writes printable characters one after another, exactly as PutChar would,
  // a row's worth at a time.
  void PutText(std::string_view text) {
    if (text.empty()) return;
    // Most texts fit on the rest of the row: one write, nothing to wrap.
    if (text.size() <= static_cast<std::size_t>(PendingWrapColumn - cursorColumn_)) {
      WriteInRow(cursorRow_, cursorColumn_, text);
      cursorColumn_ += static_cast<int>(text.size());
      return;
    }
    PutWrappingText(text);
  }
  // Column 1 of the next row; on row 24 or 25 the text window scrolls instead.
  void LineEnd() {
    cursorColumn_ = 1;
    if (cursorRow_ >= WindowRows) {
      ScrollWindow();
      cursorRow_ = WindowRows;
    } else {
      ++cursorRow_;
    }
  }
  // Scrolls rows 1 to 24 up by one; row 24 becomes blank. The cursor stays.
  void ScrollWindow();
  // Blanks every row and homes the cursor.
  void Clear();
  // Sets the cursor without any check; callers validate positions.
  void SetCursor(int row, int column) {
    cursorRow_ = row;
    cursorColumn_ = column;
  }

  int CursorRow() const { return cursorRow_; }
  int CursorColumn() const { return cursorColumn_; }
  bool PendingWrap() const { return cursorColumn_ == PendingWrapColumn; }
  CursorStyle Style() const { return style_; }
  void SetStyle(CursorStyle style) { style_ = style; }

  char Cell(int row, int column) const { return cells_[row - 1][column - 1]; }
  void SetCell(int row, int column, char c) {
    cells_[row - 1][column - 1] = c;
    written_.Mark(row);
  }
  // The rows that differ from what they were when the changes were last taken;
  // taking them makes the screen as it is now the one to compare with next.
  // A new screen has every row changed: nothing of it has been shown yet.
  ChangedRows TakeChangedRows() const;
  // One row as 80 characters.
  std::string Row(int row) const { return std::string(RowText(row)); }
  // The same characters without a copy, valid while the screen lives.
  std::string_view RowText(int row) const { return {cells_[row - 1].data(), Columns}; }
  // The whole screen as 25 rows of 80 characters, one per line.
  std::string Dump() const;

  bool operator==(const Screen& other) const {
    return cells_ == other.cells_ && cursorRow_ == other.cursorRow_ &&
           cursorColumn_ == other.cursorColumn_ && style_ == other.style_;
  }

 private:
  using RowCells = std::array<char, Columns>;

  // PutText for a text that reaches past the end of the row.
  void PutWrappingText(std::string_view text);
  // Puts the characters into the row from the column on. Inline, as every
  // print ends here.
  void WriteInRow(int row, int column, std::string_view text) {
    std::memcpy(&cells_[row - 1][column - 1], text.data(), text.size());
    written_.Mark(row);
  }

  std::array<RowCells, Rows> cells_;
  int cursorRow_ = 1;
  int cursorColumn_ = 1;
  CursorStyle style_ = CursorStyle::Hidden;
  // The rows as they were when the changes were last taken, the rows written
  // since, and whether the changes were ever taken.
  mutable std::array<RowCells, Rows> taken_;
  mutable ChangedRows written_;
  mutable bool everTaken_ = false;
};

// What every front end shows of the model. Only printable ASCII is shown; any
// other cell shows a blank, so nothing typed or stored can become a control
// sequence or markup.
char ShownChar(char cell);
// The column the cursor shows in: the pending-wrap column shows in the last.
int ShownCursorColumn(const Screen& screen);

}  // namespace numbra
