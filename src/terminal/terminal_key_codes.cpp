#include "terminal/terminal_key_codes.h"

#include <curses.h>
#include <poll.h>

#include <array>
#include <chrono>

#include "terminal/terminal_signals.h"

namespace numbra {
namespace {

// True for a byte that begins a longer key sequence ncurses knows. Such a
// byte comes back alone when what followed it did not continue the sequence,
// and then ncurses keeps what followed.
bool BeginsKeySequence(int code) {
  if (code <= 0 || code > 0xFF) return false;
  const char text[] = {static_cast<char>(code), '\0'};
  return key_defined(text) < 0;
}

}  // namespace

CursesKeyCodes::~CursesKeyCodes() {
  if (signalsSeen_) signals_->Wake();
}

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
    if (code != ERR) return Taken(code);
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now());
    if (left.count() <= 0 || !WaitForByte(static_cast<int>(left.count()))) break;
  }
  // getch() gives nothing only once ncurses holds nothing.
  if (held_ != nullptr) held_->NoneHeld();
  return None;
}

int CursesKeyCodes::ReadWaiting() {
  // Blocking only changes how getch() starts: with a byte waiting it reads
  // it at once, and the escape delay still bounds the rest of a sequence.
  timeout(-1);
  const int code = getch();
  timeout(0);
  return code == ERR ? None : Taken(code);
}

int CursesKeyCodes::Taken(int code) {
  if (held_ != nullptr && BeginsKeySequence(code)) held_->MayBeHeld();
  return typedAhead_ != nullptr ? typedAhead_->Translate(code) : code;
}

void CursesKeyCodes::PutBack(int code) {
  ungetch(code);
  if (held_ != nullptr) held_->MayBeHeld();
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
    // noted, and the wake-up is given again once these reads are over.
    signals_->DrainWake();
    signalsSeen_ = true;
  }
  // A keyboard that has hung up has nothing more to give; the platform finds
  // out on its next read.
  if (watched[0].revents & (POLLHUP | POLLERR | POLLNVAL)) return false;
  return true;
}

}  // namespace numbra
