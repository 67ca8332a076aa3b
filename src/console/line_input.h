// The line input: the "? " prompt, the line editor and the conversion of the
// typed line into one text or one number. A line that cannot be converted is
// refused with "Redo from start" and typed again, so callers only ever get an
// accepted value. Ctrl+C or Ctrl+Break breaks off the program.
#pragma once

#include <string>

#include "console/console.h"

namespace numbra {

std::string InputText(Console& console);
float InputNumber(Console& console);

}  // namespace numbra
