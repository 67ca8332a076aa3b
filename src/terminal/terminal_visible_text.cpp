/*
 * Escapes text byte by byte into printable ASCII.
 */
#include "terminal/terminal_visible_text.h"

namespace numbra {

std::string VisibleText(std::string_view text) {
  static constexpr char Hex[] = "0123456789abcdef";
  std::string shown;
  for (const unsigned char c : text) {
    if (c == '\\') {
      shown += "\\\\";
    } else if (c >= ' ' && c < 0x7f) {
      shown += char(c);
    } else {
      // Each half of the byte picks a digit: 0x9b gives 9, then b.
      shown += {'\\', 'x', Hex[c >> 4], Hex[c & 0xf]};
    }
  }
  return shown;
}

}  // namespace numbra
