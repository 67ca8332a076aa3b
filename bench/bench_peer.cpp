// The harness's raw start-up peer, a trivial program that does one job of the
// game's terminal at no more than its bare cost:
//
//   numbra_bench_peer title   clears the screen, prints the title screen and
//                             menu in one write and waits to be stopped.
//
// The echo peer is plain C (echo_peer.c), so that no C++ runtime weighs on it.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "title_screen.h"

namespace {

void WriteAll(const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t count = write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
    if (count <= 0) return;
    done += static_cast<std::size_t>(count);
  }
}

int PrintTitle() {
  std::string out = "\x1b[H\x1b[2J";
  const auto rows = numbra::bench::TitleScreenRows();
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const std::size_t first = rows[row].find_first_not_of(' ');
    if (first == std::string::npos) continue;
    const std::size_t end = rows[row].find_last_not_of(' ') + 1;
    out += "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(first + 1) + "H";
    out += rows[row].substr(first, end - first);
  }
  WriteAll(out);
  pause();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "title") == 0) return PrintTitle();
  (void)std::fputs("usage: numbra_bench_peer title\n", stderr);  // the exit status says it too
  return 2;
}
