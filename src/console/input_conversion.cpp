#include "console/input_conversion.h"

#include <cmath>
#include <cstdlib>

namespace numbra {
namespace {

// Far beyond any exponent that can still give a finite, non-zero float from a
// line of at most 255 digits, and far from the limits of an int.
constexpr int ExponentLimit = 1'000'000;
// The most digits a whole number can have and still be below 2^24.
constexpr std::size_t MaxExactDigits = 7;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsExponentLetter(char c) {
  return c == 'E' || c == 'e' || c == 'D' || c == 'd';
}

std::string WithoutBlanksAndTabs(std::string_view line) {
  std::string packed;
  for (char c : line) {
    if (c != ' ' && c != '\t') packed += c;
  }
  return packed;
}

// The number as typed: the digits without their point, and the power of ten
// that scales them back.
struct DecimalNumber {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

// Reads the number from the start of the text; nothing if text is left over.
std::optional<DecimalNumber> ScanNumber(std::string_view text) {
  DecimalNumber number;
  std::size_t pos = 0;
  auto at = [&](std::size_t i) { return i < text.size() ? text[i] : '\0'; };
  if (at(pos) == '+' || at(pos) == '-') number.negative = at(pos++) == '-';
  bool seenPoint = false;
  int fractionDigits = 0;
  for (;; ++pos) {
    if (IsDigit(at(pos))) {
      number.digits += at(pos);
      if (seenPoint) ++fractionDigits;
    } else if (at(pos) == '.' && !seenPoint) {
      seenPoint = true;
    } else {
      break;
    }
  }
  int exponent = 0;
  if (IsExponentLetter(at(pos))) {
    ++pos;
    bool negativeExponent = false;
    if (at(pos) == '+' || at(pos) == '-') negativeExponent = at(pos++) == '-';
    for (; IsDigit(at(pos)); ++pos) {
      if (exponent < ExponentLimit) exponent = exponent * 10 + (at(pos) - '0');
    }
    if (negativeExponent) exponent = -exponent;
  }
  if (pos != text.size()) return std::nullopt;
  number.exponent = exponent - fractionDigits;
  return number;
}

// Rounds the exact decimal value to the nearest float; nothing when that is
// beyond the largest float.
std::optional<float> RoundToSingle(const DecimalNumber& number) {
  const std::size_t firstSignificant = number.digits.find_first_not_of('0');
  if (firstSignificant == std::string::npos) return 0.0f;
  const std::string_view digits = std::string_view(number.digits).substr(firstSignificant);
  // A whole number of up to seven digits is below 2^24, so it is a float
  // exactly and is its own rounding: what strtof gives for it, without the
  // text strtof needs. Guesses and choices are all such numbers.
  if (number.exponent == 0 && digits.size() <= MaxExactDigits) {
    float magnitude = 0;
    for (char c : digits) magnitude = magnitude * 10 + static_cast<float>(c - '0');
    return number.negative ? -magnitude : magnitude;
  }
  // strtof rounds the whole decimal text correctly. The text has no radix
  // character, so the locale cannot change how it reads; and not every
  // standard library we build with has the floating-point from_chars.
  const std::string text = std::string(digits) + 'e' + std::to_string(number.exponent);
  const float magnitude = std::strtof(text.c_str(), nullptr);
  // Out of range either way: too large is refused, too small rounds to zero.
  // (A subnormal result is in range, whatever errno says.)
  if (std::isinf(magnitude)) return std::nullopt;
  if (magnitude == 0.0f) return 0.0f;
  return number.negative ? -magnitude : magnitude;
}

}  // namespace

std::optional<std::string> ConvertText(std::string_view line) {
  const std::size_t start = line.find_first_not_of(" \t");
  if (start == std::string_view::npos) return std::string();
  const std::string_view rest = line.substr(start);
  if (rest.front() == '"') {
    const std::size_t closing = rest.find('"', 1);
    if (closing == std::string_view::npos) return std::string(rest.substr(1));
    if (rest.find_first_not_of(' ', closing + 1) != std::string_view::npos) return std::nullopt;
    return std::string(rest.substr(1, closing - 1));
  }
  // Only one value is read, so a comma means more was typed than asked for.
  if (rest.find(',') != std::string_view::npos) return std::nullopt;
  return std::string(rest.substr(0, rest.find_last_not_of(' ') + 1));
}

std::optional<float> ConvertNumber(std::string_view line) {
  const std::optional<DecimalNumber> number = ScanNumber(WithoutBlanksAndTabs(line));
  if (!number) return std::nullopt;
  return RoundToSingle(*number);
}

}  // namespace numbra
