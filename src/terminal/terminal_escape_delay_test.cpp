/*
 * Checks both ends of the accepted range and the fallback to the default.
 */
#include "terminal/terminal_escape_delay.h"

#include <gtest/gtest.h>

namespace numbra {
namespace {

TEST(EscapeDelayFrom, HonoursWholeMillisecondsUpToASecond) {
  EXPECT_EQ(EscapeDelayFrom("0"), 0);
  EXPECT_EQ(EscapeDelayFrom("25"), 25);
  EXPECT_EQ(EscapeDelayFrom("1000"), 1000);
}

TEST(EscapeDelayFrom, GivesTheGamesOwnForAnythingElse) {
  // 1001 is just past the limit, 99999999999999 overflows int, and from_chars does not skip the
  // space in " 10".
  for (const char* value : {"1001", "100000", "-1", "", "abc", "10ms", " 10", "99999999999999"}) {
    EXPECT_EQ(EscapeDelayFrom(value), DefaultEscapeDelayMs) << value;
  }
  EXPECT_EQ(EscapeDelayFrom(nullptr), DefaultEscapeDelayMs);
}

}  // namespace
}  // namespace numbra
