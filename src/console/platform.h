// What the console needs from the outside world: a place to show the screen,
// a key queue, a clock and a bell. The real terminal and the headless test
// platform both implement it; nothing above the console can tell them apart.
#pragma once

#include <optional>
#include <string>

#include "console/screen.h"

namespace numbra {

class Platform {
 public:
  virtual ~Platform() = default;
  // Brings what the player sees up to date with the model. The console calls
  // it before anything that lets time pass or waits for the player.
  virtual void Show(const Screen& screen) = 0;
  // The oldest queued key, or nothing; never waits.
  virtual std::optional<std::string> TakeKey() = 0;
  // The oldest queued key, waiting (without spinning) until one arrives.
  virtual std::string WaitKey() = 0;
  // Throws away every queued key.
  virtual void DiscardKeys() = 0;
  // Lets the given number of counting steps pass; keys typed meanwhile stay queued.
  virtual void Sleep(int steps) = 0;
  virtual void Bell() = 0;
};

}  // namespace numbra
