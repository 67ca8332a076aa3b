// The console's number format: a sign position, the number rounded to seven
// significant digits, and one trailing blank.
#pragma once

#include <array>
#include <cstddef>
#include <iosfwd>
#include <string_view>

namespace numbra {

// The text of one formatted number, held in place rather than on the heap: a
// game prints dozens of numbers, and each is printed at once and dropped.
class NumberText {
 public:
  // Room for the longest text of the format, "-1.234568E-38 " (14 characters).
  static constexpr std::size_t Capacity = 16;

  // The empty text.
  NumberText() = default;
  // A copy of the text's first Capacity characters (all of any formatted number).
  explicit NumberText(std::string_view text);

  std::string_view View() const { return {chars_.data() + start_, Capacity - start_}; }
  operator std::string_view() const { return View(); }

  friend bool operator==(const NumberText& text, std::string_view other) {
    return text.View() == other;
  }
  friend std::ostream& operator<<(std::ostream& out, const NumberText& text);

 private:
  // The text fills the end of the buffer.
  std::array<char, Capacity> chars_;
  std::size_t start_ = Capacity;
};

// " 12345 ", "-3 ", " .5 ", " 1.234568E+07 ".
NumberText FormatNumber(float value);

}  // namespace numbra
