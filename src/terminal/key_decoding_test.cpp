#include "terminal/key_decoding.h"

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

// Feeds the bytes after an Esc; the last step is what the sequence came to.
EscapeSequence::Step FeedAll(const std::string& bytes) {
  EscapeSequence sequence;
  EscapeSequence::Step step = EscapeSequence::Step::More;
  for (char c : bytes) {
    EXPECT_EQ(step, EscapeSequence::Step::More) << "ended before " << c;
    step = sequence.Feed(static_cast<unsigned char>(c));
  }
  return step;
}

TEST(EscapeSequence, UnknownControlSequencesAreReadWhole) {
  using Step = EscapeSequence::Step;
  EXPECT_EQ(FeedAll("[15;2~"), Step::Complete);  // Shift+F5
  EXPECT_EQ(FeedAll("[1;3D"), Step::Complete);   // Alt+Left
  EXPECT_EQ(FeedAll("[2 q"), Step::Complete);    // with an intermediate byte
  EXPECT_EQ(FeedAll("[?1;2c"), Step::Complete);
  EXPECT_EQ(FeedAll("Ox"), Step::Complete);
  EXPECT_EQ(FeedAll("[[E"), Step::Complete);
  // A mouse report: button, column and row as bytes of their own.
  EXPECT_EQ(FeedAll("[M 1!"), Step::Complete);
  EXPECT_EQ(FeedAll("[M\xff\xff"), Step::More);
  EXPECT_EQ(FeedAll("[1"), Step::More);
}

TEST(EscapeSequence, EscFollowedByAnythingElseIsNoSequence) {
  using Step = EscapeSequence::Step;
  // Alt+x and Esc Esc: the Esc stands, the next byte is a key of its own.
  EXPECT_EQ(FeedAll("x"), Step::NotASequence);
  EXPECT_EQ(FeedAll("\033"), Step::NotASequence);
  // A control byte cannot be part of a sequence.
  EXPECT_EQ(FeedAll("[1\r"), Step::NotASequence);
  EXPECT_EQ(FeedAll("[1 2"), Step::NotASequence);
}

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

// Control strings, SS3 with parameters, the 8-bit introducers and UTF-8
// characters, each between two typed keys: nothing of them reaches the game.
struct DroppedForm {
  const char* name;
  std::vector<int> codes;
};

void PrintTo(const DroppedForm& form, std::ostream* out) {
  *out << form.name;
}

std::vector<int> Bytes(const std::string& text) {
  std::vector<int> codes;
  for (unsigned char c : text) codes.push_back(c);
  return codes;
}

class DroppedWhole : public ::testing::TestWithParam<DroppedForm> {};

TEST_P(DroppedWhole, BetweenTwoKeys) {
  std::vector<int> codes = {'1'};
  const std::vector<int>& form = GetParam().codes;
  codes.insert(codes.end(), form.begin(), form.end());
  codes.push_back('2');
  EXPECT_EQ(Decoded(codes), (Keys{"1", "2"}));
}

INSTANTIATE_TEST_SUITE_P(
    StringForms, DroppedWhole,
    ::testing::Values(
        DroppedForm{"OscEndedByBel", Bytes("\033]2;TITLE 0\a")},
        DroppedForm{"OscEndedByEscBackslash", Bytes("\033]11;rgb:0000/0000/0000\033\\")},
        DroppedForm{"OscEndedBy8BitSt", Bytes("\033]0;x0\x9c")},
        DroppedForm{"DcsReply", Bytes("\033P1$r0m\033\\")},
        DroppedForm{"Apc", Bytes("\033_Gi=1;OK\033\\")},
        DroppedForm{"Pm", Bytes("\033^private 0\033\\")},
        DroppedForm{"Sos", Bytes("\033Xstring 0\033\\")},
        DroppedForm{"EscInsideAString", Bytes("\033]2;a\033b0\a")},
        DroppedForm{"DecodedKeyInsideAString", {27, ']', '0', KEY_UP, KEY_BACKSPACE, 7}},
        DroppedForm{"Ss3WithParameters", Bytes("\033O1;5P")},
        DroppedForm{"Ss3Keypad", Bytes("\033Oq")},
        DroppedForm{"Csi8Bit", Bytes("\x9b"
                                     "1;5H")},
        DroppedForm{"Ss38Bit", Bytes("\x8fP")},
        DroppedForm{"Osc8Bit", Bytes("\x9d"
                                     "0;title 0\a")},
        DroppedForm{"Dcs8Bit", Bytes("\x90"
                                     "q0\x9c")},
        DroppedForm{"Apc8Bit", Bytes("\x9f"
                                     "0\x9c")},
        DroppedForm{"Pm8Bit", Bytes("\x9e"
                                    "0\x9c")},
        DroppedForm{"Sos8Bit", Bytes("\x98"
                                     "0\x9c")},
        DroppedForm{"LoneC1", Bytes("\x85")}, DroppedForm{"Utf8TwoBytes", Bytes("\xc3\x9f")},
        DroppedForm{"Utf8ThreeBytesOfC1Range", Bytes("\xe2\x80\x9d")},
        DroppedForm{"Utf8FourBytes", Bytes("\xf0\x9f\x98\x80")},
        DroppedForm{"UnendedStringCutByAPause", {27, ']', '0', ';', '0', Gap}},
        DroppedForm{"UnendedUtf8CutByAPause", {0xe2, 0x80, Gap}}),
    [](const ::testing::TestParamInfo<DroppedForm>& info) { return info.param.name; });

TEST(DecodeKey, AUtf8CharacterCutShortLeavesTheNextKey) {
  // A lead byte whose continuation never comes swallows nothing after it.
  EXPECT_EQ(Decoded({0xc3, '0', 0xe2, 0x80, '5'}), (Keys{"0", "5"}));
}

TEST(DecodeKey, AStringOfAnyLengthIsDroppedWholeAndTypingGoesOn) {
  // A clipboard reply (OSC 52) far longer than a page of memory, ended by
  // ST; then the same body cut off by a pause instead.
  for (const int end : {27, Gap}) {
    std::vector<int> codes = {27, ']', '5', '2', ';', 'c', ';'};
    codes.insert(codes.end(), 100000, '0');
    codes.push_back(end);
    if (end == 27) codes.push_back('\\');
    codes.push_back('7');
    EXPECT_EQ(Decoded(codes), (Keys{"7"}));
  }
  EXPECT_EQ(Decoded({27, ']', Gap, '7'}), (Keys{"7"}));
}

}  // namespace
}  // namespace numbra
