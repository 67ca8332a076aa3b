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
  // Room for a few lines' keys from the start, so a short run's queue never grows.
  HeadlessPlatform() {
    queue_.reserve(InitialQueueRoom);
    keyText_.reserve(InitialQueueRoom);
  }

  // Queues one key, there from the start.
  void Press(std::string_view key) { PressAtPoll(key, 0); }
  // Queues each character of the text as one key.
  void Type(std::string_view text) { TypeKeys(text, false); }
  // Types the text and then Enter.
  void TypeLine(std::string_view text) { TypeKeys(text, true); }
  // Queues a key that the n-th poll (counting from 1) is the first to see.
  // Keys stay in order: a key queued after it cannot overtake it.
  void PressAtPoll(std::string_view key, std::int64_t poll) { QueueBehind(key, poll, false); }
  // Queues a key pressed from now on: the next poll or wait is the first to see
  // it, and a discard of the keys typed so far leaves it alone.
  void PressLater(std::string_view key) { PressAtPoll(key, polls_ + 1); }

  void Show(const Screen& screen) override {
    if (watcher == nullptr || (KeyQueued() && watcher->OnlyWithNoKeyQueued())) return;
    watcher->Shown(screen);
  }
  std::optional<std::string> TakeKey() override {
    ++polls_;
    if (typedNext_ != typedEnd_) return TakeTypedKey();
    if (next_ == queue_.size() || queue_[next_].arrivalPoll > polls_) return std::nullopt;
    return TakeQueuedKeys();
  }
  // Inline, as the typed character is what the console waits for most.
  std::string WaitKey() override {
    if (typedNext_ != typedEnd_) return TakeTypedKey();
    // Waiting lets time pass, so a key due at a later poll arrives now.
    if (next_ == queue_.size()) throw ScriptEnded{};
    return TakeQueuedKeys();
  }
  // Throws away the keys pressed so far; a key due at a later poll has not
  // been pressed yet, so it survives (the fatal stop's "hit any key" needs one).
  void DiscardKeys() override;
  void Sleep(int steps) override { steps_ += steps > 0 ? steps : 0; }
  void Bell() override { ++bells_; }

  std::int64_t Polls() const { return polls_; }
  std::int64_t Steps() const { return steps_; }
  std::int64_t Bells() const { return bells_; }
  std::size_t QueuedKeys() const { return typedEnd_ - typedNext_ + keysBehind_; }

  // Told of the screen each time the console shows it; none when null.
  ScreenWatcher* watcher = nullptr;

 private:
  static constexpr std::size_t InitialQueueRoom = 32;
  static constexpr std::size_t CompactionThreshold = 256;

  // One pressed key of `length` characters, or a typed text of `length`
  // keys of one character each, all due at the same poll, queued behind the
  // typed keys taken first. The characters are kept in keyText_, so that
  // typing a line builds no string; a key's string is built only when it is
  // taken, and a key as short as every key of a script fits in the string
  // itself.
  struct ScriptedKeys {
    std::size_t offset;
    std::size_t length;
    std::int64_t arrivalPoll;
    bool typed;
  };

  // Type and TypeLine. Inline, as the scripted player types every line
  // through it: the typed keys are joined once, Enter and all.
  void TypeKeys(std::string_view text, bool thenEnter) {
    if (!TypedTextJoins()) {
      if (!text.empty()) QueueBehind(text, 0, true);
      if (thenEnter) QueueBehind(keys::Enter, 0, true);
      return;
    }
    keyText_.append(text);
    if (thenEnter) keyText_.push_back(keys::EnterCode);
    typedEnd_ += text.size() + (thenEnter ? 1 : 0);
  }
  bool KeyQueued() const { return typedNext_ != typedEnd_ || keysBehind_ != 0; }
  // Whether a text typed now joins the typed keys, as it does when nothing is
  // queued behind them; if so, makes room for it.
  bool TypedTextJoins() {
    if (next_ != queue_.size()) return false;
    if (typedNext_ == typedEnd_) {
      StartAfresh();
    } else if (typedNext_ >= CompactionThreshold) {
      DropTakenText();
    }
    return true;
  }
  // Takes the next typed key; there must be one.
  std::string TakeTypedKey() { return std::string(1, keyText_[typedNext_++]); }
  // Takes the oldest key of the queue behind the typed keys, which have all
  // been taken; there must be one. A typed text becomes the typed keys.
  std::string TakeQueuedKeys();
  // Queues keys behind those queued so far.
  void QueueBehind(std::string_view text, std::int64_t poll, bool typed);
  // With no key queued: forgets the keys taken so far.
  void StartAfresh() {
    queue_.clear();
    keyText_.clear();
    next_ = 0;
    typedNext_ = typedEnd_ = 0;
  }
  // Forgets the taken keys' entries and characters, so that a script that
  // never lets the queue run empty keeps it short all the same.
  void DropTakenEntries();
  void DropTakenText();

  // The characters of every key queued; those of the typed keys taken first
  // run from typedNext_ to typedEnd_, and those of the keys queued behind
  // them follow. Taken keys stay until the next key is queued, so queueing
  // and taking a key allocate nothing once the vector and the text have grown.
  std::string keyText_;
  std::size_t typedNext_ = 0;
  std::size_t typedEnd_ = 0;
  // The keys behind the typed ones in order, the oldest at next_, and how
  // many keys they hold.
  std::vector<ScriptedKeys> queue_;
  std::size_t next_ = 0;
  std::size_t keysBehind_ = 0;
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
