// Keys typed before the game took the terminal.
//
// They were typed while the terminal was in its normal mode, which turns the
// Enter key's carriage return into a line feed: among those bytes a line feed
// is Enter. Once the game has the terminal raw, a line feed is Ctrl+J, which
// the line editor ignores.
#pragma once

namespace numbra {

class TypedAhead {
 public:
  // bytesWaiting: what was in the terminal's input queue at the take-over.
  explicit TypedAhead(int bytesWaiting = 0) : left_(bytesWaiting) {}

  // The code as the game should see it; every code read counts as one of
  // the bytes waiting until they are used up.
  int Translate(int code) {
    if (left_ <= 0) return code;
    --left_;
    return code == LineFeed ? CarriageReturn : code;
  }

 private:
  static constexpr int LineFeed = '\n';
  static constexpr int CarriageReturn = '\r';
  int left_;
};

}  // namespace numbra
