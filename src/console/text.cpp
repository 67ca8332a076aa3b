/*
 * ASCII-only text helpers that keep no state; a count too large for the text at hand is cut down,
 * while an empty text or a negative count throws FatalError.
 */
#include "console/text.h"

#include <array>

#include "console/program_end.h"
#include "console/screen.h"

namespace numbra {

std::string UpperCase(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return result;
}

int CharCode(std::string_view text) {
  if (text.empty()) throw FatalError{IllegalFunctionCall, "CharCode"};
  // Without the cast a byte of 128 or more could come out negative where char is signed.
  return static_cast<unsigned char>(text.front());
}

std::string LeftPart(std::string_view text, int count) {
  if (count < 0) throw FatalError{IllegalFunctionCall, "LeftPart"};
  return std::string(text.substr(0, static_cast<std::size_t>(count)));
}

std::string_view Blanks(std::size_t count) {
  // Static, so the returned view stays valid after the call.
  static constexpr auto Row = [] {
    std::array<char, Screen::Columns> row{};
    row.fill(' ');
    return row;
  }();
  return std::string_view(Row.data(), count < Row.size() ? count : Row.size());
}

}  // namespace numbra
