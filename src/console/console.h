// The text console: the screen model, the key queue and the bell, with the
// print, tab, cursor and clear operations every screen of the game is drawn
// with. It runs against a Platform, so the same console drives the real
// terminal and the headless test platform.
#pragma once

#include <string>
#include <string_view>

#include "console/keys.h"
#include "console/platform.h"
#include "console/program_end.h"
#include "console/screen.h"

namespace numbra {

inline constexpr char BellCode = 7;

class Console {
 public:
  explicit Console(Platform& platform) : platform_(platform) {}

  // Prints one item: a line end first if it would not fit on the rest of the
  // row (unless the cursor is in column 1), then its characters, then a line
  // end if asked. The bell character sounds the bell and takes no cell.
  //
  // Inline, so that for a text fixed when the program is built (a literal)
  // the compiler works out the look for the bell and the copy's length then.
  NUMBRA_PRINT_INLINE void PrintText(std::string_view text, bool lineEnd) {
    PrintItem(text, lineEnd,
              std::char_traits<char>::find(text.data(), text.size(), BellCode) != nullptr);
  }
  void PrintNumber(float value, bool lineEnd);
  // Blanks up to column n of the current line, with a line end first if the
  // cursor is already past it.
  void TabTo(int column);
  // Rows 1..25, columns 1..80; anything else is a fatal "Illegal function call".
  void MoveCursor(int row, int column);
  void ClearScreen();
  // The oldest queued key as its text, or the empty text; never waits.
  // Keys the console does not use (Ctrl+Break) are dropped.
  std::string PollKey();
  // Like PollKey, but waits without spinning until a key is there.
  // Inline, as WaitRawKey is: a test platform ends its script with an
  // exception from the wait, and every frame it passes through costs it.
  std::string WaitForKey() {
    for (;;) {
      std::string key = WaitRawKey();
      if (key != keys::CtrlBreak) return key;
    }
  }

  // Writes one character by the character rule (code 7 is the bell).
  void WriteChar(char c) {
    if (c == BellCode) {
      RingBell();
    } else {
      screen_.PutChar(c);
    }
  }

  void LineEnd() { screen_.LineEnd(); }

  // Lets the given number of counting steps pass.
  void Sleep(int steps) {
    Show();
    platform_.Sleep(steps);
  }
  // The next queued key exactly as queued (Ctrl+Break included), waiting for one.
  std::string WaitRawKey() {
    Show();
    return platform_.WaitKey();
  }
  void DiscardKeys() { platform_.DiscardKeys(); }
  void SetCursorStyle(CursorStyle style) { screen_.SetStyle(style); }
  // Shows the model on the platform.
  void Show() { platform_.Show(screen_); }

  // Line end, "Hit any key to return to system", queued keys discarded, one
  // key awaited, line end; then the program ends with status 0.
  [[noreturn]] void FatalStop();
  // Line end, the message with where it was raised, line end, the fatal stop.
  [[noreturn]] void ReportFatalError(const FatalError& error);

  Screen& GetScreen() { return screen_; }
  const Screen& GetScreen() const { return screen_; }

 private:
  // What the bell character does: the screen is brought up to date first.
  void RingBell();
  // Each character by the character rule, the bell included.
  void WriteEachChar(std::string_view text);
  // PrintText, told whether the text holds the bell. Only the bell needs more
  // than the screen: text without one goes in whole.
  NUMBRA_PRINT_INLINE void PrintItem(std::string_view text, bool lineEnd, bool holdsBell) {
    const int column = screen_.CursorColumn();
    if (column != 1 && text.size() > static_cast<std::size_t>(Screen::PendingWrapColumn - column)) {
      screen_.LineEnd();
    }
    if (holdsBell) {
      WriteEachChar(text);
    } else {
      screen_.PutText(text);
    }
    if (lineEnd) screen_.LineEnd();
  }

  Platform& platform_;
  Screen screen_;
};

}  // namespace numbra
