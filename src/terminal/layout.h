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
