// The ncurses peer in C++: the C peer's work, keeping the rows in standard
// library strings, so it loads the same C++ runtime as the game. What the
// game's start-up and memory are held against.
#include <curses.h>

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  std::FILE* file = std::fopen(argv[1], "r");
  if (file == nullptr) return 2;
  std::vector<std::string> rows;
  char line[128];
  while (rows.size() < 25 && std::fgets(line, sizeof line, file) != nullptr) {
    std::string row = line;
    if (!row.empty() && row.back() == '\n') row.pop_back();
    rows.push_back(row);
  }
  (void)std::fclose(file);  // only read: a failed close loses nothing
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
