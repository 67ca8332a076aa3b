// The platform every test and benchmark drives: a scripted key queue, a
// virtual step clock (pauses cost no real time) and a bell counter. A key can
// be made to arrive only at a given poll, as if typed while the menu blinks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/platform.h"

namespace numbra::test_support {

// Thrown when the program waits for a key and the script has none left, so a
// test can stop a run at any prompt and look at the state.
struct ScriptEnded {};

// Told of every screen the console shows: the scripted player, or a test
// looking at the screens of a run.
class ScreenWatcher {
 public:
  virtual void Shown(const Screen& screen) = 0;

 protected:
  ~ScreenWatcher() = default;
};

class HeadlessPlatform : public Platform {
 public:
  // Room for a few lines' keys from the start, so a short run's queue never grows.
  HeadlessPlatform() {
    queue_.reserve(InitialQueueRoom);
    keyText_.reserve(InitialQueueRoom);
  }

  // Queues one key, there from the start.
  void Press(std::string_view key) { PressAtPoll(key, 0); }
  // Queues each character of the text as one key.
  void Type(std::string_view text);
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
  std::size_t QueuedKeys() const { return queuedKeys_; }

  // Told of the screen each time the console shows it; none when null.
  ScreenWatcher* watcher = nullptr;

 private:
  static constexpr std::size_t InitialQueueRoom = 32;

  // One pressed key of `length` characters, or a typed text of `length`
  // keys of one character each, all due at the same poll. The characters are
  // kept in keyText_, so that typing a line queues one entry and builds no
  // string; a key's string is built only when it is taken, and a key as
  // short as every key of a script fits in the string itself.
  struct ScriptedKeys {
    std::size_t offset;
    std::size_t length;
    std::int64_t arrivalPoll;
    bool typed;
  };
  // Takes the oldest key off the queue; there must be one.
  std::string PopKey() {
    ScriptedKeys& keys = queue_[next_];
    --queuedKeys_;
    if (!keys.typed) {
      ++next_;
      return std::string(keyText_.data() + keys.offset, keys.length);
    }
    const char character = keyText_[keys.offset++];
    if (--keys.length == 0) ++next_;
    return std::string(1, character);
  }
  // Before keys are queued: forgets the keys taken so far.
  void DropTakenKeys();

  // The keys in order, the oldest at next_. Taken keys stay until the next
  // key is queued, so queueing and taking a key allocate nothing once the
  // vector and the text have grown.
  std::vector<ScriptedKeys> queue_;
  std::string keyText_;
  std::size_t next_ = 0;
  std::size_t queuedKeys_ = 0;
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
