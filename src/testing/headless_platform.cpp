#include "testing/headless_platform.h"

#include <cstddef>

namespace numbra::test_support {
namespace {

constexpr std::size_t CompactionThreshold = 256;

}  // namespace

void HeadlessPlatform::Type(std::string_view text) {
  if (text.empty()) return;
  DropTakenKeys();
  queue_.push_back({keyText_.size(), text.size(), 0, true});
  keyText_.append(text);
  queuedKeys_ += text.size();
}

void HeadlessPlatform::PressAtPoll(std::string_view key, std::int64_t poll) {
  DropTakenKeys();
  queue_.push_back({keyText_.size(), key.size(), poll, false});
  keyText_.append(key);
  ++queuedKeys_;
}

void HeadlessPlatform::Show(const Screen& screen) {
  if (watcher != nullptr) watcher->Shown(screen);
}

void HeadlessPlatform::DropTakenKeys() {
  if (next_ == queue_.size()) {
    queue_.clear();
    keyText_.clear();
    next_ = 0;
  } else if (next_ >= CompactionThreshold && 2 * next_ >= queue_.size()) {
    // A script that never lets the queue run empty keeps it short all the same.
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(next_));
    next_ = 0;
    const std::size_t taken = queue_.front().offset;
    keyText_.erase(0, taken);
    for (ScriptedKeys& keys : queue_) keys.offset -= taken;
  }
}

std::optional<std::string> HeadlessPlatform::TakeKey() {
  ++polls_;
  if (QueuedKeys() == 0 || queue_[next_].arrivalPoll > polls_) return std::nullopt;
  return PopKey();
}

void HeadlessPlatform::DiscardKeys() {
  while (QueuedKeys() > 0 && queue_[next_].arrivalPoll <= polls_) {
    queuedKeys_ -= queue_[next_].typed ? queue_[next_].length : 1;
    ++next_;
  }
}

std::string HeadlessPlatform::WaitKey() {
  // Waiting lets time pass, so a key due at a later poll arrives now.
  if (QueuedKeys() == 0) throw ScriptEnded{};
  return PopKey();
}

}  // namespace numbra::test_support
