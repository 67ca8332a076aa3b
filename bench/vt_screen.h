// Just enough of a terminal to know what a program has put on the screen: the
// printable characters, the line controls and the escape sequences that
// ncurses sends to xterm-like terminals (cursor moves, erases, inserts and
// deletes, scroll regions, character repeat). Attributes, colours and modes
// are read and ignored.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace numbra::bench {

class VtScreen {
 public:
  VtScreen(int rows, int columns);

  void Feed(std::string_view bytes);

  // Rows and columns count from 1, as on the program's own screen.
  std::string Row(int row) const { return cells_[row - 1]; }
  char Cell(int row, int column) const { return cells_[row - 1][column - 1]; }
  int CursorRow() const { return row_ + 1; }
  int CursorColumn() const { return column_ + 1; }
  // Whether any row holds the text.
  bool Shows(std::string_view text) const;
  // Escape sequences met that this screen does not know.
  int UnknownSequences() const { return unknown_; }
  int Bells() const { return bells_; }

 private:
  enum class State { Text, Escape, Csi, Osc, OscEscape, Charset };

  void Put(char c);
  void LineFeed();
  void ReverseLineFeed();
  void ScrollUp(int top, int bottom, int count);
  void ScrollDown(int top, int bottom, int count);
  void EraseInRow(int row, int from, int to);
  void RunCsi(char final);
  void RunEscape(char final);
  int Parameter(std::size_t index, int otherwise) const;

  int rows_;
  int columns_;
  std::vector<std::string> cells_;
  int row_ = 0;
  int column_ = 0;
  bool pendingWrap_ = false;
  int top_ = 0;
  int bottom_;
  int savedRow_ = 0;
  int savedColumn_ = 0;
  char lastPrinted_ = ' ';
  State state_ = State::Text;
  std::string sequence_;
  int unknown_ = 0;
  int bells_ = 0;
};

}  // namespace numbra::bench
