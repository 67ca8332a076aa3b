// Text helpers of the console: upper-casing, character codes, left parts,
// blanks.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace numbra {

// a..z become A..Z; every other character stays.
std::string UpperCase(std::string_view text);
// The code (0..255) of the first character; a fatal error for the empty text.
int CharCode(std::string_view text);
// The first count characters, or the whole text if it is shorter.
std::string LeftPart(std::string_view text, int count);
// A run of count blanks, at most a screen row's width, taken from one
// constant text rather than made anew.
std::string_view Blanks(std::size_t count);

}  // namespace numbra
