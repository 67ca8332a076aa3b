#include "testing/headless_platform.h"

#include <gtest/gtest.h>

#include <string>

#include "console/keys.h"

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

// Taken keys are dropped from the front of the queue once many have piled up
// behind a script that never lets it run empty; the keys still queued keep
// their text, their order and their arrival poll.
TEST(HeadlessPlatform, KeysStayWholeAndInOrderWhenTakenKeysAreDropped) {
  HeadlessPlatform platform;
  std::string typed;
  for (int i = 0; i < 400; ++i) typed += char('a' + i % 26);
  platform.Type(typed);
  for (int i = 0; i < 300; ++i) ASSERT_EQ(platform.WaitKey(), std::string(1, typed[i]));
  const std::string special = keys::Function(5);
  platform.PressAtPoll(special, 110);
  // As many keys again, so that nothing of the dropped keys is left to read.
  platform.Type(std::string(400, '-'));

  EXPECT_EQ(platform.QueuedKeys(), 501u);
  for (int i = 300; i < 400; ++i) ASSERT_EQ(platform.TakeKey(), std::string(1, typed[i]));
  // The key due at poll 110 holds back the keys queued after it.
  for (int poll = 101; poll < 110; ++poll) ASSERT_EQ(platform.TakeKey(), std::nullopt);
  EXPECT_EQ(platform.TakeKey(), special);
  for (int i = 0; i < 400; ++i) ASSERT_EQ(platform.TakeKey(), "-");
  EXPECT_EQ(platform.Polls(), 510);
  EXPECT_EQ(platform.QueuedKeys(), 0u);
}

}  // namespace
}  // namespace numbra
