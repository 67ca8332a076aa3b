// The platform every test and benchmark drives: a scripted key queue, a
// virtual step clock (pauses cost no real time) and a bell counter. A key can
// be made to arrive only at a given poll, as if typed while the menu blinks.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "console/keys.h"
#include "console/platform.h"

namespace numbra::test_support {

// Thrown when the program waits for a key and the script has none left, so a
// test can stop a run at any prompt and look at the state.
struct ScriptEnded {};

// Told of the screens the console shows: the scripted player, or a test
// looking at the screens of a run.
class ScreenWatcher {
 public:
  virtual void Shown(const Screen& screen) = 0;
  // A watcher that looks only at screens shown with no key queued (the
  // scripted player, which types only then) is spared the call for the
  // others: most screens are shown while a typed line is being taken.
  bool OnlyWithNoKeyQueued() const { return onlyWithNoKeyQueued_; }

 protected:
  ScreenWatcher() = default;
  explicit ScreenWatcher(bool onlyWithNoKeyQueued) : onlyWithNoKeyQueued_(onlyWithNoKeyQueued) {}
  ~ScreenWatcher() = default;

 private:
  bool onlyWithNoKeyQueued_ = false;
};

class HeadlessPlatform : public Platform {
 public:
  // Queues one key, there from the start.
  void Press(std::string_view key) { PressAtPoll(key, 0); }
  // Queues each character of the text as one key.
  void Type(std::string_view text);
  // Types the text and then Enter.
  void TypeLine(std::string_view text) {
    Type(text);
    Press(keys::Enter);
  }
  // Queues a key that the n-th poll (counting from 1) is the first to see.
  // Keys stay in order: a key queued after it cannot overtake it.
  void PressAtPoll(std::string_view key, std::int64_t poll);
  // Queues a key pressed from now on: the next poll or wait is the first to see
  // it, and a discard of the keys typed so far leaves it alone.
  void PressLater(std::string_view key) { PressAtPoll(key, polls_ + 1); }

  void Show(const Screen& screen) override;
  std::optional<std::string> TakeKey() override;
  std::string WaitKey() override;
  // Throws away the keys pressed so far; a key due at a later poll has not
  // been pressed yet, so it survives (the fatal stop's "hit any key" needs one).
  void DiscardKeys() override;
  void Sleep(int steps) override { steps_ += steps > 0 ? steps : 0; }
  void Bell() override { ++bells_; }

  std::int64_t Polls() const { return polls_; }
  std::int64_t Steps() const { return steps_; }
  std::int64_t Bells() const { return bells_; }
  std::size_t QueuedKeys() const { return queue_.size(); }

  // Told of the screen each time the console shows it; none when null.
  ScreenWatcher* watcher = nullptr;

 private:
  struct ScriptedKey {
    std::string key;
    std::int64_t arrivalPoll;
  };
  // Takes the oldest key off the queue; there must be one.
  std::string PopKey();

  // The keys in order, the oldest first.
  std::deque<ScriptedKey> queue_;
  std::int64_t polls_ = 0;
  std::int64_t steps_ = 0;
  std::int64_t bells_ = 0;
};

// A test's look at every screen shown while it lives, as a function.
template <class Look>
class WatchScreens final : public ScreenWatcher {
 public:
  WatchScreens(HeadlessPlatform& platform, Look look)
      : platform_(platform), look_(std::move(look)) {
    platform_.watcher = this;
  }
  ~WatchScreens() { platform_.watcher = nullptr; }
  WatchScreens(const WatchScreens&) = delete;
  WatchScreens& operator=(const WatchScreens&) = delete;

  void Shown(const Screen& screen) override { look_(screen); }

 private:
  HeadlessPlatform& platform_;
  Look look_;
};

}  // namespace numbra::test_support
