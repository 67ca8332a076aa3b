#include "terminal/platform.h"

#include <curses.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "console/keys.h"
#include "console/program_end.h"
#include "terminal/end_guard.h"
#include "terminal/key_decoding.h"
#include "terminal/layout.h"
#include "terminal/output.h"

namespace numbra {
namespace {

// DECSCUSR cursor shapes: blinking underline and blinking block.
constexpr int UnderlineShape = 3;
constexpr int BlockShape = 1;

// What poll() reports for a keyboard side that has hung up or closed.
constexpr short HangUpEvents = POLLHUP | POLLERR | POLLNVAL;

constexpr int NoTerminalStatus = 2;

int RefuseToStart(const std::string& why) {
  // A refusal that cannot be written still ends with its status.
  (void)std::fprintf(stderr, "numbra: %s\n", VisibleText(why).c_str());
  return NoTerminalStatus;
}

// What the terminal says its size is, as the game plays in it; ncurses is
// told it through LINES and COLUMNS, which it lets override the terminal's
// own word whenever it works the size out: at the start, and again after
// each stop. Left to itself it would take a window's whole size however
// large, a stale LINES or COLUMNS from another window, and terminfo's 80x24
// for a size not known.
TerminalSize AdoptSizeOfTerminal() {
  winsize reported{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &reported) != 0) reported = {};
  const TerminalSize size = SizeToPlayIn(reported.ws_row, reported.ws_col);
  setenv("LINES", std::to_string(size.rows).c_str(), 1);
  setenv("COLUMNS", std::to_string(size.columns).c_str(), 1);
  return size;
}

}  // namespace

bool TerminalPlatform::Open() {
  AdoptSizeOfTerminal();
  SCREEN* screen = newterm(nullptr, stdout, stdin);
  if (screen == nullptr) return false;
  open_ = true;
  set_escdelay(EscapeDelayFrom(std::getenv("ESCDELAY")));
  KeepNormalScreen();
  SetKeyInputModes();
  typeahead(-1);
  // Typed under the normal mode, before this moment (see TypedAhead).
  int waiting = 0;
  if (ioctl(STDIN_FILENO, FIONREAD, &waiting) == 0) typedAhead_ = TypedAhead(waiting);
  // Until the screen has once been left and taken back, ncurses flushes its
  // output after every cursor move, so one update would go out as many small
  // writes. Leaving and taking back the still blank screen now makes every
  // update one write.
  refresh();
  endwin();
  refresh();
  HideCursor();
  SendSequence(ApplicationKeypad);
  keys_.LearnCurrentTerminal();
  setShape_ = StringCapability("Ss");
  resetShape_ = StringCapability("Se");
  linuxCursorSizes_ = HasLinuxCursorSizes();
  return true;
}

void TerminalPlatform::Close() {
  if (!open_) return;
  open_ = false;
  // A terminal that is gone, or that the shell has (the game stopped, or in
  // the background), is not the game's to give back: touching it would stop
  // the process instead of ending it.
  if (terminalLost_ || terminalGivenBack_ || !SignalWatch::InForeground()) return;
  // What is still queued was typed for the game: it must neither run in the
  // shell afterwards nor, a Ctrl+C among it, become a signal once the
  // terminal's own modes are back.
  flushinp();
  tcflush(STDIN_FILENO, TCIFLUSH);
  LeaveTerminal();
}

void TerminalPlatform::Show(const Screen& screen) {
  if (ending_) return;
  model_ = screen;
  // Rows changed while nothing could be drawn (a stop, a notice) stay owed
  // until the game is drawn.
  rowsToDraw_ |= screen.TakeChangedRows();
  Draw();
}

std::optional<std::string> TerminalPlatform::TakeKey() {
  HandleSignals();
  if (noticeShown_) {
    if (TerminalHungUp()) EndByLostTerminal();
    return std::nullopt;
  }
  return ReadKey(false);
}

std::string TerminalPlatform::WaitKey() {
  // A key or a signal that is already there makes the wait return at once,
  // so the first look is the wait itself; only what ncurses holds, or what
  // was taken before a stop, is invisible to it.
  Readiness ready;
  for (;;) {
    if (ready.signals) HandleSignals();
    if (!noticeShown_ && (ready.keyboard || held_.Maybe() || !taken_.empty())) {
      // A signal acted on may have read or thrown away what the wait saw.
      if (auto key = ReadKey(ready.keyboard && !ready.signals)) return *key;
    }
    ready = WaitForEvent(-1, !noticeShown_);
  }
}

