/*
 * Checks the key data from both ends: the list of special keys is compared with the console's
 * named keys, and single codes are sent through a KeyTable to see which text, if any, comes out.
 * The tables here are built by the constructor alone and LearnCurrentTerminal is not called, so no
 * screen has to be set up and curses supplies just the KEY_ constants. The keypad layouts are
 * looked up directly by sequence.
 */
#include "terminal/key_tables.h"

#include <curses.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "console/keys.h"
#include "console/named_keys.h"

namespace numbra {
namespace {

const TerminalKey* TerminalKeyNamed(std::string_view name) {
  for (const TerminalKey& key : TerminalKeys()) {
    if (key.name == name) return &key;
  }
  return nullptr;
}

TEST(TerminalKeys, EveryConsoleKeyHasAWayToBeSentOrIsMarkedAsHavingNone) {
  for (const NamedKey& console : NamedKeys()) {
    const TerminalKey* key = TerminalKeyNamed(console.name);
    // An assertion, not an expectation, because the next line dereferences the pointer.
    ASSERT_NE(key, nullptr) << console.name << " has no entry in the terminal's keys";
    const bool sent = !key->codes.empty() || key->capability != nullptr || !key->sequences.empty();
    // Exactly one of the two must hold. CtrlBreak has no codes, capability or sequences, so sent
    // is false and none has to be true.
    EXPECT_NE(sent, key->none) << console.name;
  }
}

TEST(TerminalKeys, EachNamesAConsoleKeyOnce) {
  std::set<std::string_view> seen;
  for (const TerminalKey& key : TerminalKeys()) {
    // KeyTextOf dereferences the result of this lookup, so each listed name must be one the
    // console knows.
    EXPECT_NE(NamedKeyCalled(key.name), nullptr) << key.name << " is no console key";
    EXPECT_TRUE(seen.insert(key.name).second) << key.name << " is listed twice";
  }
}

TEST(TerminalKeys, NoSequenceStandsForTwoKeys) {
  // Holds std::string, not const char*, so that equal sequences are found by content and not by
  // address.
  std::set<std::string> seen;
  for (const TerminalKey& key : TerminalKeys()) {
    for (const char* sequence : key.sequences) {
      EXPECT_TRUE(seen.insert(sequence).second) << key.name;
    }
  }
}

TEST(KeyTable, BytesBecomeCharacterKeysInTheCaseTyped) {
  const KeyTable table;
  EXPECT_EQ(table.TextFor('y'), "y");
  EXPECT_EQ(table.TextFor('Y'), "Y");
  EXPECT_EQ(table.TextFor(' '), " ");
  // 126, the last code before DEL; with the space above, both ends of the printable range are
  // covered.
  EXPECT_EQ(table.TextFor('~'), "~");
}

TEST(KeyTable, ControlBytesKeepTheirCodes) {
  const KeyTable table;
  EXPECT_EQ(table.TextFor(13), keys::Enter);
  EXPECT_EQ(table.TextFor(9), keys::Tab);
  EXPECT_EQ(table.TextFor(27), keys::Escape);
  EXPECT_EQ(table.TextFor(3), keys::CtrlC);
  // Line feed stays Ctrl+J and is not folded into Enter, which is 13.
  EXPECT_EQ(table.TextFor(10), keys::Ctrl('J'));
  EXPECT_EQ(table.TextFor(8), keys::Backspace);
  // The Backspace key of most terminals sends DEL.
  EXPECT_EQ(table.TextFor(127), keys::Backspace);
}

TEST(KeyTable, DropsWhatIsNoKeyOfTheGame) {
  const KeyTable table;
  EXPECT_EQ(table.TextFor(0), std::nullopt);
  // Stopped by the byte limit of 255, while the KEY_ codes below pass it and are simply not in the
  // map.
  EXPECT_EQ(table.TextFor(0xe9), std::nullopt);
  EXPECT_EQ(table.TextFor(KEY_RESIZE), std::nullopt);
  EXPECT_EQ(table.TextFor(KEY_MOUSE), std::nullopt);
  EXPECT_EQ(table.TextFor(KEY_F(13)), std::nullopt);
}

TEST(KeyTable, SpecialKeysGiveTheirScanCodes) {
  const KeyTable table;
  EXPECT_EQ(table.TextFor(KEY_LEFT), keys::Left);
  EXPECT_EQ(table.TextFor(KEY_DC), keys::Delete);
  EXPECT_EQ(table.TextFor(KEY_IC), keys::Insert);
  EXPECT_EQ(table.TextFor(KEY_F(1)), keys::Function(1));
  // MakeList numbers the function keys by their position, so a row missing before F12 would shift
  // this one.
  EXPECT_EQ(table.TextFor(KEY_F(12)), keys::Function(12));
  EXPECT_EQ(table.TextFor(KEY_BACKSPACE), keys::Backspace);
  EXPECT_EQ(table.TextFor(KEY_ENTER), keys::Enter);
}

TEST(KeypadText, PerLayoutWhereTerminalsDiffer) {
  EXPECT_EQ(KeypadText("\033Ol", KeypadLayout::Dec), ",");
  EXPECT_EQ(KeypadText("\033Ol", KeypadLayout::LinuxConsole), "+");
  // This sequence is also listed for F4, so the Dec layout must leave it alone.
  EXPECT_EQ(KeypadText("\033OS", KeypadLayout::Dec), std::nullopt);
  EXPECT_EQ(KeypadLayoutOf("linux"), KeypadLayout::LinuxConsole);
  EXPECT_EQ(KeypadLayoutOf("linux-16color"), KeypadLayout::LinuxConsole);
  EXPECT_EQ(KeypadLayoutOf("xterm-256color"), KeypadLayout::Dec);
  EXPECT_EQ(KeypadLayoutOf("vt100"), KeypadLayout::Dec);
}

}  // namespace
}  // namespace numbra
