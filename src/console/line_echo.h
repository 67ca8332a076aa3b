// Where the line being edited stands on the screen, and how it is redrawn.
//
// The line's characters follow the character rule from where the prompt left
// the cursor: they wrap at column 80 and, past row 24, scroll the text window.
// Each character's cell is remembered the first time the line reaches that far,
// and moved up with the window when it scrolls, so later edits rewrite the very
// cells the line was first echoed into, on however many rows it spans.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "console/line_editor.h"
#include "console/screen.h"

namespace numbra {

class LineEcho {
 public:
  // The line starts at the screen's cursor as it stands now.
  explicit LineEcho(Screen& screen);

  // Shows the line where the last one was shown: the cells from the given
  // index on are rewritten (the editor says from where its line changed), and
  // those the line no longer reaches are blanked. The screen's cursor is left
  // where it was; PlaceCursor puts it where the editor's cursor is. Inline
  // for the common case, a character typed at the end.
  void Redraw(std::string_view line, std::size_t from) {
    // Nearly every key types one character at the end: one new cell.
    if (from == shownLength_ && from == echoed_ && line.size() == from + 1) {
      Append(line[from]);
      shownLength_ = line.size();
      return;
    }
    RedrawFrom(line, from);
  }
  // Puts the screen's cursor on the given index of the line; at the end of the
  // echoed cells that is just past the last one (column 81 after column 80).
  void PlaceCursor(std::size_t index) {
    const Position place = index < echoed_ ? EchoedCell(index) : NextCell();
    screen_.SetCursor(place.row, place.column);
  }

 private:
  struct Position {
    int row;
    int column;
  };

  void Write(std::size_t index, char c) {
    if (index < echoed_) {
      screen_.SetCell(rows_[index], columns_[index], c);
    } else {
      Append(c);
    }
  }
  // Where the character rule puts the next cell: where the prompt left the
  // cursor, then just past the last echoed cell (column 81 after column 80).
  Position NextCell() const { return {nextRow_, nextColumn_}; }
  Position EchoedCell(std::size_t index) const { return {rows_[index], columns_[index]}; }
  // Redraw's general case.
  void RedrawFrom(std::string_view line, std::size_t from);
  // Extends the echo by one cell through the character rule.
  void Append(char c) {
    // The editor never makes a line longer than its cells; nothing to echo past them.
    if (echoed_ == LineEditor::MaxLength) return;
    Position at = NextCell();
    if (at.column == Screen::PendingWrapColumn) at = WrapToNextRow(at);
    // The character rule's write, with the cell known here rather than read
    // back from the screen.
    screen_.SetCell(at.row, at.column, c);
    // The cursor is left alone: whoever redraws the line places it after.
    rows_[echoed_] = at.row;
    columns_[echoed_] = at.column;
    ++echoed_;
    nextRow_ = at.row;
    nextColumn_ = at.column + 1;
  }
  // The character rule's line end before a cell past column 80.
  Position WrapToNextRow(Position at);
  void FollowScroll();

  Screen& screen_;
  // The cell the next character goes to, at first where the prompt left the
  // cursor, and the cells of the characters echoed so far: as many as the
  // longest line has characters, as the editor refuses more, and a Right at
  // the end adds a blank only below that length.
  //
  // Rows and columns are kept as ints of their own, each written and read
  // alone, and the next cell's two are not neighbours, so the compiler never
  // reads them as one word. Kept as pairs, they were put together in a vector
  // register to be written as one word and taken apart again to be used, or
  // written one at a time and read as one word, which stalls the processor:
  // either way, a delay on the path of every key typed.
  int nextRow_;
  std::size_t echoed_ = 0;
  int nextColumn_;
  std::array<int, LineEditor::MaxLength> rows_;
  std::array<int, LineEditor::MaxLength> columns_;
  // The length of the line as last shown.
  std::size_t shownLength_ = 0;
};

}  // namespace numbra
