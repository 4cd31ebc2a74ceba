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

TEST(CurrencyFaults, EachCurrencyQuestionAgreesWithTheDataOrADecision) {
  facts::Facts f;
  auto country = [&](const char* code, const char* name, const char* cl, const char* cj) {
    facts::CountryFacts c;
    c.code = code;
    c.name = name;
    c.currencies = {cl};
    c.cj_currency = cj;
    f.countries[code] = c;
  };
  country("USA", "United States", "US Dollar", "US Dollar");
  country("CAN", "Canada", "Canadian Dollar", "Canadian Dollar");
  country("CMR", "Cameroon", "Central African CFA Franc", "CFA Franc BEAC");  // one unit, two names
  country("BGR", "Bulgaria", "Euro", "Bulgarian Lev");
  country("HRV", "Croatia", "Euro", "Croatian Kuna");
  country("CUB", "Cuba", "Cuban Peso", "Cuban Peso");
  f.decisions = {{"BGR", "currency", "keep", "the euro since 2026"}, {"CUB", "currency", "skip", "two currencies"}};
  struct Case {
    const char* line;
    std::vector<const char*> faults;  // a part of each message, in order
  };
  const Case cases[] = {
      {"Which money is used in the United States?;Euro;US Dollar;Mexican Peso;Yen;2", {}},
      {"Which money is used in Cameroon?;Central African CFA Franc;Euro;Naira;Rand;1", {}},
      {"Which money is used in Bulgaria?;Bulgarian Lev;Swiss Franc;Euro;Krone;3",
       {"wrong answer \"Bulgarian Lev\" is a currency of Bulgaria"}},
      {"Which money is used in Bulgaria?;Swiss Franc;Krone;Euro;Forint;3", {}},
      {"Which money is used in Croatia?;Euro;Forint;Dinar;Lek;1", {"decisions.tsv needs a currency entry"}},
      {"Which money is used in Canada?;Canadian Dollar;Mexican Peso;Euro;Yen;2",
       {"\"Mexican Peso\" is not a currency", "wrong answer \"Canadian Dollar\""}},
      {"Which money is used in Cuba?;Cuban Peso;Euro;Yen;Rand;1", {"skipped (decisions.tsv: two currencies)"}},
      {"Which money is used in Atlantis?;Cuban Peso;Euro;Yen;Rand;1", {"\"Atlantis\" is no country"}},
      {"Which money is used in Canada?;Canadian Dollar;Euro;1", {"four answers"}},
      {"What is the capital of Canada?;Ottawa;Oslo;Rome;Lima;1", {}},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> got = facts::currency_faults(f, c.line);
    ASSERT_EQ(got.size(), c.faults.size()) << c.line << (got.empty() ? "" : ": " + got[0]);
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NE(got[i].find(c.faults[i]), std::string::npos) << got[i];
  }
}

TEST(LanguageLines, NoWrongAnswerIsALanguageTheDataGivesUnderAnotherSpelling) {
  // country-json writes Fula "Ful" and Belarusian "Belorussian", and mixes names ("Czech and
  // Moravian"); the only wrong answers of the region are those three and French.
  facts::Facts f;
  atlas::Region r;
  r.key = "test";
  auto country = [&](const char* code, const char* name, std::vector<std::string> cl, std::vector<std::string> cj) {
    facts::CountryFacts c;
    c.code = code;
    c.name = name;
    c.languages = std::move(cl);
    c.cj_languages = std::move(cj);
    f.countries[code] = c;
    r.codes.push_back(code);
  };
  country("GMB", "Gambia", {"English"}, {"Ful", "Belorussian", "Czech and Moravian", "Arabic-French"});
  country("GIN", "Guinea", {"Fula"}, {});
  country("BLR", "Belarus", {"Belarusian"}, {});
  country("CZE", "Czech Republic", {"Czech"}, {});
  country("FRA", "France", {"French"}, {});
  f.atlas.regions.push_back(r);
  std::vector<std::string> errors;
  const std::vector<facts::Line> lines = facts::generate(f, "language", "test", 0, errors);
  ASSERT_EQ(lines.size(), 5u);
  const std::string& gambia = lines[0].text;
  ASSERT_EQ(gambia.rfind("Which of these is an official language of the Gambia?;", 0), 0u) << gambia;
  for (const char* spoken : {"Fula", "Belarusian", "Czech", "French"})
    EXPECT_EQ(gambia.find(spoken), std::string::npos) << spoken << " in " << gambia;
}

TEST(LanguageLines, NoWrongAnswerIsALanguageCloseToARightOne) {
  // Malay and Indonesian are one language under two standards; Tajik is Persian written in
  // Cyrillic: neither may be offered as wrong beside the other.
  facts::Facts f;
  atlas::Region r;
  r.key = "test";
  auto country = [&](const char* code, const char* name, std::vector<std::string> cl) {
    facts::CountryFacts c;
    c.code = code;
    c.name = name;
    c.languages = std::move(cl);
    f.countries[code] = c;
    r.codes.push_back(code);
  };
  country("SGP", "Singapore", {"English", "Malay"});
  country("IDN", "Indonesia", {"Indonesian"});
  country("IRN", "Iran", {"Persian"});
  country("TJK", "Tajikistan", {"Tajik"});
  country("FRA", "France", {"French"});
  country("DEU", "Germany", {"German"});
  country("ESP", "Spain", {"Spanish"});
  f.atlas.regions.push_back(r);
  std::vector<std::string> errors;
  const std::vector<facts::Line> lines = facts::generate(f, "language", "test", 0, errors);
  ASSERT_EQ(lines.size(), 7u);
  auto line_of = [&](const char* name) {
    for (const facts::Line& l : lines)
      if (l.text.find(name) != std::string::npos && l.text.find("official language of") != std::string::npos &&
          l.text.find(std::string("of ") + name + "?") != std::string::npos)
        return l.text;
    return std::string();
  };
  EXPECT_EQ(line_of("Singapore").find("Indonesian"), std::string::npos) << line_of("Singapore");
  EXPECT_EQ(line_of("Indonesia").find("Malay"), std::string::npos) << line_of("Indonesia");
  EXPECT_EQ(line_of("Iran").find("Tajik"), std::string::npos) << line_of("Iran");
  EXPECT_EQ(line_of("Tajikistan").find("Persian"), std::string::npos) << line_of("Tajikistan");
}

}  // namespace
