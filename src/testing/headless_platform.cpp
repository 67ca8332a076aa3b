/*
 * Queues scripted keys behind the current typed run and hands them out in order. Entries refer to
 * one shared text by offset, so dropping characters from its front must shift each remaining
 * offset. Taken entries go before taken text, because the text's cut point may be read from the
 * oldest entry left. Taking a typed entry makes it the current run.
 */
#include "testing/headless_platform.h"

#include <cstddef>

namespace numbra::test_support {

void HeadlessPlatform::QueueBehind(std::string_view text, std::int64_t poll, bool typed) {
  if (!KeyQueued()) {
    StartAfresh();
  } else {
    DropTakenEntries();
    if (typedNext_ >= CompactionThreshold || (typedNext_ == typedEnd_ && next_ < queue_.size() &&
                                              queue_[next_].offset >= CompactionThreshold)) {
      DropTakenText();
    }
  }
  const std::size_t keys = typed ? text.size() : 1;
  keysBehind_ += keys;
  if (typed && next_ != queue_.size() && queue_.back().typed) {
    // Typed right behind a typed text: both are due at once, so they are one text.
    queue_.back().length += keys;
  } else {
    ScriptedKeys& queued = queue_.emplace_back();
    queued.offset = keyText_.size();
    queued.length = text.size();
    queued.arrivalPoll = poll;
    queued.typed = typed;
  }
  keyText_.append(text);
}

void HeadlessPlatform::DropTakenEntries() {
  if (next_ == queue_.size()) {
    queue_.clear();
    // At least half must be taken, so an erase never moves more entries than it removes.
    next_ = 0;
  } else if (next_ >= CompactionThreshold && 2 * next_ >= queue_.size()) {
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(next_));
    next_ = 0;
  }
}

void HeadlessPlatform::DropTakenText() {
  // The oldest untaken character: the next typed key's, or, with the typed
  // keys all taken, that of the first key queued behind them.
  const bool typedLeft = typedNext_ != typedEnd_;
  const std::size_t taken = typedLeft ? typedNext_ : queue_[next_].offset;
  if (2 * taken < keyText_.size()) return;
  // Moves the empty run up to the cut, or the unsigned subtractions below could wrap: 10 - 300,
  // say.
  if (!typedLeft) typedNext_ = typedEnd_ = taken;
  keyText_.erase(0, taken);
  typedNext_ -= taken;
  typedEnd_ -= taken;
  for (std::size_t i = next_; i < queue_.size(); ++i) queue_[i].offset -= taken;
}

std::string HeadlessPlatform::TakeQueuedKeys() {
  const ScriptedKeys& keys = queue_[next_++];
  if (!keys.typed) {
    --keysBehind_;
    return std::string(keyText_.data() + keys.offset, keys.length);
  }
  keysBehind_ -= keys.length;
  typedNext_ = keys.offset;
  typedEnd_ = keys.offset + keys.length;
  return TakeTypedKey();
}

void HeadlessPlatform::DiscardKeys() {
  typedNext_ = typedEnd_;
  // Stops at the first key not yet due, so keys queued behind it survive even with an arrival poll
  // of 0.
  while (next_ != queue_.size() && queue_[next_].arrivalPoll <= polls_) {
    keysBehind_ -= queue_[next_].typed ? queue_[next_].length : 1;
    ++next_;
  }
}

}  // namespace numbra::test_support