void TerminalPlatform::DiscardKeys() {
  if (ending_) return;
  taken_.clear();
  flushinp();
  held_.NoneHeld();
}

void TerminalPlatform::Sleep(int steps) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point end = Clock::now() + steps * StepDuration;
  for (;;) {
    HandleSignals();
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now());
    if (left.count() <= 0) return;
    WaitForEvent(static_cast<int>(left.count()), false);
  }
}

void TerminalPlatform::Bell() {
  if (ending_) return;
  beep();
}

void TerminalPlatform::HandleSignals() {
  signals_.DrainWake();
  if (const int signal = signals_.EndSignal()) EndBySignal(signal);
  if (signals_.TakeStop()) Suspend();
  if (signals_.TakeContinue()) ResumeAfterStop();
  if (signals_.TakeResize()) AdoptTerminalSize();
}

void TerminalPlatform::EndBySignal(int signal) {
  ending_ = true;
  endSignal_ = signal;
  // A hang-up from a terminal that is really gone: nothing to give back.
  if (signal == SIGHUP && TerminalHungUp()) terminalLost_ = true;
  throw ProgramEnd{128 + signal};
}

void TerminalPlatform::EndByLostTerminal() {
  ending_ = true;
  terminalLost_ = true;
  throw ProgramEnd{LostTerminalStatus};
}

std::optional<std::string> TerminalPlatform::ReadKey(bool keyboardReady) {
  CursesKeyCodes codes(STDIN_FILENO, StringGapMs, &signals_, &typedAhead_, &held_);
  bool readableButEmpty = false;
  // Once a wait has seen the keyboard readable, and ncurses holds nothing
  // that would come first, the first read can block: a byte (or the end of
  // input) is there.
  bool waiting = keyboardReady && !held_.Maybe();
  for (;;) {
    // A signal that ends the game comes before any more typing: a read may
    // have just given up on a string that kept coming (see CursesKeyCodes).
    if (const int signal = signals_.EndSignal()) EndBySignal(signal);
    if (!taken_.empty()) {
      std::string key = std::move(taken_.front());
      taken_.pop_front();
      if (!IsSuspendKey(key)) return key;
      Suspend();
      continue;
    }
    const int code = waiting ? codes.ReadWaiting() : codes.Read(KeyCodes::Wait::Now);
    waiting = false;
    if (code != KeyCodes::None) {
      readableButEmpty = false;
      if (auto text = DecodeKey(code, codes, keys_)) {
        if (!IsSuspendKey(*text)) return text;
        Suspend();
      }
      continue;
    }
    // getch() says the same for "no key yet" and for end of input, so ask
    // the terminal: input that stays readable yet gives nothing has ended.
    const short events = KeyboardEventsNow(POLLIN);
    if (events & HangUpEvents) EndByLostTerminal();
    if (!(events & POLLIN)) return std::nullopt;
    if (readableButEmpty) EndByLostTerminal();
    readableButEmpty = true;
  }
}

TerminalPlatform::Readiness TerminalPlatform::WaitForEvent(int timeoutMs, bool forKeys) {
  // Even unasked, poll() reports a hang-up of the keyboard side.
  std::array<pollfd, 2> watched = {{
      {STDIN_FILENO, forKeys ? short(POLLIN) : short(0), 0},
      {signals_.WakeFd(), POLLIN, 0},
  }};
  const int ready = poll(watched.data(), watched.size(), timeoutMs);
  if (ready < 0 && errno != EINTR) EndByLostTerminal();
  if (ready > 0 && (watched[0].revents & HangUpEvents)) EndByLostTerminal();
  if (ready <= 0) return {};
  return {(watched[0].revents & POLLIN) != 0, (watched[1].revents & POLLIN) != 0};
}

short TerminalPlatform::KeyboardEventsNow(short wanted) {
  pollfd keyboard = {STDIN_FILENO, wanted, 0};
  if (poll(&keyboard, 1, 0) <= 0) return 0;
  return keyboard.revents;
}

bool TerminalPlatform::TerminalHungUp() {
  return (KeyboardEventsNow(0) & HangUpEvents) != 0;
}

void TerminalPlatform::Draw() {
  if (FitsGame(LINES, COLS)) {
    // Whatever ncurses last showed was the notice: every row is owed.
    if (noticeShown_) rowsToDraw_ = ChangedRows::All(Screen::Rows);
    DrawGame();
  } else {
    DrawSizeNotice();
  }
}

