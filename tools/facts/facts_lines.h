// The kinds of question lines the generator writes from the fact tables.
#pragma once
#include <string>
#include <vector>

#include "tools/facts/facts_data.h"

namespace facts {

// One line of a game-file section with its source note (the comment written just before it).
struct Line {
  std::string note, text;
};

// Writes the lines of one kind for one region. `first` is the number of question lines that
// come before them in their section, so that the right answers of free-text questions go on
// round the four positions. Faults in the data (a disagreement without a decision, a place off
// its country) are added to `errors`.
//
// Kinds: capital, capital-of, currency, language, landlocked, city-in (free text); hidden (hidden words);
// map-countries, map-cities (map questions); memory (the memory game's
// flags) and flags (the picture question's flags), for any region.
std::vector<Line> generate(const Facts& f, const std::string& kind, const std::string& region, int first,
                           std::vector<std::string>& errors);

// What is wrong with a currency question ("Which money is used in X?") against the data, as
// messages; none for another line. Its right answer must be a currency countries-list gives for
// X, where country-json names another currency (not the same unit under another name) a
// decisions.tsv currency entry must keep it and say why, no decision may skip X's currency, and
// no wrong answer may be a currency either source gives for X.
std::vector<std::string> currency_faults(const Facts& f, const std::string& line);

// The nine letters offered for a hidden word: every letter of the word once (case kept) and
// distinct small letters that the word lacks in either case, in a mixed order fixed by the word.
std::string offered_letters(const std::string& word);

}  // namespace facts
