#include "terminal/terminal_key_reader.h"

#include <curses.h>
#include <gtest/gtest.h>

#include <vector>

#include "console/keys.h"
#include "terminal/key_code_list.h"

namespace numbra {
namespace {

// Gap stands for nothing arriving in time.
constexpr int Gap = KeyCodes::None;

// The keys the terminal platform would queue from the codes.
std::vector<std::string> Decoded(std::vector<int> list) {
  return DecodeCodes(std::move(list), KeyTable{});
}

using Keys = std::vector<std::string>;

TEST(DecodeKey, UnknownSequencesAreDroppedWholeAndTypingGoesOn) {
  // Shift+F5 between two typed digits, and the Linux console's F1.
  EXPECT_EQ(Decoded({'1', 27, '[', '1', '5', ';', '2', '~', '2'}), (Keys{"1", "2"}));
  EXPECT_EQ(Decoded({27, '[', '[', 'A', 'x'}), (Keys{"x"}));
}

TEST(DecodeKey, EscStandsAloneWhenNoSequenceFollows) {
  EXPECT_EQ(Decoded({27}), (Keys{keys::Escape}));
  // Alt+x, Esc before a known key, and two Escs.
  EXPECT_EQ(Decoded({27, 'x'}), (Keys{keys::Escape, "x"}));
  EXPECT_EQ(Decoded({27, KEY_UP}), (Keys{keys::Escape, keys::Up}));
  EXPECT_EQ(Decoded({27, 27, '[', 'Z'}), (Keys{keys::Escape}));
  // The rest of a sequence that comes too late is typing of its own.
  EXPECT_EQ(Decoded({27, Gap, '[', 'A'}), (Keys{keys::Escape, "[", "A"}));
}

TEST(DecodeKey, AMouseReportIsDroppedWholeWhateverNcursesMadeOfItsBytes) {
  // The column byte DEL, which ncurses hands over as the Backspace key.
  EXPECT_EQ(Decoded({27, '[', 'M', ' ', KEY_BACKSPACE, '!', 'x'}), (Keys{"x"}));
}

TEST(DecodeKey, AByteThatBreaksOffASequenceIsAKeyOfItsOwn) {
  EXPECT_EQ(Decoded({27, '[', '1', 13}), (Keys{keys::Enter}));
  EXPECT_EQ(Decoded({27, '[', '1', Gap, '~'}), (Keys{"~"}));
}

}  // namespace
}  // namespace numbra