void TerminalPlatform::DrawGame() {
  // ncurses compares every row it is handed with what the terminal shows, so
  // it is handed only the rows the model changed.
  std::array<chtype, Screen::Columns> cells;
  // A full redraw may follow a clear of ncurses' own copy; only an update
  // of some rows, none of them blank now, can skip its search for blank
  // rows to clear.
  bool fullOrBlanking = rowsToDraw_ == ChangedRows::All(Screen::Rows);
  for (int row = 1; row <= Screen::Rows; ++row) {
    if (!rowsToDraw_.Has(row)) continue;
    bool blank = true;
    for (int column = 1; column <= Screen::Columns; ++column) {
      const char shown = ShownChar(model_.Cell(row, column));
      blank = blank && shown == ' ';
      cells[column - 1] = static_cast<unsigned char>(shown);
    }
    fullOrBlanking = fullOrBlanking || blank;
    // Writes the row without moving the cursor or wrapping, so the last cell
    // of the last row is as safe as any other.
    mvaddchnstr(row - 1, 0, cells.data(), Screen::Columns);
  }
  rowsToDraw_ = ChangedRows();
  const CursorStyle style = model_.Style();
  if (style == CursorStyle::Hidden) {
    HideCursor();
    // A hidden cursor may stay wherever the last change left it, which
    // saves a cursor move on every update.
    leaveok(stdscr, TRUE);
  } else {
    const TerminalCell cursor = CursorCell(model_);
    leaveok(stdscr, FALSE);
    move(cursor.row, cursor.column);
  }
  if (fullOrBlanking) {
    refresh();
  } else {
    RefreshWithNoRowBlanked();
  }
  if (style != CursorStyle::Hidden) ShowCursor(style);
}

void TerminalPlatform::DrawSizeNotice() {
  if (!noticeShown_) {
    erase();
    noticeShown_ = true;
  }
  for (const NoticeLine& line : SizeNotice(LINES, COLS)) {
    mvaddnstr(line.at.row, line.at.column, line.text.c_str(), static_cast<int>(line.text.size()));
  }
  HideCursor();
  leaveok(stdscr, TRUE);
  refresh();
}

void TerminalPlatform::ShowCursor(CursorStyle style) {
  if (cursorShown_ == style) return;
  if (!cursorShown_ || *cursorShown_ == CursorStyle::Hidden) curs_set(1);
  cursorShown_ = style;
  SendCursorShape(style);
}

void TerminalPlatform::HideCursor() {
  if (cursorShown_ == CursorStyle::Hidden) return;
  curs_set(0);
  cursorShown_ = CursorStyle::Hidden;
}

void TerminalPlatform::SendCursorShape(CursorStyle style) {
  const bool underline = style == CursorStyle::Underline;
  if (setShape_ != nullptr) {
    SendSequence(tiparm(setShape_, underline ? UnderlineShape : BlockShape));
    shapeChanged_ = true;
  } else if (linuxCursorSizes_) {
    // Sent after curs_set(), whose sequence resets the size.
    SendSequence(underline ? LinuxUnderlineCursor : LinuxLowerHalfCursor);
    shapeChanged_ = true;
  }
}

void TerminalPlatform::RestoreCursorShape() {
  if (!shapeChanged_) return;
  if (resetShape_ != nullptr) {
    SendSequence(resetShape_);
  } else if (linuxCursorSizes_) {
    SendSequence(LinuxDefaultCursorSize);
  }
  shapeChanged_ = false;
}

bool TerminalPlatform::IsSuspendKey(const std::string& key) {
  // Where nothing can stop the game, Ctrl+Z stays a key like any other.
  return key == keys::Ctrl('Z') && ProcessCanBeStopped();
}

void TerminalPlatform::TakeWaitingKeys() {
  CursesKeyCodes codes(STDIN_FILENO, StringGapMs, &signals_, &typedAhead_, &held_);
  for (int code = codes.Read(KeyCodes::Wait::Now); code != KeyCodes::None;
       code = codes.Read(KeyCodes::Wait::Now)) {
    if (auto text = DecodeKey(code, codes, keys_)) taken_.push_back(std::move(*text));
  }
}

void TerminalPlatform::Suspend() {
  // A group that leads its session cannot be stopped: the kernel would throw
  // the stop away after the terminal was given back, leaving it in its
  // normal mode (echo, Ctrl+C as SIGINT) under a game that goes on.
  if (!ProcessCanBeStopped()) return;
  // Keys typed for the game stay the game's, rather than reaching the shell
  // while it is stopped.
  TakeWaitingKeys();
  LeaveTerminal();
  terminalGivenBack_ = true;
  signals_.StopProcess();
  // Continued: this SIGCONT is the end of our own stop. A hang-up while
  // stopped also continues the process; then there is nothing to redraw.
  signals_.TakeContinue();
  if (const int signal = signals_.EndSignal()) EndBySignal(signal);
  ResumeAfterStop();
}

