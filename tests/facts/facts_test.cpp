// The question generator's own rules: the nine letters of a hidden word, and spellings compared.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "tools/facts/facts_data.h"
#include "tools/facts/facts_lines.h"

namespace {

TEST(OfferedLetters, HoldEveryLetterOnceAndNineInAll) {
  for (const std::string word : {"Ottawa", "Nuuk", "Dhaka", "Inuit", "Denali", "Oslo", "Bern"}) {
    SCOPED_TRACE(word);
    std::string s = facts::offered_letters(word);
    ASSERT_EQ(s.size(), 9u);
    for (char c : word) {
      EXPECT_EQ(std::count(s.begin(), s.end(), c), 1) << c;  // case kept, no repeats
    }
    // A spare letter is never the word's letter in the other case ("o" beside "Ottawa" would be a
    // miss that looks like a find).
    std::string lower = facts::fold(word);
    for (char c : s) {
      if (word.find(c) != std::string::npos) continue;
      EXPECT_EQ(lower.find(char(std::tolower(c))), std::string::npos) << c;
    }
    EXPECT_EQ(s, facts::offered_letters(word));  // the same every run
  }
}

TEST(Fold, ComparesSpellingsWithoutAccentsCaseOrPunctuation) {
  struct Case { const char *a, *b; bool same; };
  const Case cases[] = {
      {"Chișinău", "Chisinau", true},  {"Bogotá", "Bogota", true}, {"Port-of-Spain", "Port of Spain", true},
      {"São Tomé", "Sao Tome", true},  {"Yaoundé", "YAOUNDE", true}, {"Washington D.C.", "Washington", false},
      {"Ulan Bator", "Ulaanbaatar", false},
  };
  for (const Case& c : cases) EXPECT_EQ(facts::fold(c.a) == facts::fold(c.b), c.same) << c.a << " / " << c.b;
}

}  // namespace
