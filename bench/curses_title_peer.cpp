// The ncurses peer in C++: the C peer's work, written with the standard
// library, so it loads the same C++ runtime as the game. What the game's
// start-up and memory are held against.
#include <curses.h>

#include <fstream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  std::ifstream file(argv[1]);
  std::vector<std::string> rows;
  for (std::string line; rows.size() < 25 && std::getline(file, line);) rows.push_back(line);
  if (!file && rows.empty()) return 2;
  initscr();
  raw();
  noecho();
  curs_set(0);
  for (std::size_t row = 0; row < rows.size(); ++row) {
    mvaddnstr(static_cast<int>(row), 0, rows[row].c_str(), 80);
  }
  refresh();
  getch();
  endwin();
  return 0;
}