void TerminalPlatform::ResumeAfterStop() {
  // Continued in the background (the shell's bg), the game waits, stopped
  // again, until it has the terminal; an end that comes meanwhile leaves the
  // terminal to the shell, whose it is then.
  if (!signals_.WaitForForeground()) {
    terminalGivenBack_ = true;
    EndBySignal(signals_.EndSignal());
  }
  terminalGivenBack_ = false;
  // Whoever had the terminal meanwhile may have changed its modes and its
  // screen: set the modes again and redraw everything.
  reset_prog_mode();
  SendSequence(ApplicationKeypad);
  cursorShown_.reset();
  AdoptTerminalSize();
}

void TerminalPlatform::AdoptTerminalSize() {
  const TerminalSize size = AdoptSizeOfTerminal();
  resizeterm(size.rows, size.columns);
  erase();
  noticeShown_ = false;
  clearok(curscr, TRUE);
  rowsToDraw_ = ChangedRows::All(Screen::Rows);
  Draw();
}

void TerminalPlatform::LeaveTerminal() {
  int promptRow = RowBelowContent(model_);
  if (noticeShown_) {
    // The game cannot be shown in a terminal this small; leave it blank
    // rather than with a stale notice.
    erase();
    promptRow = 0;
  }
  refresh();
  RestoreCursorShape();
  endwin();
  SendSequence(NumericKeypad);
  cursorShown_.reset();
  // endwin() leaves the cursor on the bottom line; the shell goes on below
  // the game's last screen instead, with a line end if that is the bottom.
  if (promptRow < LINES) {
    SendCursorAddress(promptRow, 0);
  } else {
    SendCursorAddress(LINES - 1, 0);
    (void)std::fputs("\r\n", stdout);
  }
  // A terminal that takes no more output is given back all the same.
  (void)std::fflush(stdout);
}

int RunInTerminal(const std::function<int(Platform&)>& run) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    return RefuseToStart("needs a terminal: standard input and output must both be one");
  }
  if (const std::string problem = TerminalTypeProblem(); !problem.empty()) {
    return RefuseToStart(problem);
  }
  // Caught before ncurses starts, so it leaves these signals to us.
  SignalWatch signals;
  if (const std::string problem = signals.Start(); !problem.empty()) return RefuseToStart(problem);
  // Started in the background (with &), the game waits, as any program that
  // takes the terminal does, until the shell hands it over; the modes to
  // give back are the shell's as they are then.
  if (!signals.WaitForForeground()) signals.DieBy(signals.EndSignal());
  termios shellModes{};
  if (tcgetattr(STDIN_FILENO, &shellModes) != 0) {
    return RefuseToStart(std::string("cannot read the terminal's modes: ") + std::strerror(errno));
  }
  EndGuard guard;
  if (const std::string problem = guard.Start(shellModes); !problem.empty()) {
    return RefuseToStart(problem);
  }
  TerminalPlatform terminal(signals);
  errno = 0;
  if (!terminal.Open()) {
    // newterm() leaves the terminal as it found it when it fails, and errno
    // as the last of its steps left it, which need not be the one that
    // failed: a lookup short of descriptors ends on "No such file".
    const int error = errno;
    std::string why = DescriptorShortage();
    if (why.empty() && error != 0) why = std::strerror(error);
    return RefuseToStart("cannot set up the terminal" + (why.empty() ? "" : ": " + why));
  }
  guard.SetTerminalReset(TerminalResetSequence());
  int status = 0;
  try {
    status = run(terminal);
  } catch (const ProgramEnd& end) {
    status = end.status;
  } catch (...) {
    signals.HoldKeyboardSignals();
    terminal.Close();
    throw;
  }
  signals.HoldKeyboardSignals();
  guard.BeginEnd(status);
  terminal.Close();
  // A signal that ended the game, or one that came while it was ending (a
  // hang-up right after the terminal was seen gone): end by it, as a shell
  // expects.
  const int signal = terminal.EndSignal() != 0 ? terminal.EndSignal() : signals.EndSignal();
  if (signal != 0) signals.DieBy(signal);
  guard.Done();
  return status;
}

}  // namespace numbra
