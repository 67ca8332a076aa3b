// The line input's conversions fed arbitrary lines. Beyond running cleanly:
//
// A number line is accepted exactly when it has the console's number form,
// and then it gives the single-precision value nearest to the typed decimal
// value, as the C library's correctly rounded strtof reads the same number
// (blanks and tabs dropped, D read as E). The value is finite, its nine-digit
// form reads back as itself, and a minus sign before an unsigned line gives
// the negated value.
//
// A text line gives a part of the line. Blanks and tabs before it change
// nothing, a plain value (no quote, comma or blank at its ends) reads back as
// itself, and any value without a double quote reads as itself in quotes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "console/input_conversion.h"
#include "shown.h"

namespace numbra {
namespace {

[[noreturn]] void Fail(const char* what, std::string_view line) {
  // The abort that follows is the report; the text only explains it.
  (void)std::fprintf(stderr, "input conversion: %s: \"%s\"\n", what, Shown(line).c_str());
  std::abort();
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The number as strtof should read it, or nothing for a line that is not of
// the console's number form: [sign] digits [. digits] [E|D [sign] digits],
// every part optional, with blanks and tabs anywhere.
std::optional<std::string> ReferenceText(std::string_view line) {
  std::string packed;
  for (char c : line) {
    if (c != ' ' && c != '\t') packed += c;
  }
  std::string sign, mantissa, exponent;
  std::size_t pos = 0;
  if (pos < packed.size() && (packed[pos] == '+' || packed[pos] == '-')) sign = packed[pos++];
  bool digits = false;
  for (; pos < packed.size() && IsDigit(packed[pos]); ++pos) mantissa += packed[pos], digits = true;
  if (pos < packed.size() && packed[pos] == '.') {
    mantissa += packed[pos++];
    for (; pos < packed.size() && IsDigit(packed[pos]); ++pos) {
      mantissa += packed[pos], digits = true;
    }
  }
  if (pos < packed.size() && std::string_view("EeDd").find(packed[pos]) != std::string::npos) {
    ++pos;
    if (pos < packed.size() && (packed[pos] == '+' || packed[pos] == '-')) exponent = packed[pos++];
    for (; pos < packed.size() && IsDigit(packed[pos]); ++pos) exponent += packed[pos];
  }
  if (pos != packed.size()) return std::nullopt;
  if (!digits) return std::string("0");
  if (exponent.empty() || !IsDigit(exponent.back())) exponent += '0';
  return sign + mantissa + "e" + exponent;
}

bool SameFloat(float a, float b) {
  // Zero reads as zero whatever its sign; nothing else may differ at all.
  return a == b;
}

void CheckNumber(std::string_view line) {
  const std::optional<float> value = ConvertNumber(line);
  const std::optional<std::string> reference = ReferenceText(line);
  if (!reference) {
    if (value) Fail("a line that is no number was accepted", line);
    return;
  }
  const float expected = std::strtof(reference->c_str(), nullptr);
  if (!std::isfinite(expected)) {
    if (value) Fail("a number beyond single precision was accepted", line);
    return;
  }
  if (!value) Fail("a number was refused", line);
  if (!std::isfinite(*value)) Fail("a number read as infinite", line);
  if (!SameFloat(*value, expected)) Fail("a number was not rounded to the nearest float", line);

  char digits[32];
  // Nine significant digits, a sign and an exponent always fit.
  (void)std::snprintf(digits, sizeof digits, "%.9g", double(*value));
  const std::optional<float> again = ConvertNumber(digits);
  if (!again || !SameFloat(*again, *value)) Fail("a value does not read back as itself", line);

  const std::size_t first = line.find_first_not_of(" \t");
  if (first != std::string_view::npos && line[first] != '+' && line[first] != '-') {
    const std::optional<float> negated = ConvertNumber("-" + std::string(line));
    if (!negated || !SameFloat(*negated, -*value)) Fail("a minus sign does not negate", line);
  }
}

void CheckText(std::string_view line) {
  const std::optional<std::string> value = ConvertText(line);
  if (ConvertText(" \t" + std::string(line)) != value) {
    Fail("blanks before the line changed its text", line);
  }
  if (!value) return;
  if (line.find(*value) == std::string_view::npos) Fail("a text that was not typed", line);
  const std::string& text = *value;
  const bool plain = !text.empty() && text.find_first_of("\",") == std::string::npos &&
                     text.front() != ' ' && text.front() != '\t' && text.back() != ' ';
  if (plain && ConvertText(text) != text) Fail("a plain text does not read back as itself", line);
  if (text.find('"') == std::string::npos) {
    if (ConvertText("\"" + text + "\"  ") != text) Fail("a text in quotes is not itself", line);
  }
}

}  // namespace
}  // namespace numbra

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  numbra::CheckNumber(line);
  numbra::CheckText(line);
  return 0;
}
