#include "testing/headless_platform.h"

#include <gtest/gtest.h>

namespace numbra {

using test_support::HeadlessPlatform;
using test_support::ScriptEnded;

namespace {

TEST(HeadlessPlatform, KeyPressedAtAPollIsFirstSeenByThatPoll) {
  HeadlessPlatform platform;
  platform.PressAtPoll("a", 3);
  platform.Press("b");  // queued behind "a", so it cannot overtake it
  EXPECT_EQ(platform.TakeKey(), std::nullopt);
  EXPECT_EQ(platform.TakeKey(), std::nullopt);
  EXPECT_EQ(platform.TakeKey(), "a");
  EXPECT_EQ(platform.TakeKey(), "b");
  EXPECT_EQ(platform.Polls(), 4);
}

TEST(HeadlessPlatform, DiscardKeepsKeysNotPressedYet) {
  HeadlessPlatform platform;
  platform.Type("ab");
  platform.PressLater("c");
  platform.DiscardKeys();
  EXPECT_EQ(platform.WaitKey(), "c");
  EXPECT_THROW(platform.WaitKey(), ScriptEnded);
}

}  // namespace
}  // namespace numbra
