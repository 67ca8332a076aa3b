#include "testing/headless_platform.h"

#include <cstddef>
#include <utility>

namespace numbra::test_support {
namespace {

constexpr std::size_t CompactionThreshold = 256;

}  // namespace

void HeadlessPlatform::Type(std::string_view text) {
  DropTakenKeys();
  for (char c : text) queue_.push_back({std::string(1, c), 0});
}

void HeadlessPlatform::PressAtPoll(const std::string& key, std::int64_t poll) {
  DropTakenKeys();
  queue_.push_back({key, poll});
}

void HeadlessPlatform::Show(const Screen& screen) {
  if (watcher != nullptr) watcher->Shown(screen);
}

void HeadlessPlatform::DropTakenKeys() {
  if (next_ == queue_.size()) {
    queue_.clear();
    next_ = 0;
  } else if (next_ >= CompactionThreshold && 2 * next_ >= queue_.size()) {
    // A script that never lets the queue run empty keeps it short all the same.
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(next_));
    next_ = 0;
  }
}

std::string HeadlessPlatform::PopKey() {
  return std::move(queue_[next_++].key);
}

std::optional<std::string> HeadlessPlatform::TakeKey() {
  ++polls_;
  if (QueuedKeys() == 0 || queue_[next_].arrivalPoll > polls_) return std::nullopt;
  return PopKey();
}

void HeadlessPlatform::DiscardKeys() {
  while (QueuedKeys() > 0 && queue_[next_].arrivalPoll <= polls_) PopKey();
}

std::string HeadlessPlatform::WaitKey() {
  // Waiting lets time pass, so a key due at a later poll arrives now.
  if (QueuedKeys() == 0) throw ScriptEnded{};
  return PopKey();
}

}  // namespace numbra::test_support
