// Text helpers of the console: upper-casing, character codes, left parts.
#pragma once

#include <string>
#include <string_view>

namespace numbra {

// a..z become A..Z; every other character stays.
std::string UpperCase(std::string_view text);
// The code (0..255) of the first character; a fatal error for the empty text.
int CharCode(std::string_view text);
// The first count characters, or the whole text if it is shorter.
std::string LeftPart(std::string_view text, int count);

}  // namespace numbra
