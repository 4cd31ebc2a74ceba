// The places tables of the maps: the full table (names in the game's languages, label points,
// capitals) and the quiz entries ready for the "QUIZ DATA" and "QUIZDATA2" fields.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "tools/atlas/isocodes.h"
#include "tools/atlas/mapper.h"

namespace atlas {

// The game's ten languages, English first, as gettext language codes.
inline constexpr const char* game_languages[] = {"en", "es", "de", "pt", "ar", "sw", "ja", "he", "haw", "fr"};

// Language code -> iso-codes catalogue of country names (missing catalogues stay empty).
using NameTables = std::map<std::string, std::map<std::string, std::string>>;
NameTables read_name_tables(const IsoCodes& iso, const std::string& locale_dir);

inline constexpr int quiz_entries_per_field = 20;

// The map quiz flashes a ring 32 pixels across round the place it asks and leaves a red dot on
// it; the player answers from a list of the field's names, with the map's labels hidden. Two
// places of one field less than this far apart lie inside the same ring, and the player cannot
// tell which of the two the marker means.
inline constexpr int quiz_min_distance = 16;

// A place of a quiz field: its name and its point on the card.
struct QuizEntry {
  std::string name;
  int x = 0, y = 0;
};

// The entries shared out into fields: each field takes, in order, the entries no closer than
// quiz_min_distance to any it holds, up to quiz_entries_per_field; the rest go on to the next.
// The first field is the one the map cards carry.
std::vector<std::vector<QuizEntry>> quiz_fields(const std::vector<QuizEntry>& entries);

void write_places_table(const std::string& path, const RenderedMap& m, const IsoCodes& iso, const NameTables& names);
void write_quiz_data(const std::string& path, const RenderedMap& m, const Region& region, const CardRect& rect);

// A row of a places table as read back.
struct PlaceRow {
  std::string code, name, capital;
  int label_x = 0, label_y = 0, capital_x = 0, capital_y = 0;
  int colour = 0;
  bool marker = false;
  std::map<std::string, std::string> names;  // by language code
};

// Reads a table written by write_places_table. Throws std::runtime_error naming file and line.
std::vector<PlaceRow> read_places_table(const std::string& path);

}  // namespace atlas
