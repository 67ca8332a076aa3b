// Text helpers of the console: upper-casing, character codes, left parts,
// blanks.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "console/screen.h"

namespace numbra {

// a..z become A..Z; every other character stays.
std::string UpperCase(std::string_view text);
// The code (0..255) of the first character; a fatal error for the empty text.
int CharCode(std::string_view text);
// The first count characters, or the whole text if it is shorter.
std::string LeftPart(std::string_view text, int count);
// Count copies of one character, made when the program is built.
template <std::size_t Count>
constexpr std::array<char, Count> RunOf(char c) {
  std::array<char, Count> run{};
  run.fill(c);
  return run;
}

inline constexpr std::array<char, Screen::Columns> BlankRowText = RunOf<Screen::Columns>(' ');

// A run of count blanks, at most a screen row's width, taken from one
// constant text rather than made anew. For a count fixed when the program is
// built, the compiler knows the text as well, as it knows a literal.
constexpr std::string_view Blanks(std::size_t count) {
  return {BlankRowText.data(), count < BlankRowText.size() ? count : BlankRowText.size()};
}

}  // namespace numbra
