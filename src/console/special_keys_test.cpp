/*
 * Checks that the special key table has no duplicates and that its lookups agree with the key
 * texts in keys. A repeated name or scan code would make a lookup ambiguous.
 */
#include "console/special_keys.h"

#include <gtest/gtest.h>

#include <set>

#include "console/keys.h"

namespace numbra {
namespace {

TEST(SpecialKeys, NoTwoKeysShareANameOrAScanCode) {
  std::set<std::string_view> names;
  std::set<unsigned char> codes;
  for (const SpecialKey& key : SpecialKeys()) {
    EXPECT_TRUE(names.insert(key.name).second) << key.name;
    EXPECT_TRUE(codes.insert(key.scanCode).second) << key.name;
  }
}

TEST(SpecialKeys, KeysAreFoundByTheirTextAndByTheirName) {
  // ASSERT ends the test here on null, before the next line dereferences the result.
  ASSERT_NE(FindSpecialKey(keys::Left), nullptr);
  EXPECT_EQ(FindSpecialKey(keys::Left)->name, "Left");
  EXPECT_EQ(FindSpecialKey(keys::Function(11))->name, "F11");
  EXPECT_EQ(FindSpecialKey(keys::CtrlBreak)->action, EditorAction::Break);
  // Scan code 1 has the form of a special key but is not in the table.
  EXPECT_EQ(FindSpecialKey(keys::Special(1)), nullptr);
  EXPECT_EQ(FindSpecialKey("x"), nullptr);
  EXPECT_EQ(SpecialKeyNamed("CtrlEnd")->Text(), keys::CtrlEnd);
}

}  // namespace
}  // namespace numbra
