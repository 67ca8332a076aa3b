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

TEST(HeadlessPlatform, TypedTextIsOneKeyPerCharacterAndEmptyTextNone) {
  HeadlessPlatform platform;
  platform.Type("");
  EXPECT_EQ(platform.QueuedKeys(), 0u);
  platform.Type("ab");
  platform.Press(keys::Left);
  platform.Type("c");
  EXPECT_EQ(platform.QueuedKeys(), 4u);
  EXPECT_EQ(platform.WaitKey(), "a");
  EXPECT_EQ(platform.QueuedKeys(), 3u);
  EXPECT_EQ(platform.TakeKey(), "b");
  EXPECT_EQ(platform.TakeKey(), keys::Left);
  EXPECT_EQ(platform.WaitKey(), "c");
  EXPECT_THROW(platform.WaitKey(), ScriptEnded);
}

TEST(HeadlessPlatform, DiscardThrowsAwayTheRestOfATypedText) {
  HeadlessPlatform platform;
  platform.Type("abc");
  EXPECT_EQ(platform.WaitKey(), "a");
  platform.PressLater("d");
  platform.DiscardKeys();
  EXPECT_EQ(platform.QueuedKeys(), 1u);
  EXPECT_EQ(platform.WaitKey(), "d");
}

// Taken keys are dropped from the front of the queue once many have piled up
// behind a script that never lets it run empty; the keys still queued keep
// their text, their order and their arrival poll.
TEST(HeadlessPlatform, KeysStayWholeAndInOrderWhenTakenKeysAreDropped) {
  HeadlessPlatform platform;
  for (int i = 0; i < 300; ++i) platform.Press(std::string(1, char('a' + i % 26)));
  const std::string typed = "TYPED TEXT";
  platform.Type(typed);
  for (int i = 0; i < 300; ++i) ASSERT_EQ(platform.WaitKey().size(), 1u);
  EXPECT_EQ(platform.WaitKey(), "T");
  const std::string special = keys::Function(5);
  platform.PressAtPoll(special, 20);
  // As many keys again, so that nothing of the dropped keys is left to read.
  for (int i = 0; i < 400; ++i) platform.Press("-");

  EXPECT_EQ(platform.QueuedKeys(), typed.size() - 1 + 1 + 400);
  for (std::size_t i = 1; i < typed.size(); ++i) ASSERT_EQ(platform.TakeKey(), typed.substr(i, 1));
  // The key due at poll 20 holds back the keys queued after it.
  for (std::size_t poll = typed.size(); poll < 20; ++poll) {
    ASSERT_EQ(platform.TakeKey(), std::nullopt);
  }
  EXPECT_EQ(platform.TakeKey(), special);
  for (int i = 0; i < 400; ++i) ASSERT_EQ(platform.TakeKey(), "-");
  EXPECT_EQ(platform.Polls(), 420);
  EXPECT_EQ(platform.QueuedKeys(), 0u);
}

}  // namespace
}  // namespace numbra
