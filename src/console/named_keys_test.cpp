/*
 * Checks that the key table has no ambiguous entries and that its lookups by text and by name
 * agree with the key texts of keys.h.
 */
#include "console/named_keys.h"

#include <gtest/gtest.h>

#include <set>

#include "console/keys.h"

namespace numbra {
namespace {

TEST(NamedKeys, NoTwoKeysShareANameOrAScanCode) {
  std::set<std::string_view> names;
  std::set<unsigned char> codes;
  for (const NamedKey& key : NamedKeys()) {
    // Both lookups stop at the first match, so a repeated name or code would hide the later entry.
    EXPECT_TRUE(names.insert(key.name).second) << key.name;
    EXPECT_TRUE(codes.insert(key.scanCode).second) << key.name;
  }
}

TEST(NamedKeys, KeysAreFoundByTheirTextAndByTheirName) {
  ASSERT_NE(FindNamedKey(keys::Left), nullptr);
  EXPECT_EQ(FindNamedKey(keys::Left)->name, "Left");
  EXPECT_EQ(FindNamedKey(keys::Function(11))->name, "F11");
  EXPECT_EQ(FindNamedKey(keys::CtrlBreak)->action, EditorAction::Break);
  // A scan code outside the list and an ordinary character both give nullptr.
  EXPECT_EQ(FindNamedKey(keys::ScanCodeKey(1)), nullptr);
  EXPECT_EQ(FindNamedKey("x"), nullptr);
  EXPECT_EQ(NamedKeyCalled("CtrlEnd")->Text(), keys::CtrlEnd);
}

}  // namespace
}  // namespace numbra
