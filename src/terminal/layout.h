// Where the screen model lands on the real terminal, worked out without one:
// which character a cell shows, where the cursor stands, what a terminal too
// small for the game shows instead, and where the shell carries on at exit.
// Positions here are the terminal's own, counted from 0.
#pragma once

#include <string>
#include <vector>

#include "console/screen.h"

namespace numbra {

struct TerminalCell {
  int row = 0;
  int column = 0;
  bool operator==(const TerminalCell&) const = default;
};

bool FitsGame(int rows, int columns);

// The size ncurses is told the terminal has, in rows and columns.
struct TerminalSize {
  int rows = 0;
  int columns = 0;
  bool operator==(const TerminalSize&) const = default;
};

// No side handed to ncurses is longer than this. The size of a window is
// whoever is at the other end's to choose (up to 65535 by 65535 over ssh),
// and ncurses keeps every cell of it, several times over; the game draws in
// the top-left 80x25 of any larger window, which this leaves as it is.
inline constexpr int LongestSide = 255;

// The size to play in, from the one the terminal reports (TIOCGWINSZ, which
// stale LINES and COLUMNS variables cannot override): each side cut to
// LongestSide; a side reported as 0, which means not known (a pseudo-terminal
// nobody sized), taken as the game's own.
TerminalSize SizeToPlayIn(int reportedRows, int reportedColumns);

// The notice shown while the terminal is smaller than the game: the size it
// needs, the size it has and what must grow for the game to go on; its lines
// centred and cut to the terminal's width.
struct NoticeLine {
  TerminalCell at;
  std::string text;
};
std::vector<NoticeLine> SizeNotice(int rows, int columns);

// The notice's last line, naming what is short: the columns ("wider"), the
// rows ("taller") or both. For a terminal that is too small.
std::string HowToGoOn(int rows, int columns);

// The model's cursor; the pending-wrap column shows in column 80.
TerminalCell CursorCell(const Screen& screen);

// The row just below the lowest row the game has written on, where the shell
// prompt goes when the program ends (0 for a blank screen).
int RowBelowContent(const Screen& screen);

}  // namespace numbra
