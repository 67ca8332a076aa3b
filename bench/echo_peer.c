/* The echo peer: the least a program can do for a key at a line prompt. It
 * puts the terminal in raw mode, says "ready" and writes back every byte it
 * reads, one read and one write a key; Ctrl+D ends it. Plain C, so the C++
 * runtime costs it nothing. */
#include <termios.h>
#include <unistd.h>

int main(void) {
  struct termios mode;
  char buffer[256];
  tcgetattr(STDIN_FILENO, &mode);
  cfmakeraw(&mode);
  tcsetattr(STDIN_FILENO, TCSANOW, &mode);
  if (write(STDOUT_FILENO, "ready", 5) != 5) return 1;
  for (;;) {
    const ssize_t count = read(STDIN_FILENO, buffer, sizeof buffer);
    if (count <= 0) return 0;
    if (buffer[count - 1] == 4) return 0;
    if (write(STDOUT_FILENO, buffer, (size_t)count) != count) return 1;
  }
}
