/*
 * Checks that line feeds become carriage returns only while waiting bytes remain to be counted.
 */
#include "terminal/terminal_typed_ahead.h"

#include <gtest/gtest.h>

#include <string>

namespace numbra {
namespace {

std::string TranslateAll(TypedAhead& typed, const std::string& bytes) {
  std::string out;
  for (char c : bytes) out += char(typed.Translate(c));
  return out;
}

TEST(TypedAhead, ALineFeedTypedBeforeTheStartIsEnter) {
  TypedAhead typed(7);
  EXPECT_EQ(TranslateAll(typed, "1RUTH\n\n"), "1RUTH\r\r");
}

TEST(TypedAhead, ALineFeedTypedAfterTheStartStaysCtrlJ) {
  // The three waiting bytes are "1", "A" and the first line feed; the second comes after them.
  TypedAhead typed(3);
  EXPECT_EQ(TranslateAll(typed, "1A\n\n"), "1A\r\n");
  TypedAhead none;
  EXPECT_EQ(TranslateAll(none, "\n"), "\n");
}

}  // namespace
}  // namespace numbra
