/*
 * Pins down how VisibleText escapes bytes outside printable ASCII and doubles backslashes.
 */
#include "terminal/output.h"

#include <gtest/gtest.h>

namespace numbra {
namespace {

TEST(VisibleText, ControlBytesAndBytesBeyondAsciiAreShownAsEscapes) {
  EXPECT_EQ(VisibleText("unknown terminal type 'x'"), "unknown terminal type 'x'");
  EXPECT_EQ(VisibleText("\033]2;HACKED\a\033[2J"), "\\x1b]2;HACKED\\x07\\x1b[2J");
  EXPECT_EQ(VisibleText("a\r\nb\x7f\x9b\xc3\x9f"), "a\\x0d\\x0ab\\x7f\\x9b\\xc3\\x9f");
  EXPECT_EQ(VisibleText("\\x1b"), "\\\\x1b");
  // The explicit length keeps the NUL; a view built from the bare literal would be empty.
  EXPECT_EQ(VisibleText(std::string_view("\0", 1)), "\\x00");
}

}  // namespace
}  // namespace numbra
