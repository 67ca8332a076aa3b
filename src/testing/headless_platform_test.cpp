#include "testing/headless_platform.h"

#include <gtest/gtest.h>

#include <string>

#include "console/keys.h"

namespace numbra {

using test_support::HeadlessPlatform;
using test_support::ScreenWatcher;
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

// A text typed behind a key still to come waits behind it, and texts typed
// back to back are taken in order; a typed line ends in Enter either way.
TEST(HeadlessPlatform, TextTypedBehindAKeyDueLaterWaitsForIt) {
  HeadlessPlatform platform;
  platform.TypeLine("a");
  platform.PressAtPoll("b", 4);
  platform.TypeLine("c");
  platform.Type("d");
  EXPECT_EQ(platform.QueuedKeys(), 6u);
  EXPECT_EQ(platform.TakeKey(), "a");
  EXPECT_EQ(platform.TakeKey(), keys::Enter);
  EXPECT_EQ(platform.TakeKey(), std::nullopt);
  platform.DiscardKeys();  // "b" is not pressed yet, so it and the keys behind it stay
  EXPECT_EQ(platform.QueuedKeys(), 4u);
  EXPECT_EQ(platform.TakeKey(), "b");
  EXPECT_EQ(platform.TakeKey(), "c");
  EXPECT_EQ(platform.TakeKey(), keys::Enter);
  platform.DiscardKeys();
  EXPECT_EQ(platform.QueuedKeys(), 0u);
  EXPECT_THROW(platform.WaitKey(), ScriptEnded);
}

// Counts the screens it is told of.
class CountingWatcher final : public ScreenWatcher {
 public:
  explicit CountingWatcher(bool onlyWithNoKeyQueued) : ScreenWatcher(onlyWithNoKeyQueued) {}
  void Shown(const Screen&) override { ++shown; }
  int shown = 0;
};

TEST(HeadlessPlatform, WatcherOfScreensWithNoKeyQueuedIsToldOfNoOther) {
  for (bool onlyWithNoKeyQueued : {false, true}) {
    HeadlessPlatform platform;
    CountingWatcher watcher(onlyWithNoKeyQueued);
    platform.watcher = &watcher;
    const Screen screen;
    platform.Show(screen);
    platform.Type("a");
    platform.Show(screen);
    platform.WaitKey();
    platform.PressLater("b");  // queued, though no poll has seen it yet
    platform.Show(screen);
    platform.WaitKey();
    platform.Show(screen);
    EXPECT_EQ(watcher.shown, onlyWithNoKeyQueued ? 2 : 4);
  }
}

}  // namespace
}  // namespace numbra
