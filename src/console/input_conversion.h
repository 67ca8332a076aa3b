// The conversions of a typed line into the one value the line input reads.
// Each gives nothing for a line it refuses, which the line input then has
// typed again.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace numbra {

// Leading blanks and tabs are skipped. A value in double quotes is taken as
// it stands, commas included, and may be followed by blanks only; otherwise
// the value runs to the end of the line with trailing blanks removed, and a
// comma in it refuses the line. Case is kept.
std::optional<std::string> ConvertText(std::string_view line);

namespace conversion {

// A line of blanks, tabs, at most a leading sign and up to seven significant
// digits, the line of every guess and choice: its value, read in one pass
// without the texts the general way builds, and exactly the value that way
// gives it, put in value. False for any other line.
bool ConvertShortWholeNumber(std::string_view line, float& value);
// The general way, which gives any line its value or refuses it.
std::optional<float> ConvertGeneralNumber(std::string_view line);

}  // namespace conversion

// Blanks and tabs count nowhere. A sign, digits with at most one point and an
// exponent after E or D (either case, its digits optional) make the number;
// anything left over refuses the line, and so does a magnitude beyond single
// precision. The typed decimal value is rounded once, straight to the nearest
// single-precision value. A line without digits reads as 0.
//
// Inline, so that where the line input reads its number the short whole
// number's flag and value go straight to it: returned from a function, an
// optional float is put together in memory a part at a time and read back as
// one word, which stalls the processor once a typed number.
inline std::optional<float> ConvertNumber(std::string_view line) {
  if (float whole; conversion::ConvertShortWholeNumber(line, whole)) return whole;
  return conversion::ConvertGeneralNumber(line);
}

}  // namespace numbra
