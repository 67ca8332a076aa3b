// The text console: the screen model, the key queue and the bell, with the
// print, tab, cursor and clear operations every screen of the game is drawn
// with. It runs against a Platform, so the same console drives the real
// terminal and the headless test platform.
#pragma once

#include <string>
#include <string_view>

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
  void PrintText(std::string_view text, bool lineEnd);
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
  std::string WaitForKey();

  // Writes one character by the character rule (code 7 is the bell).
  void WriteChar(char c);
  void LineEnd() { screen_.LineEnd(); }

  // Lets the given number of counting steps pass.
  void Sleep(int steps);
  // The next queued key exactly as queued (Ctrl+Break included), waiting for one.
  std::string WaitRawKey();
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
  Platform& platform_;
  Screen screen_;
};

}  // namespace numbra
