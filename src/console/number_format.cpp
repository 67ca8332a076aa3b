#include "console/number_format.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <ostream>
#include <string>

namespace numbra {
namespace {

constexpr int SignificantDigits = 7;

// Decimal digits of a non-negative whole number, most significant first.
class DecimalDigits {
 public:
  explicit DecimalDigits(unsigned long value) {
    do {
      lowFirst_.push_back(static_cast<char>(value % 10));
      value /= 10;
    } while (value != 0);
  }

  void MultiplyBy(int factor) {
    int carry = 0;
    for (char& digit : lowFirst_) {
      const int product = digit * factor + carry;
      digit = static_cast<char>(product % 10);
      carry = product / 10;
    }
    for (; carry != 0; carry /= 10) lowFirst_.push_back(static_cast<char>(carry % 10));
  }

  std::string Text() const {
    std::string text;
    for (auto it = lowFirst_.rbegin(); it != lowFirst_.rend(); ++it) text += char('0' + *it);
    return text;
  }

 private:
  std::string lowFirst_;
};

// A positive value as digits D (no leading or trailing zeros) times 10^exponent.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

// The exact decimal expansion of a positive float: mantissa * 2^e is written as
// mantissa * 2^e (e >= 0) or mantissa * 5^-e / 10^-e (e < 0), with no rounding.
Decimal ExactDecimal(float magnitude) {
  // A whole number below 2^24 is its own expansion. Guesses and counts are all
  // such numbers, and they skip the long multiplications below.
  constexpr float WholeNumbersBelow = 16777216;
  if (magnitude < WholeNumbersBelow && std::floor(magnitude) == magnitude) {
    return {std::to_string(static_cast<unsigned long>(magnitude)), 0};
  }
  int binaryExponent = 0;
  const float fraction = std::frexp(magnitude, &binaryExponent);
  auto mantissa = static_cast<unsigned long>(std::ldexp(fraction, 24));
  binaryExponent -= 24;
  DecimalDigits digits(mantissa);
  int decimalExponent = 0;
  for (int i = 0; i < binaryExponent; ++i) digits.MultiplyBy(2);
  for (int i = binaryExponent; i < 0; ++i) {
    digits.MultiplyBy(5);
    --decimalExponent;
  }
  return {digits.Text(), decimalExponent};
}

// Seven significant digits; a remainder of one half or more rounds up, which is
// exactly "the eighth digit is 5 or more". Trailing zeros are dropped.
Decimal RoundToSignificant(Decimal exact) {
  std::string& digits = exact.digits;
  if (static_cast<int>(digits.size()) > SignificantDigits) {
    const bool roundUp = digits[SignificantDigits] >= '5';
    exact.exponent += static_cast<int>(digits.size()) - SignificantDigits;
    digits.resize(SignificantDigits);
    if (roundUp) {
      int i = SignificantDigits - 1;
      for (; i >= 0 && digits[i] == '9'; --i) digits[i] = '0';
      if (i >= 0) {
        ++digits[i];
      } else {
        digits.insert(digits.begin(), '1');
        digits.pop_back();
        ++exact.exponent;
      }
    }
  }
  while (digits.size() > 1 && digits.back() == '0') {
    digits.pop_back();
    ++exact.exponent;
  }
  return exact;
}

std::string PlainNotation(const Decimal& d) {
  const int n = static_cast<int>(d.digits.size());
  const int integerDigits = n + d.exponent;
  if (d.exponent >= 0) return d.digits + std::string(d.exponent, '0');
  if (integerDigits > 0)
    return d.digits.substr(0, integerDigits) + "." + d.digits.substr(integerDigits);
  return "." + std::string(-integerDigits, '0') + d.digits;
}

std::string ScientificNotation(const Decimal& d) {
  std::string text = d.digits.substr(0, 1);
  if (d.digits.size() > 1) text += "." + d.digits.substr(1);
  const int exponent = static_cast<int>(d.digits.size()) - 1 + d.exponent;
  std::string exponentDigits = std::to_string(std::abs(exponent));
  if (exponentDigits.size() < 2) exponentDigits.insert(0, "0");
  return text + "E" + (exponent < 0 ? "-" : "+") + exponentDigits;
}

std::string NumberPart(float magnitude) {
  if (magnitude == 0) return "0";
  if (!std::isfinite(magnitude)) return "INF";  // never produced: the line input refuses overflow
  const Decimal d = RoundToSignificant(ExactDecimal(magnitude));
  const int n = static_cast<int>(d.digits.size());
  const bool plain =
      std::abs(d.exponent) <= SignificantDigits && n + d.exponent <= SignificantDigits;
  return plain ? PlainNotation(d) : ScientificNotation(d);
}

}  // namespace

NumberText::NumberText(std::string_view text) : start_(Capacity - std::min(text.size(), Capacity)) {
  std::memcpy(chars_.data() + start_, text.data(), Capacity - start_);
}

std::ostream& operator<<(std::ostream& out, const NumberText& text) {
  return out << text.View();
}

NumberText FormatNumber(float value) {
  const char sign = std::signbit(value) && value != 0 ? '-' : ' ';
  const float magnitude = std::fabs(value);
  // A whole number of up to seven digits is printed as its digits, exactly
  // what the general way below gives it; guesses, scores and counts are all
  // such numbers, and a game prints dozens of them.
  constexpr float SevenDigitsEnd = 10000000;
  if (magnitude < SevenDigitsEnd) {
    auto whole = static_cast<std::uint32_t>(magnitude);
    if (static_cast<float>(whole) == magnitude) {
      char text[SignificantDigits + 2];
      char* start = std::end(text);
      *--start = ' ';
      do {
        *--start = static_cast<char>('0' + whole % 10);
        whole /= 10;
      } while (whole != 0);
      *--start = sign;
      return NumberText(std::string_view(start, static_cast<std::size_t>(std::end(text) - start)));
    }
  }
  return NumberText(sign + NumberPart(magnitude) + ' ');
}

}  // namespace numbra
