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

// Blanks and tabs count nowhere. A sign, digits with at most one point and an
// exponent after E or D (either case, its digits optional) make the number;
// anything left over refuses the line, and so does a magnitude beyond single
// precision. The typed decimal value is rounded once, straight to the nearest
// single-precision value. A line without digits reads as 0.
std::optional<float> ConvertNumber(std::string_view line);

}  // namespace numbra
