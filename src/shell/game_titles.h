// The menu lines and the nine games' titles, with where each stands.
#pragma once

#include <array>

namespace numbra {

// Row and column are 1-based screen positions of the line's first character.
struct MenuLine {
  const char* text;
  float row;
  float column;
};

inline constexpr std::array<MenuLine, 10> MenuLines{{
    {"1 OLD TESTAMENT BOOKS I", 9, 9},
    {"2 OLD TESTAMENT BOOKS II", 11, 9},
    {"3 NEW TESTAMENT BOOKS I", 13, 9},
    {"4 NEW TESTAMENT BOOKS II", 15, 9},
    {"5 BIBLE BOOKS NUMBRA I", 17, 9},
    {"6 BIBLE BOOKS NUMBRA II", 9, 47},
    {"7 BIBLE WHO IS IT NUMBRA", 11, 47},
    {"8 BIBLE WHERE IS IT NUMBRA", 13, 47},
    {"9 BIBLE WHAT IS IT NUMBRA", 15, 47},
    {"0 EXIT TO QBASIC", 17, 47},
}};

// Every title stands on row 4, inside the frame, from its column on.
struct GameTitle {
  const char* text;
  float column;
  float bookColumn;  // 0: the entry sets no book list
};

// Index k - 1 for game k.
inline constexpr std::array<GameTitle, 9> GameTitles{{
    {"OLD TESTAMENT BOOKS NUMBRA I", 26, 1},
    {"OLD TESTAMENT BOOKS NUMBRA II", 26, 1},
    {"NEW TESTAMENT BOOKS NUMBRA I", 30, 2},
    {"NEW TESTAMENT BOOKS NUMBRA II", 26, 2},
    {"BIBLE BOOKS NUMBRA I", 30, 0},
    {"BIBLE BOOKS NUMBRA II", 26, 0},
    {"BIBLE WHO IS IT NUMBRA", 29, 0},
    {"BIBLE WHERE IS IT NUMBRA", 26, 0},
    {"BIBLE WHAT IS IT NUMBRA", 26, 0},
}};

}  // namespace numbra
