#include "testing/headless_platform.h"

#include <cstddef>

namespace numbra::test_support {
namespace {

constexpr std::size_t CompactionThreshold = 256;

}  // namespace

void HeadlessPlatform::Type(std::string_view text) {
  DropTakenKeys();
  const std::size_t first = keyText_.size();
  keyText_.append(text);
  for (std::size_t offset = first; offset < keyText_.size(); ++offset) {
    queue_.push_back({offset, 1, 0});
  }
}

void HeadlessPlatform::PressAtPoll(std::string_view key, std::int64_t poll) {
  DropTakenKeys();
  queue_.push_back({keyText_.size(), key.size(), poll});
  keyText_.append(key);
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
    for (ScriptedKey& key : queue_) key.offset -= taken;
  }
}

std::optional<std::string> HeadlessPlatform::TakeKey() {
  ++polls_;
  if (QueuedKeys() == 0 || queue_[next_].arrivalPoll > polls_) return std::nullopt;
  return PopKey();
}

void HeadlessPlatform::DiscardKeys() {
  while (QueuedKeys() > 0 && queue_[next_].arrivalPoll <= polls_) ++next_;
}

std::string HeadlessPlatform::WaitKey() {
  // Waiting lets time pass, so a key due at a later poll arrives now.
  if (QueuedKeys() == 0) throw ScriptEnded{};
  return PopKey();
}

}  // namespace numbra::test_support
