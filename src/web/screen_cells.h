// What the page shows of the screen model, worked out without a browser: the
// text of a row, where the cursor stands and the name of its shape. The page
// and the screens the browser tests expect are both made with these.
#pragma once

#include <string>

#include "console/screen.h"

namespace numbra::web {

// One row as 80 characters. Only printable ASCII reaches the page; any other
// cell shows a blank, so nothing stored can become markup or a control code.
std::string ShownRow(const Screen& screen, int row);

// "hidden", "underline" or "block": the page's name for the cursor's shape.
const char* CursorShapeName(CursorStyle style);

}  // namespace numbra::web
