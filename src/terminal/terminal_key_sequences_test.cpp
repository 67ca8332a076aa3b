/*
 * Checks the terminal's key list against the console's named keys and against itself. One test
 * looks up each console name in the list and another each listed name in the console, so the two
 * sets must match. The last looks for sequences listed twice.
 */
#include "terminal/terminal_key_sequences.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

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
    ASSERT_NE(key, nullptr) << console.name << " has no entry in the terminal's keys";
    const bool sent = !key->codes.empty() || key->capability != nullptr || !key->sequences.empty();
    // Exactly one must hold: a key marked none fails if it gains a code, capability or sequence.
    EXPECT_NE(sent, key->none) << console.name;
  }
}

TEST(TerminalKeys, EachNamesAConsoleKeyOnce) {
  std::set<std::string_view> seen;
  for (const TerminalKey& key : TerminalKeys()) {
    EXPECT_NE(NamedKeyCalled(key.name), nullptr) << key.name << " is no console key";
    EXPECT_TRUE(seen.insert(key.name).second) << key.name << " is listed twice";
  }
}

TEST(TerminalKeys, NoSequenceStandsForTwoKeys) {
  // Holds std::string so that bytes are compared, not pointers.
  std::set<std::string> seen;
  for (const TerminalKey& key : TerminalKeys()) {
    for (const char* sequence : key.sequences) {
      EXPECT_TRUE(seen.insert(sequence).second) << key.name;
    }
  }
}

}  // namespace
}  // namespace numbra
