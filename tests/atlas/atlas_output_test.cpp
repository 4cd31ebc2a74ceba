// Checks of the built atlas: every map in the 16 colours, every label point on its own country's
// pixels, every capital inside its country, every country of a region in its table, quiz blocks
// within a field's 20 entries and no two of a field inside one marker's ring.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "tools/atlas/mapper.h"
#include "tools/atlas/places.h"
#include "tools/atlas/pngio.h"
#include "tools/atlas/sources.h"

using namespace atlas;

namespace {

const std::string out_dir = ATLAS_OUT_DIR;

nlohmann::json manifest() {
  std::ifstream in(out_dir + "/atlas.json");
  return nlohmann::json::parse(in);
}

}  // namespace

TEST(BuiltAtlas, NineRegionsInBothRectangles) {
  nlohmann::json m = manifest();
  std::set<std::string> regions;
  for (const auto& e : m) regions.insert(e["region"].get<std::string>());
  EXPECT_EQ(regions.size(), 9u);
  EXPECT_EQ(m.size(), 18u);
}

TEST(BuiltAtlas, LabelPointsAndCapitalsLieOnTheirOwnCountry) {
  Sources src = read_sources(ATLAS_SOURCES_DIR "/countries.tsv", ATLAS_SOURCES_DIR "/regions.json");
  for (const auto& e : manifest()) {
    std::string what = e["picture"].get<std::string>();
    SCOPED_TRACE(what);
    IndexedImage pic = read_png_indexes(out_dir + "/" + what);  // throws on any colour outside the 16
    IndexedImage owners = read_png_indexes(out_dir + "/" + e["owners"].get<std::string>());
    std::vector<PlaceRow> rows = read_places_table(out_dir + "/" + e["places"].get<std::string>());
    int lux = e["rect"][0], luy = e["rect"][1], rlx = e["rect"][2], rly = e["rect"][3];
    ASSERT_EQ(pic.width, rlx - lux + 1);
    ASSERT_EQ(pic.height, rly - luy + 1);
    for (size_t i = 0; i < rows.size(); ++i) {
      const PlaceRow& r = rows[i];
      SCOPED_TRACE(r.name);
      ASSERT_GE(r.label_x, lux); ASSERT_LE(r.label_x, rlx);
      ASSERT_GE(r.label_y, luy); ASSERT_LE(r.label_y, rly);
      ASSERT_GE(r.capital_x, lux); ASSERT_LE(r.capital_x, rlx);
      ASSERT_GE(r.capital_y, luy); ASSERT_LE(r.capital_y, rly);
      EXPECT_EQ(owners.at(r.label_x - lux, r.label_y - luy), i + 1);
      EXPECT_EQ(pic.at(r.label_x - lux, r.label_y - luy), r.colour);
      EXPECT_EQ(owners.at(r.capital_x - lux, r.capital_y - luy), i + 1);
    }
    // A region map lists every one of its countries; the world map what it can show.
    for (const Region& g : src.regions) {
      if (g.key != e["region"].get<std::string>() || g.min_pixels > 0) continue;
      std::set<std::string> listed;
      for (const PlaceRow& r : rows) listed.insert(r.code);
      for (const std::string& c : g.codes) EXPECT_TRUE(listed.count(c)) << c << " missing";
    }
  }
}

TEST(BuiltAtlas, MapsUseSeaBordersAndCountryColoursOnly) {
  std::set<int> allowed = {sea_colour, other_land_colour, border_colour};
  for (int c : member_colours) allowed.insert(c);
  for (const auto& e : manifest()) {
    IndexedImage pic = read_png_indexes(out_dir + "/" + e["picture"].get<std::string>());
    std::set<int> used(pic.pixels.begin(), pic.pixels.end());
    for (int c : used) EXPECT_TRUE(allowed.count(c)) << e["picture"] << " uses colour " << c;
    EXPECT_TRUE(used.count(sea_colour));
  }
}

// Entries "name,x,y" of one field as read from a quiz file or a stack source.
static QuizEntry parse_entry(const std::string& line) {
  size_t b = line.rfind(','), a = line.rfind(',', b - 1);
  return {line.substr(0, a), std::stoi(line.substr(a + 1, b - a - 1)), std::stoi(line.substr(b + 1))};
}

// No two places of a field inside one marker's ring.
static void expect_apart(const std::vector<QuizEntry>& field, const std::string& where) {
  for (size_t i = 0; i < field.size(); ++i)
    for (size_t j = i + 1; j < field.size(); ++j) {
      const int dx = field[i].x - field[j].x, dy = field[i].y - field[j].y;
      EXPECT_GE(dx * dx + dy * dy, quiz_min_distance * quiz_min_distance)
          << where << ": " << field[i].name << " and " << field[j].name;
    }
}

