// The console's number format: a sign position, the number rounded to seven
// significant digits, and one trailing blank.
#pragma once

#include <string>

namespace numbra {

// " 12345 ", "-3 ", " .5 ", " 1.234568E+07 ".
std::string FormatNumber(float value);

}  // namespace numbra
