/*
 * Tests lookUp() on a small table made for the purpose, then the embedded language tables
 * themselves. English is the yardstick: its keys are collected first, and the other tables are
 * searched for the same ones.
 */
#include "lang/Languages.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <stdexcept>

namespace tarrow {
namespace {

std::set<std::string> englishKeys() {
  std::set<std::string> keys;
  // Skips the three bytes of the byte-order mark, which would hide a key on the first line.
  std::istringstream lines{std::string(language(1).table.substr(3))};
  for (std::string line; std::getline(lines, line);) {
    // The "=" stays in the key, so that it can go to lookUp() as it is: "IDS_TR_PLAY=play" gives
    // "IDS_TR_PLAY=".
    if (line.starts_with("IDS_TR_")) keys.insert(line.substr(0, line.find('=') + 1));
  }
  return keys;
}

TEST(LookUp, FollowsTheTableFormat) {
  // N_10 stands before N_1 to catch a match on part of a key, and the last line has a second "="
  // and no newline.
  constexpr std::string_view kTable =
      "\xEF\xBB\xBF"
      "FIRST=after the mark\n"
      "//HIDDEN=comment\n"
      "\n"
      "N_10=ten\n"
      "N_1= one \n"
      "N_1=again\n"
      "CUT=kept|NOTE=dropped\n"
      "BLANK=\n"
      "BLANK=later\n"
      "LAST=a=b";
  // The first match wins even when its value is empty, so BLANK= does not give "later". HIDDEN=
  // and NOTE= do not begin a line and are not found.
  const std::pair<const char*, const char*> cases[] = {{"FIRST=", "after the mark"},
                                                       {"HIDDEN=", ""},
                                                       {"N_1=", " one "},
                                                       {"CUT=", "kept"},
                                                       {"NOTE=", ""},
                                                       {"BLANK=", ""},
                                                       {"LAST=", "a=b"},
                                                       {"ABSENT=", ""}};
  for (const auto& [key, value] : cases) EXPECT_EQ(lookUp(kTable, key), value) << key;
}

TEST(Languages, AreNumberedFromOne) {
  EXPECT_EQ(lookUp(language(1).table, "IDS_TR_PLAY="), "play");
  EXPECT_EQ(lookUp(language(1).table, "IDS_TR_LEVEL_11="), "level 11 ");
  EXPECT_EQ(lookUp(language(2).table, "IDS_TR_YES="), "Sim");
  // Pins the last row, so that a row added or dropped before it shows up.
  EXPECT_EQ(language(kLanguageCount).flagLabel, "un");
  EXPECT_THROW(language(0), std::out_of_range);
  EXPECT_THROW(language(kLanguageCount + 1), std::out_of_range);
}

TEST(Languages, EveryTableIsItsOwnAndHoldsEveryKey) {
  const std::set<std::string> keys = englishKeys();
  // Stops the test here if keys were lost, since the loop below would then pass while checking too
  // little.
  ASSERT_EQ(keys.size(), 93u);
  std::set<std::string> titles;
  for (int number = 1; number <= kLanguageCount; ++number) {
    const Language& tongue = language(number);
    SCOPED_TRACE(tongue.name);
    EXPECT_TRUE(tongue.table.starts_with("\xEF\xBB\xBF"));
    // lookUp() would leave a carriage return in the value and would cut the value at a bar.
    EXPECT_EQ(tongue.table.find_first_of("\r|"), std::string_view::npos);
    // insert() reports false for a title already seen, which catches two numbers that share a
    // table.
    EXPECT_TRUE(titles.insert(lookUp(tongue.table, "IDS_TR_Title=")).second);
    for (const std::string& key : keys) {
      // The one gap, in a key that the game never asks.
      if (tongue.flagLabel == "sk" && key == "IDS_TR_STAGE_11=") continue;
      EXPECT_NE(lookUp(tongue.table, key), "") << key;
    }
  }
}

}  // namespace
}  // namespace tarrow
