// A record of the writes made to a screen, in order, for replaying them
// elsewhere: the engine benchmark replays a game's writes into a plain array
// as the floor its own cost is measured against. Nothing in the game keeps one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace numbra {

struct ScreenWrite {
  enum class Kind { Text, Scroll, Clear };
  Kind kind;
  int row;
  int column;
  // The text's place in the log's characters.
  std::size_t offset;
  std::size_t length;
};

struct ScreenWriteLog {
  std::vector<ScreenWrite> writes;
  std::string characters;

  void Text(int row, int column, std::string_view text) {
    writes.push_back({ScreenWrite::Kind::Text, row, column, characters.size(), text.size()});
    characters += text;
  }
  void Scroll() { writes.push_back({ScreenWrite::Kind::Scroll, 0, 0, 0, 0}); }
  void Clear() { writes.push_back({ScreenWrite::Kind::Clear, 0, 0, 0, 0}); }
};

}  // namespace numbra
