/*
 * Compares the page's key table with the console's in both directions, so a key present on one
 * side alone fails, then checks for clashing browser keys and wrong codes.
 */
#include "web/page_keys.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "console/keys.h"
#include "console/named_keys.h"

namespace numbra::web {
namespace {

TEST(PageKeys, EveryConsoleKeyHasABrowserKeyOrIsMarkedAsHavingNone) {
  for (const NamedKey& console : NamedKeys()) {
    const PageKey* key = PageKeyCalled(console.name);
    ASSERT_NE(key, nullptr) << console.name << " has no row in the page's keys (page_keys.cpp)";
    // Exactly one of the two must hold: a row with a browser key gives no reason, and a row
    // without one must.
    EXPECT_NE(key->Sent(), !key->whyNone.empty()) << console.name;
  }
}

TEST(PageKeys, EachRowNamesAConsoleKeyOnce) {
  std::set<std::string_view> seen;
  for (const PageKey& key : PageNamedKeys()) {
    EXPECT_NE(NamedKeyCalled(key.name), nullptr) << key.name << " is no console key";
    EXPECT_TRUE(seen.insert(key.name).second) << key.name << " is listed twice";
  }
}

TEST(PageKeys, NoBrowserKeyStandsForTwoKeys) {
  std::set<std::pair<std::string_view, HeldKey>> seen;
  std::vector<PageKey> rows = PageNamedKeys();
  for (const PageControlKey& control : PageControlKeys()) rows.push_back(control.key);
  for (const PageKey& key : rows) {
    if (!key.Sent()) continue;
    // The held key is part of the pair, so ArrowLeft alone and ArrowLeft with Ctrl count as
    // different.
    EXPECT_TRUE(seen.insert({key.domKey, key.held}).second) << key.name;
  }
}

TEST(PageKeys, CodesAreTheModulesKeyCodes) {
  EXPECT_EQ(PageCodeOf(keys::Enter), 13);
  EXPECT_EQ(PageCodeOf(keys::Left), SpecialKeyBase + 75);
  EXPECT_EQ(PageCodeOf(keys::Function(12)), SpecialKeyBase + 134);
  // Scan code 0 is the lowest special code, 256 + 0.
  EXPECT_EQ(PageCodeOf(keys::CtrlBreak), SpecialKeyBase);
}

}  // namespace
}  // namespace numbra::web
