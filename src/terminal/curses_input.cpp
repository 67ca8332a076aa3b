#include "terminal/curses_input.h"

#include <curses.h>
#include <poll.h>
#include <term.h>

#include <array>
#include <charconv>
#include <chrono>
#include <cstring>
#include <string>

#include "terminal/signals.h"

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

bool IsCapability(const char* value) {
  return value != nullptr && value != reinterpret_cast<const char*>(-1);
}

}  // namespace

void ReadEightBitBytes() {
  char* const metaOn = meta_on;
  meta_on = nullptr;
  meta(stdscr, TRUE);
  meta_on = metaOn;
}

void SetKeyInputModes() {
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  ReadEightBitBytes();
  nodelay(stdscr, TRUE);
}

int EscapeDelayFrom(const char* value) {
  if (value == nullptr) return DefaultEscapeDelayMs;
  const char* end = value + std::strlen(value);
  int ms = -1;
  const auto [stop, error] = std::from_chars(value, end, ms);
  if (error != std::errc() || stop != end || ms < 0 || ms > LongestEscapeDelayMs) {
    return DefaultEscapeDelayMs;
  }
  return ms;
}

CursesKeyCodes::~CursesKeyCodes() {
  if (signalsSeen_) signals_->Wake();
}

int CursesKeyCodes::Read(Wait wait) {
  using Clock = std::chrono::steady_clock;
  const int waitMs = wait == Wait::Now           ? 0
                     : wait == Wait::EscapeDelay ? get_escdelay()
                                                 : stringGapMs_;
  const Clock::time_point end = Clock::now() + std::chrono::milliseconds(waitMs);
  // A string's bytes may keep coming without a pause for as long as the
  // sender likes; the end must not wait for them.
  if (wait == Wait::StringGap && signals_ != nullptr && signals_->EndSignal() != 0) return None;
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

// The half of the key table that asks the terminal: the keys its terminfo
// entry names, its numeric keypad, and the common sequences taught to
// ncurses.
void KeyTable::LearnCurrentTerminal() {
  // The game never asks for mouse reports, yet one can come (mouse tracking
  // left on by an earlier program). ncurses would match only the first bytes
  // of the terminal's mouse key (ESC [ < on xterm) and hand the rest of the
  // report over as typing, so that a click types "0;10;5M" and the 0 ends
  // the game at the menu. Forgotten, the report is read whole and dropped
  // like any other unknown sequence.
  const char* mouse = tigetstr("kmous");
  if (IsCapability(mouse)) define_key(mouse, 0);
  for (const TerminalKey& key : TerminalKeys()) {
    if (key.capability == nullptr) continue;
    const char* sequence = tigetstr(key.capability);
    if (!IsCapability(sequence)) continue;
    const int code = key_defined(sequence);
    if (code > 0) special_.emplace(code, KeyTextOf(key));
  }
  LearnKeypad(KeypadLayoutOf(termname()));
  for (const TerminalKey& key : TerminalKeys()) {
    for (const char* sequence : key.sequences) {
      // 0: nothing bound yet; a bound sequence or a conflict is left alone.
      if (key_defined(sequence) == 0) define_key(sequence, CodeFor(key));
    }
  }
}

void KeyTable::LearnKeypad(KeypadLayout layout) {
  for (const KeypadKey& key : KeypadKeys(layout)) {
    int code = key_defined(key.sequence.c_str());
    // Below 0: the sequence begins a longer one ncurses knows; left alone.
    if (code < 0) continue;
    if (code == 0) {
      code = UnusedCode();
      define_key(key.sequence.c_str(), code);
    }
    special_.insert_or_assign(code, key.text);
  }
}

int KeyTable::CodeFor(const TerminalKey& key) {
  const std::string text = KeyTextOf(key);
  // The key's own code, unless the keypad took it over: a vt100's terminfo
  // gives F5 to F10 its keypad's sequences, so there those codes type digits,
  // and F5 as other terminals send it needs a code of its own.
  for (int code : key.codes) {
    const auto found = special_.find(code);
    if (found != special_.end() && found->second == text) return code;
  }
  // A key the terminal already numbered (a Ctrl+cursor key) keeps that number.
  for (const auto& [code, known] : special_) {
    if (known == text) return code;
  }
  const int code = UnusedCode();
  special_.emplace(code, text);
  return code;
}

int KeyTable::UnusedCode() {
  while (special_.contains(nextPrivateCode_) || has_key(nextPrivateCode_)) ++nextPrivateCode_;
  return nextPrivateCode_++;
}

}  // namespace numbra
