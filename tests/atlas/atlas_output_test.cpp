// Checks of the built atlas: every map in the 16 colours, every label point on its own country's
// pixels, every capital inside its country, every country of a region in its table, quiz blocks
// within a field's 20 entries.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <sstream>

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

TEST(BuiltAtlas, QuizBlocksHoldAtMost20EntriesMatchingTheTable) {
  for (const auto& e : manifest()) {
    std::vector<PlaceRow> rows = read_places_table(out_dir + "/" + e["places"].get<std::string>());
    std::ifstream in(out_dir + "/" + e["quiz"].get<std::string>());
    std::string line, block;
    int in_block = 0;
    std::vector<std::string> nations, capitals;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == '#') { in_block = 0; continue; }
      if (line.rfind("QUIZ DATA", 0) == 0 || line.rfind("QUIZDATA2", 0) == 0) {
        block = line.substr(0, 9);
        in_block = 0;
        continue;
      }
      ++in_block;
      EXPECT_LE(in_block, quiz_entries_per_field) << e["quiz"];
      (block == "QUIZ DATA" ? nations : capitals).push_back(line);
    }
    ASSERT_EQ(nations.size(), rows.size());
    ASSERT_EQ(capitals.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(nations[i], rows[i].name + "," + std::to_string(rows[i].label_x) + "," + std::to_string(rows[i].label_y));
      EXPECT_EQ(capitals[i], rows[i].capital + "," + std::to_string(rows[i].capital_x) + "," +
                                 std::to_string(rows[i].capital_y));
    }
  }
}

TEST(BuiltAtlas, NoStrayLinesAcrossAMap) {
  // Coasts and borders make short runs of black; a ring torn at the 180th meridian or at the
  // edge of a projection streaks across the map in one long run.
  for (const auto& e : manifest()) {
    IndexedImage pic = read_png_indexes(out_dir + "/" + e["picture"].get<std::string>());
    int longest_row = 0, longest_col = 0;
    for (int y = 0; y < pic.height; ++y)
      for (int x = 0, run = 0; x < pic.width; ++x) {
        run = pic.at(x, y) == border_colour ? run + 1 : 0;
        longest_row = std::max(longest_row, run);
      }
    for (int x = 0; x < pic.width; ++x)
      for (int y = 0, run = 0; y < pic.height; ++y) {
        run = pic.at(x, y) == border_colour ? run + 1 : 0;
        longest_col = std::max(longest_col, run);
      }
    EXPECT_LT(longest_row, pic.width / 4) << e["picture"];
    EXPECT_LT(longest_col, pic.height / 4) << e["picture"];
  }
}
