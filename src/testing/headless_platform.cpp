/*
 * Plays a scripted key queue against a poll counter: TakeKey advances the counter and compares it
 * with the front key's arrival poll, while WaitKey ignores arrival polls.
 */
#include "testing/headless_platform.h"

namespace numbra::test_support {

void HeadlessPlatform::Type(std::string_view text) {
  for (char c : text) queue_.push_back({std::string(1, c), 0});
}

void HeadlessPlatform::PressAtPoll(std::string_view key, std::int64_t poll) {
  queue_.push_back({std::string(key), poll});
}

void HeadlessPlatform::Show(const Screen& screen) {
  if (watcher == nullptr || (!queue_.empty() && watcher->OnlyWithNoKeyQueued())) return;
  watcher->Shown(screen);
}

std::string HeadlessPlatform::PopKey() {
  std::string key = std::move(queue_.front().key);
  queue_.pop_front();
  return key;
}

std::optional<std::string> HeadlessPlatform::TakeKey() {
  ++polls_;
  // Only the front key is checked, after counting this poll, so a key due at poll 3 is returned by
  // the third call.
  if (queue_.empty() || queue_.front().arrivalPoll > polls_) return std::nullopt;
  return PopKey();
}

void HeadlessPlatform::DiscardKeys() {
  while (!queue_.empty() && queue_.front().arrivalPoll <= polls_) queue_.pop_front();
}

std::string HeadlessPlatform::WaitKey() {
  // Waiting lets time pass, so a key due at a later poll arrives now.
  if (queue_.empty()) throw ScriptEnded{};
  // The poll counter stays put, so later keys keep their due polls.
  return PopKey();
}

}  // namespace numbra::test_support
