/*
 * Runs FormatNumber over tables of floats and compares the complete text, sign position and
 * trailing blank included. One parameterised test does the comparing, and each table below feeds
 * it one concern, such as notation, signs, rounding or range. Whole numbers below 1000000 take the
 * formatter's short path and the rest take the general one, so the tables cover both.
 */
#include "console/number_format.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace numbra {
namespace {

struct FormatCase {
  float value;
  std::string text;
};

// GoogleTest finds this by its name and parameter type when it prints a case. Hexadecimal floats
// show the exact bits, so neighbouring values stay distinguishable in a failure message.
void PrintTo(const FormatCase& c, std::ostream* os) {
  *os << std::hexfloat << c.value << " -> \"" << c.text << '"';
}

class NumberFormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(NumberFormatTest, FormatsTheExactValueToSevenDigits) {
  EXPECT_EQ(FormatNumber(GetParam().value), GetParam().text);
}

// The last two cases fall on either side of the rule for small numbers. 0.0001234 becomes digits
// 1234 with exponent -7, which is still plain; 0.00001234 has exponent -8 and turns scientific,
// with the printed exponent 4 - 1 - 8 = -5.
INSTANTIATE_TEST_SUITE_P(Basics, NumberFormatTest,
                         testing::Values(FormatCase{0.0f, " 0 "}, FormatCase{7.0f, " 7 "},
                                         FormatCase{12345.0f, " 12345 "},
                                         FormatCase{12345.5f, " 12345.5 "},
                                         FormatCase{-3.0f, "-3 "}, FormatCase{0.5f, " .5 "},
                                         FormatCase{0.0001234f, " .0001234 "},
                                         FormatCase{1234567.0f, " 1234567 "},
                                         FormatCase{12345678.0f, " 1.234568E+07 "},
                                         FormatCase{0.00001234f, " 1.234E-05 "}));

// Where plain notation ends: at most 7 digits before the point, and no more
// than 7 places after it.
INSTANTIATE_TEST_SUITE_P(
    NotationLimits, NumberFormatTest,
    testing::Values(FormatCase{100.0f, " 100 "}, FormatCase{1000000.0f, " 1000000 "},
                    FormatCase{9999999.0f, " 9999999 "}, FormatCase{1e7f, " 1E+07 "},
                    FormatCase{12345670.0f, " 1.234567E+07 "}, FormatCase{1e-7f, " .0000001 "},
                    FormatCase{1.2e-6f, " .0000012 "}, FormatCase{1.5e-7f, " 1.5E-07 "},
                    FormatCase{1e-8f, " 1E-08 "}, FormatCase{1e30f, " 1E+30 "}));

// Negative zero has its sign bit set but prints with a blank, because FormatNumber also requires
// the value to differ from zero.
INSTANTIATE_TEST_SUITE_P(Signs, NumberFormatTest,
                         testing::Values(FormatCase{-0.0f, " 0 "}, FormatCase{-0.5f, "-.5 "},
                                         FormatCase{-12345678.0f, "-1.234568E+07 "},
                                         FormatCase{-0.00001234f, "-1.234E-05 "}));

// The float's exact binary value is rounded, not its shortest decimal text.
INSTANTIATE_TEST_SUITE_P(
    ExactValue, NumberFormatTest,
    testing::Values(FormatCase{0.1f, " .1 "},  // 0.100000001490116...
                    FormatCase{0.3f, " .3 "},  // 0.300000011920928...
                    FormatCase{1.0f / 3.0f, " .3333333 "}, FormatCase{2.0f / 3.0f, " .6666667 "},
                    FormatCase{12345.675f, " 12345.67 "},   // 12345.6748046875
                    FormatCase{123.45675f, " 123.4567 "},   // 123.456748962...
                    FormatCase{1234.5675f, " 1234.568 "},   // 1234.5675048828125
                    FormatCase{1.2345675f, " 1.234568 "},   // 1.23456752300...
                    FormatCase{0.99999994f, " .9999999 "},  // 0.999999940395...
                    FormatCase{16777215.0f, " 1.677722E+07 "}));

// A remainder of exactly one half rounds up, not to the even digit.
INSTANTIATE_TEST_SUITE_P(ExactHalf, NumberFormatTest,
                         testing::Values(FormatCase{1234568.5f, " 1234569 "},
                                         FormatCase{16777205.0f, " 1.677721E+07 "},
                                         FormatCase{4194304.5f, " 4194305 "}));

// Rounding up carries through the nines; when all seven are nines the carry
// makes a new leading digit.
INSTANTIATE_TEST_SUITE_P(Carry, NumberFormatTest,
                         testing::Values(FormatCase{0.01f, " .01 "},     // 0.00999999977648...
                                         FormatCase{1e-5f, " .00001 "},  // 0.0000099999997473...
                                         FormatCase{1e-4f, " .0001 "},   // 0.000099999997473...
                                         FormatCase{1e11f, " 1E+11 "},   // 99999997952
                                         FormatCase{1.9999999f, " 2 "},  // 1.99999988079...
                                         FormatCase{499999.96875f, " 500000 "}));

// These need the longest multiplications. The smallest denormal, 2^-149, is held as 2^23 times
// 2^-172, so it is multiplied by 5 172 times and grows to 128 digits before rounding; the largest
// float is doubled 104 times. The negative maximum gives a text of 14 characters, which must fit
// NumberText's Capacity.
INSTANTIATE_TEST_SUITE_P(
    Extremes, NumberFormatTest,
    testing::Values(FormatCase{std::numeric_limits<float>::denorm_min(), " 1.401298E-45 "},
                    FormatCase{std::numeric_limits<float>::min(), " 1.175494E-38 "},
                    FormatCase{std::numeric_limits<float>::max(), " 3.402823E+38 "},
                    FormatCase{-std::numeric_limits<float>::max(), "-3.402823E+38 "}));

}  // namespace
}  // namespace numbra
