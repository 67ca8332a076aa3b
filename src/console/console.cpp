/*
 * Output changes the screen model first and reaches the platform through Show, which runs before
 * each bell, key poll, key wait and sleep, so pending text is visible by then. Printing alone
 * shows nothing. The fatal paths reuse these print and wait steps and leave by throwing
 * ProgramEnd.
 */
#include "console/console.h"

#include "console/keys.h"
#include "console/number_format.h"
#include "console/text.h"

namespace numbra {

void Console::PrintText(std::string_view text, bool lineEnd) {
  const int length = static_cast<int>(text.size());
  const int column = screen_.CursorColumn();
  if (column != 1 && length > Screen::PendingWrapColumn - column) screen_.LineEnd();
  // Only the bell needs more than the screen: text without one goes in whole.
  if (text.find(BellCode) == std::string_view::npos) {
    screen_.PutText(text);
  } else {
    for (char c : text) WriteChar(c);
  }
  if (lineEnd) screen_.LineEnd();
}

void Console::PrintNumber(float value, bool lineEnd) {
  PrintText(FormatNumber(value), lineEnd);
}

void Console::WriteChar(char c) {
  if (c == BellCode) {
    // Text written ahead of the bell must be on display when it sounds.
    Show();
    platform_.Bell();
    return;
  }
  screen_.PutChar(c);
}

void Console::TabTo(int column) {
  // Columns past the row width wrap around: with 80 columns, 81 becomes 1 and 95 becomes 15.
  const int target = column < 1 ? 1 : ((column - 1) % Screen::Columns) + 1;
  if (screen_.CursorColumn() > target) screen_.LineEnd();
  if (screen_.CursorColumn() < target) {
    screen_.PutText(Blanks(static_cast<std::size_t>(target - screen_.CursorColumn())));
  }
}

void Console::MoveCursor(int row, int column) {
  if (row < 1 || row > Screen::Rows || column < 1 || column > Screen::Columns) {
    throw FatalError{IllegalFunctionCall, "MoveCursor"};
  }
  screen_.SetCursor(row, column);
}

void Console::ClearScreen() {
  screen_.Clear();
}

std::string Console::PollKey() {
  Show();
  // Ends at the first usable key or an empty queue, so a lone Ctrl+Break yields the empty text.
  while (auto key = platform_.TakeKey()) {
    if (*key != keys::CtrlBreak) return *key;
  }
  return "";
}

std::string Console::WaitForKey() {
  for (;;) {
    std::string key = WaitRawKey();
    if (key != keys::CtrlBreak) return key;
  }
}

std::string Console::WaitRawKey() {
  Show();
  return platform_.WaitKey();
}

void Console::Sleep(int steps) {
  Show();
  platform_.Sleep(steps);
}

void Console::FatalStop() {
  screen_.LineEnd();
  PrintText("Hit any key to return to system", false);
  // Keys typed earlier would otherwise dismiss the message unread.
  platform_.DiscardKeys();
  WaitRawKey();
  screen_.LineEnd();
  // No key wait follows to show this last line end.
  Show();
  throw ProgramEnd{0};
}

void Console::ReportFatalError(const FatalError& error) {
  screen_.LineEnd();
  PrintText(error.message + " in " + error.where, true);
  FatalStop();
}

}  // namespace numbra
