/* The ncurses peer in C: sets the terminal up as a curses program does, draws
 * the title screen (its 25 rows read from the file named by the argument) and
 * waits for a key. The least a curses program drawing that screen costs. */
#include <curses.h>
#include <stdio.h>
#include <string.h>

int main(int argc, char** argv) {
  char line[128];
  FILE* rows;
  int row = 0;
  if (argc != 2 || (rows = fopen(argv[1], "r")) == NULL) return 2;
  initscr();
  raw();
  noecho();
  curs_set(0);
  while (row < 25 && fgets(line, sizeof line, rows) != NULL) {
    line[strcspn(line, "\n")] = '\0';
    mvaddnstr(row++, 0, line, 80);
  }
  (void)fclose(rows); /* only read: a failed close loses nothing */
  refresh();
  getch();
  endwin();
  return 0;
}
