#include "terminal/output.h"

#include <curses.h>
#include <fcntl.h>
#include <term.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace numbra {
namespace {

// Longer names than this are no terminal type ncurses can look up.
constexpr std::size_t LongestTerminalName = 255;

bool Present(const char* capability) {
  return capability != nullptr && capability != reinterpret_cast<const char*>(-1);
}

bool SwitchesScreens(const char* capability) {
  return Present(capability) && std::strstr(capability, "\033[?") != nullptr;
}

}  // namespace

std::string TerminalTypeProblem() {
  const char* type = std::getenv("TERM");
  if (type == nullptr || *type == '\0') return "TERM is not set";
  int error = 0;
  if (setupterm(type, fileno(stdout), &error) != OK) {
    // ncurses says the same of a name too long to look up as of a missing
    // database.
    if (error == -1 && std::strlen(type) <= LongestTerminalName) {
      return "no terminal descriptions (terminfo) found";
    }
    return std::string("unknown terminal type '") + type + "'";
  }
  const bool addressable = Present(cursor_address) && !hard_copy && !generic_type;
  del_curterm(cur_term);
  if (!addressable) return std::string("terminal type '") + type + "' cannot place the cursor";
  return "";
}

std::string DescriptorShortage() {
  const int spare = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  if (spare >= 0) {
    close(spare);
    return "";
  }
  return errno == EMFILE || errno == ENFILE ? std::strerror(errno) : "";
}

void KeepNormalScreen() {
  // The alternate screen was entered while ncurses set up; leave it again
  // and blank the normal screen instead, then forget the switch so that
  // neither a resume nor the end switches back. Only xterm-style private
  // modes are undone, whose leaving is a plain mode reset.
  if (!SwitchesScreens(enter_ca_mode) || !SwitchesScreens(exit_ca_mode)) return;
  refresh();
  putp(exit_ca_mode);
  putp(clear_screen);
  // putp writes through stdio, ncurses through its own buffer: flush so the
  // two stay in order.
  (void)std::fflush(stdout);
  enter_ca_mode = nullptr;
  exit_ca_mode = nullptr;
}

void RefreshWithNoRowBlanked() {
  // Where the terminal keeps lines below its screen or scrolls without
  // erasing, ncurses' scrolling clears with this capability too.
  if (!Present(clr_eos) || memory_below || non_dest_scroll_region) {
    refresh();
    return;
  }
  char* const clearToEnd = clr_eos;
  clr_eos = nullptr;
  refresh();
  clr_eos = clearToEnd;
}

const char* StringCapability(const char* name) {
  // tigetstr takes a writable name in older headers.
  const char* value = tigetstr(const_cast<char*>(name));
  return Present(value) ? value : nullptr;
}

std::string TerminalResetSequence() {
  static std::string collected;
  collected = "\x18";
  const auto collect = [](int c) {
    collected += static_cast<char>(c);
    return c;
  };
  for (const char* name : {"sgr0", "cnorm", "Se", "rmkx"}) {
    if (const char* sequence = StringCapability(name)) tputs(sequence, 1, collect);
  }
  if (HasLinuxCursorSizes()) collected += LinuxDefaultCursorSize;
  collected += NumericKeypad;
  collected += "\r\n";
  return collected;
}

void SendSequence(const char* sequence) {
  if (!Present(sequence)) return;
  putp(sequence);
  (void)std::fflush(stdout);
}

void SendCursorAddress(int row, int column) {
  if (!Present(cursor_address)) return;
  SendSequence(tiparm(cursor_address, row, column));
}

bool HasLinuxCursorSizes() {
  return Present(cursor_normal) && std::strstr(cursor_normal, "\033[?0c") != nullptr;
}

std::string VisibleText(std::string_view text) {
  static constexpr char Hex[] = "0123456789abcdef";
  std::string shown;
  for (const unsigned char c : text) {
    if (c == '\\') {
      shown += "\\\\";
    } else if (c >= ' ' && c < 0x7f) {
      shown += char(c);
    } else {
      shown += {'\\', 'x', Hex[c >> 4], Hex[c & 0xf]};
    }
  }
  return shown;
}

}  // namespace numbra
