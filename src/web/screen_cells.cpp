#include "web/screen_cells.h"

#include <algorithm>

namespace numbra::web {
namespace {

char ShownChar(char cell) {
  return cell >= ' ' && cell <= '~' ? cell : ' ';
}

}  // namespace

std::string ShownRow(const Screen& screen, int row) {
  std::string text = screen.Row(row);
  std::transform(text.begin(), text.end(), text.begin(), ShownChar);
  return text;
}

int ShownCursorColumn(const Screen& screen) {
  return std::min(screen.CursorColumn(), Screen::Columns);
}

const char* CursorShapeName(CursorStyle style) {
  switch (style) {
    case CursorStyle::Underline:
      return "underline";
    case CursorStyle::Block:
      return "block";
    case CursorStyle::Hidden:
      break;
  }
  return "hidden";
}

}  // namespace numbra::web