TEST(BuiltAtlas, QuizBlocksHoldEveryPlaceOfTheTableAtMost20AFieldAndApart) {
  for (const auto& e : manifest()) {
    const std::string where = e["quiz"].get<std::string>();
    std::vector<PlaceRow> rows = read_places_table(out_dir + "/" + e["places"].get<std::string>());
    std::ifstream in(out_dir + "/" + where);
    std::string line;
    std::vector<std::vector<QuizEntry>>* fields = nullptr;
    std::vector<std::vector<QuizEntry>> nations, capitals;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == '#') continue;
      if (line.rfind("QUIZ DATA", 0) == 0 || line.rfind("QUIZDATA2", 0) == 0) {
        fields = line.rfind("QUIZ DATA", 0) == 0 ? &nations : &capitals;
        fields->emplace_back();
        continue;
      }
      ASSERT_NE(fields, nullptr) << where;
      fields->back().push_back(parse_entry(line));
    }
    std::multiset<std::string> want_nations, want_capitals, got_nations, got_capitals;
    for (const PlaceRow& r : rows) {
      want_nations.insert(r.name + "," + std::to_string(r.label_x) + "," + std::to_string(r.label_y));
      want_capitals.insert(r.capital + "," + std::to_string(r.capital_x) + "," + std::to_string(r.capital_y));
    }
    for (auto [list, got] : {std::pair{&nations, &got_nations}, std::pair{&capitals, &got_capitals}})
      for (const auto& field : *list) {
        EXPECT_LE(int(field.size()), quiz_entries_per_field) << where;
        expect_apart(field, where);
        for (const QuizEntry& q : field) got->insert(q.name + "," + std::to_string(q.x) + "," + std::to_string(q.y));
      }
    EXPECT_EQ(got_nations, want_nations) << where;
    EXPECT_EQ(got_capitals, want_capitals) << where;
  }
}

TEST(QuizFields, ACloseOrSurplusPlaceGoesOnToTheNextField) {
  // B lies 15 pixels from A (inside its ring), C exactly 16 (outside): B waits for field 2.
  std::vector<std::vector<QuizEntry>> f = quiz_fields({{"A", 100, 100}, {"B", 109, 112}, {"C", 116, 100}});
  ASSERT_EQ(f.size(), 2u);
  ASSERT_EQ(f[0].size(), 2u);
  EXPECT_EQ(f[0][0].name, "A");
  EXPECT_EQ(f[0][1].name, "C");
  ASSERT_EQ(f[1].size(), 1u);
  EXPECT_EQ(f[1][0].name, "B");
  // 25 places far apart: 20 in the first field, in their order, 5 in the second.
  std::vector<QuizEntry> many;
  for (int i = 0; i < 25; ++i) many.push_back({"P" + std::to_string(i), 20 * i, 0});
  f = quiz_fields(many);
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(f[0].size(), 20u);
  EXPECT_EQ(f[0][19].name, "P19");
  EXPECT_EQ(f[1].size(), 5u);
}

TEST(MapCards, QuizFieldsOfTheGameStackHoldPlacesApart) {
  // maps.src is written by make_maps.py from the atlas's places tables and the facts' decisions;
  // a copy written by hand, or before a rule changed, could keep places the quiz cannot tell apart.
  std::ifstream in(MAPS_SOURCE);
  ASSERT_TRUE(in) << MAPS_SOURCE;
  std::string line, card;
  std::vector<QuizEntry> field;
  int fields = 0;
  bool quiz = false;
  while (std::getline(in, line)) {
    if (line.rfind("card ", 0) == 0) card = line;
    if (line.rfind("  bgtext ", 0) == 0) {
      field.clear();
      quiz = true;
      continue;
    }
    if (!quiz || (line.rfind("  | ", 0) != 0 && line.rfind("  : ", 0) != 0)) {
      quiz = false;
      continue;
    }
    const std::string text = line.substr(4);
    if (text.find(',') == std::string::npos) {   // the region's name
      quiz = false;
      continue;
    }
    field.push_back(parse_entry(text));
    if (line[2] == ':') {
      ++fields;
      EXPECT_GE(field.size(), 4u) << card;
      EXPECT_LE(int(field.size()), quiz_entries_per_field) << card;
      expect_apart(field, card);
      quiz = false;
    }
  }
  EXPECT_EQ(fields, 18);   // nations and capitals of nine map cards
}
