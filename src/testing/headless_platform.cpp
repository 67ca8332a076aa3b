#include "testing/headless_platform.h"

namespace numbra::test_support {

void HeadlessPlatform::Type(const std::string& text) {
  for (char c : text) Press(std::string(1, c));
}

void HeadlessPlatform::PressAtPoll(const std::string& key, std::int64_t poll) {
  queue_.push_back({key, poll});
}

void HeadlessPlatform::Show(const Screen& screen) {
  if (onShow) onShow(screen);
}

std::optional<std::string> HeadlessPlatform::TakeKey() {
  ++polls_;
  if (queue_.empty() || queue_.front().arrivalPoll > polls_) return std::nullopt;
  std::string key = queue_.front().key;
  queue_.pop_front();
  return key;
}

void HeadlessPlatform::DiscardKeys() {
  while (!queue_.empty() && queue_.front().arrivalPoll <= polls_) queue_.pop_front();
}

std::string HeadlessPlatform::WaitKey() {
  // Waiting lets time pass, so a key due at a later poll arrives now.
  if (queue_.empty()) throw ScriptEnded{};
  std::string key = queue_.front().key;
  queue_.pop_front();
  return key;
}

}  // namespace numbra::test_support
