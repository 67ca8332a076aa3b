#include "console/screen.h"

#include <gtest/gtest.h>

namespace numbra {
namespace {

TEST(Screen, StartsBlankWithCursorHome) {
  Screen screen;
  EXPECT_EQ(screen.Row(1), std::string(80, ' '));
  EXPECT_EQ(screen.CursorRow(), 1);
  EXPECT_EQ(screen.CursorColumn(), 1);
}

}  // namespace
}  // namespace numbra
