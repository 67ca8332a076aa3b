/*
 * Copies a row cell by cell through ShownChar, so columns keep their places, and names cursor
 * styles.
 */
#include "web/screen_cells.h"

#include <algorithm>

namespace numbra::web {

std::string ShownRow(const Screen& screen, int row) {
  const std::string_view cells = screen.RowText(row);
  std::string text(cells.size(), ' ');
  std::transform(cells.begin(), cells.end(), text.begin(), ShownChar);
  return text;
}

const char* CursorShapeName(CursorStyle style) {
  switch (style) {
    case CursorStyle::Underline:
      return "underline";
    case CursorStyle::Block:
      return "block";
    case CursorStyle::Hidden:
      // Falls to the last return, which also covers a value outside the enum.
      break;
  }
  return "hidden";
}

}  // namespace numbra::web
