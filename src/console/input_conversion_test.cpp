#include "console/input_conversion.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>

namespace numbra {
namespace {

struct TextCase {
  std::string line;
  std::string value;
};

TEST(ConvertText, AcceptedLines) {
  const TextCase cases[] = {
      {"JOHN", "JOHN"},
      {"   JOHN   ", "JOHN"},
      {"\t JOHN", "JOHN"},
      {"john", "john"},
      {"MARY  ANN  ", "MARY  ANN"},
      {"\"A, B\"", "A, B"},
      {"  \"A, B\"   ", "A, B"},
      {"\"  X  \"", "  X  "},
      {"\"OPEN, NO CLOSE  ", "OPEN, NO CLOSE  "},
      {"\"\"", ""},
      {"AB\"C", "AB\"C"},
      {"", ""},
      {"    ", ""},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(ConvertText(c.line), std::optional<std::string>(c.value))
        << "line [" << c.line << "]";
  }
}

TEST(ConvertText, RefusedLines) {
  const std::string lines[] = {"A,B",    "A,",      ",",       "JOHN, SMITH",
                               "\"A\"B", "\"A\",B", "\"A\" ,", "\"A\" X"};
  for (const std::string& line : lines) {
    EXPECT_EQ(ConvertText(line), std::nullopt) << "line [" << line << "]";
  }
}

struct NumberCase {
  std::string line;
  float value;
};

TEST(ConvertNumber, AcceptedLines) {
  const NumberCase cases[] = {
      {"12345", 12345.0f},
      {" 12 345 ", 12345.0f},
      {"\t1\t2 3", 123.0f},
      {"1.2345E4", 12345.0f},
      {"1.2345e4", 12345.0f},
      {"1.2345D4", 12345.0f},
      {"1.2345d4", 12345.0f},
      {"123450E-1", 12345.0f},
      {"1 . 5 E + 2", 150.0f},
      {"+5", 5.0f},
      {"-5", -5.0f},
      {"- 5", -5.0f},
      {"12E", 12.0f},
      {"12E+", 12.0f},
      {"12d-", 12.0f},
      {".5", 0.5f},
      {"5.", 5.0f},
      {"-.25", -0.25f},
      {"007", 7.0f},
      {"1E-2", 0.01f},
      {"", 0.0f},
      {"   ", 0.0f},
      {"+", 0.0f},
      {"-", 0.0f},
      {".", 0.0f},
      {"-.", 0.0f},
      // No digits before the exponent: the mantissa reads as 0, like a lone sign.
      {"E5", 0.0f},
      {"0E999999999999", 0.0f},
      {"1E38", 1e38f},
      {"3.4028235E38", FLT_MAX},
      {"-3.4028235E38", -FLT_MAX},
      {"1E-45", 1e-45f},
      {"1E-50", 0.0f},
      {"1E-999999999999", 0.0f},
  };
  for (const NumberCase& c : cases) {
    const std::optional<float> value = ConvertNumber(c.line);
    ASSERT_TRUE(value.has_value()) << "line [" << c.line << "]";
    EXPECT_EQ(*value, c.value) << "line [" << c.line << "]";
  }
}

// Whole numbers of up to seven digits are added up directly, longer ones go
// through strtof: on both sides of that line the float is strtof's.
TEST(ConvertNumber, WholeNumbersRoundAsStrtofDoes) {
  for (const std::string line :
       {"1234567", "9999999", "-9999999", "0009999999", "16777215", "16777217", "33554435",
        "99999999", "123456789", "987654321987654321"}) {
    const std::optional<float> value = ConvertNumber(line);
    ASSERT_TRUE(value.has_value()) << "line [" << line << "]";
    EXPECT_EQ(*value, std::strtof(line.c_str(), nullptr)) << "line [" << line << "]";
  }
}

TEST(ConvertNumber, ZeroHasNoSign) {
  for (const std::string line : {"-0", "-", "-1E-60"}) {
    const std::optional<float> value = ConvertNumber(line);
    ASSERT_TRUE(value.has_value());
    EXPECT_FALSE(std::signbit(*value)) << "line [" << line << "]";
  }
}

TEST(ConvertNumber, RefusedLines) {
  const std::string lines[] = {
      "ABC",
      "12,345",
      "1.2.3",
      "12-3",
      "12+",
      "5X",
      "$5",
      "1E2E3",
      "1E2.5",
      "1E+-2",
      "--5",
      "1 2 A",
      "1E39",
      "-1E39",
      "3.5E38",
      "1E999999999999",
      "1" + std::string(39, '0'),
      // Exactly halfway between the largest float and 2^128 rounds to 2^128.
      "3.40282356779733661637539395458142568448E38",
  };
  for (const std::string& line : lines) {
    EXPECT_EQ(ConvertNumber(line), std::nullopt) << "line [" << line << "]";
  }
}

// Each value is rounded once, from the typed decimal straight to the nearest
// float. The expectations are exact float literals.
TEST(ConvertNumber, RoundsToTheNearestSingle) {
  const NumberCase cases[] = {
      {"12345.6", 12345.599609375f},
      {"0.1", 0.100000001490116119384765625f},
      {"16777217", 16777216.0f},  // halfway: to the even neighbour
      {"16777219", 16777220.0f},
      {"1.000000059604644775390625", 1.0f},  // exactly halfway
      {"3.40282356779733661637539395458142568447E38", FLT_MAX},
      {"7.1E-46", 1.40129846e-45f},  // just over half the smallest float
  };
  for (const NumberCase& c : cases) {
    EXPECT_EQ(ConvertNumber(c.line), std::optional<float>(c.value)) << "line [" << c.line << "]";
  }
}

// Decimals a hair off a halfway point between two floats: a double keeps too
// few digits to see the hair, lands on the halfway point itself and then
// breaks the tie the wrong way.
TEST(ConvertNumber, NeverRoundsTwice) {
  const NumberCase cases[] = {
      {"1.000000059604644775390625001", 1.00000011920928955078125f},
      {"16777217.00000000000000000001", 16777218.0f},
      {"-16777217.00000000000000000001", -16777218.0f},
  };
  for (const NumberCase& c : cases) {
    EXPECT_EQ(ConvertNumber(c.line), std::optional<float>(c.value)) << "line [" << c.line << "]";
    // The case is only worth having if rounding through a double gets it wrong.
    EXPECT_NE(static_cast<float>(std::strtod(c.line.c_str(), nullptr)), c.value);
  }
}

}  // namespace
}  // namespace numbra
