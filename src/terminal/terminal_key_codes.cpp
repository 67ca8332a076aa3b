#include "terminal/terminal_key_codes.h"

#include <curses.h>
#include <poll.h>

#include <array>
#include <chrono>

#include "terminal/terminal_signals.h"

namespace numbra {

int CursesKeyCodes::Read(Wait wait) {
  using Clock = std::chrono::steady_clock;
  const int waitMs = wait == Wait::Now           ? 0
                     : wait == Wait::EscapeDelay ? get_escdelay()
                                                 : stringGapMs_;
  const Clock::time_point end = Clock::now() + std::chrono::milliseconds(waitMs);
  timeout(0);
  for (;;) {
    // ncurses may hold codes already (put back, or the rest of a sequence it
    // could not match), which no poll of the keyboard would show.
    const int code = getch();
    if (code != ERR) return typedAhead_ != nullptr ? typedAhead_->Translate(code) : code;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now());
    if (left.count() <= 0 || !WaitForByte(static_cast<int>(left.count()))) break;
  }
  if (signalsSeen_) {
    signals_->Wake();
    signalsSeen_ = false;
  }
  return None;
}

void CursesKeyCodes::PutBack(int code) {
  ungetch(code);
}

bool CursesKeyCodes::WaitForByte(int timeoutMs) {
  std::array<pollfd, 2> watched = {{
      {keyboard_, POLLIN, 0},
      {signals_ != nullptr ? signals_->WakeFd() : -1, POLLIN, 0},
  }};
  if (poll(watched.data(), watched.size(), timeoutMs) <= 0) return false;
  if (watched[1].revents & POLLIN) {
    // The end is the platform's to act on, at once; the wake-up stays for it.
    if (signals_->EndSignal() != 0) return false;
    // Any other signal waits until the sequence is read; its flag stays
    // noted, and the wake-up is given again once this read is over.
    signals_->DrainWake();
    signalsSeen_ = true;
  }
  // A keyboard that has hung up has nothing more to give; the platform finds
  // out on its next read.
  if (watched[0].revents & (POLLHUP | POLLERR | POLLNVAL)) return false;
  return true;
}

}  // namespace numbra
