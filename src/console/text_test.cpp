/*
 * Checks the text helpers at their edges: the neighbours of the letter ranges, bytes 0 and 255,
 * empty texts, and counts of zero, below zero and beyond the text's length.
 */
#include "console/text.h"

#include <gtest/gtest.h>

#include "console/program_end.h"

namespace numbra {
namespace {

TEST(Text, UpperCaseChangesOnlyTheLettersAToZ) {
  EXPECT_EQ(UpperCase("genesis"), "GENESIS");
  EXPECT_EQ(UpperCase("John 3:16"), "JOHN 3:16");
  // The neighbours of the letter ranges stay: @ [ ` {
  EXPECT_EQ(UpperCase("@AZ[`az{"), "@AZ[`AZ{");
  EXPECT_EQ(UpperCase(""), "");
}

TEST(Text, CharCodeIsTheCodeOfTheFirstCharacter) {
  EXPECT_EQ(CharCode("A"), 65);
  EXPECT_EQ(CharCode("yes"), 121);
  // Built from single characters because a plain literal would end at its leading zero byte,
  // giving an empty text and a fatal error instead of code 0.
  EXPECT_EQ(CharCode(std::string{'\0', 'H'}), 0);  // a special key
  EXPECT_EQ(CharCode("\xFF"), 255);
}

TEST(Text, CharCodeOfTheEmptyTextIsAnIllegalFunctionCall) {
  try {
    CharCode("");
    // Reached only if CharCode returns; without it a missing exception would let the test pass.
    FAIL() << "no fatal error";
  } catch (const FatalError& error) {
    EXPECT_EQ(error.message, "Illegal function call");
  }
}

TEST(Text, LeftPartTakesAtMostTheCount) {
  EXPECT_EQ(LeftPart("HELLO", 3), "HEL");
  EXPECT_EQ(LeftPart("HELLO", 5), "HELLO");
  EXPECT_EQ(LeftPart("HI", 60), "HI");
  EXPECT_EQ(LeftPart("HELLO", 0), "");
  EXPECT_EQ(LeftPart("", 4), "");
}

TEST(Text, LeftPartWithANegativeCountIsAnIllegalFunctionCall) {
  try {
    LeftPart("HELLO", -1);
    FAIL() << "no fatal error";
  } catch (const FatalError& error) {
    EXPECT_EQ(error.message, "Illegal function call");
  }
}

}  // namespace
}  // namespace numbra
