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
  // those the line no longer reaches are blanked. PlaceCursor then puts the
  // screen's cursor where the editor's cursor is.
  void Redraw(std::string_view line, std::size_t from);
  // Puts the screen's cursor on the given index of the line; at the end of the
  // echoed cells that is just past the last one (column 81 after column 80).
  void PlaceCursor(std::size_t index);

 private:
  struct Position {
    int row;
    int column;
  };

  void Write(std::size_t index, char c);
  // Where the character rule puts the next cell: where the prompt left the
  // cursor, then just past the last echoed cell (column 81 after column 80).
  Position NextCell() const;
  // Extends the echo by one cell through the character rule.
  void Append(char c);
  void FollowScroll();

  Screen& screen_;
  Position start_;
  // As many cells as the longest line has characters: the editor refuses
  // more, and a Right at the end adds a blank only below that length.
  std::array<Position, LineEditor::MaxLength> cells_;
  std::size_t echoed_ = 0;
  // The length of the line as last shown.
  std::size_t shownLength_ = 0;
};

}  // namespace numbra
