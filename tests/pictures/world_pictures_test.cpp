// world_pictures_test.cpp: the built game pictures have the sizes and places the game draws them
// at, and every transparent one a width of whole 16-pixel words.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "tools/piclib/piclib_build.h"

namespace {

struct Listed { int planes, x, y, width, height, transparent; };

// The pictures of a built library ("sbmp" or "clricons") by id.
std::map<int, Listed> built_library(const std::string& name = "sbmp") {
    std::string listing, error;
    const std::string w = ROAMWAYS_WORLD_DIR;
    EXPECT_TRUE(list_picture_library(w + "/" + name + ".idx", w + "/" + name, listing, error)) << error;
    std::map<int, Listed> out;
    std::istringstream in(listing);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream f(line);
        int id;
        long offset;
        std::string kind;
        Listed l{};
        f >> id >> offset >> kind >> l.planes >> l.x >> l.y >> l.width >> l.height >> l.transparent;
        out[id] = l;
    }
    return out;
}

struct Want { int id, width, height, x, y; bool transparent; };

// The game's own numbers: where each picture is drawn and how much of the card it may cover.
const Want kWanted[] = {
    {8000, 449, 275, 31, 31, false},    // the opening, inside the frame the reveal shows
    {8001, 512, 342, 0, 0, false},      // the title screen, the whole card
    {1010, 80, 88, 106, 254, true},     // Tin-Tok after a won tile, to the card's last row
    {1011, 80, 88, 106, 254, true},     // after a lost tile
    {1012, 80, 88, 106, 254, true},     // the rest of the time
    {3001, 178, 169, 0, 0, false},      // the panel, clear of the info line below it
    {3002, 16, 15, 0, 0, true},         // the traveller, placed by the route section
    {2000, 54, 54, 0, 0, false},        // a tile: the board's squares are 54 apart
    {2008, 54, 54, 0, 0, false},
    {2014, 54, 54, 0, 0, false},
    {2015, 54, 54, 0, 0, false},
    {2030, 54, 54, 0, 0, false},
    {2037, 54, 54, 0, 0, false},
    {2021, 324, 50, 181, 288, false},   // a banner, under the board to its right edge
    {2029, 324, 50, 181, 288, false},
    {1003, 74, 57, 307, 114, false},    // inside the prompt's white panel, which ends at row 171
    {2038, 28, 50, 182, 125, false},    // letter tiles are 36 apart
    {2039, 28, 50, 182, 125, false},
    {9150, 304, 128, 121, 100, false},  // its buttons are the boxes where clicks are taken
    {9000, 120, 239, 3, 79, false},     // the map quiz's dialog, dragged by its title bar
    {9001, 13, 16, 0, 0, false},        // the list's thumb
    {9002, 14, 80, 0, 0, false},        // the list's scroll bar
    {7000, 54, 44, 0, 0, false},        // animation frames, inside the dialog's picture area
    {7006, 54, 44, 0, 0, false},
    {7100, 54, 44, 0, 0, false},
    {7108, 54, 44, 0, 0, false},
    {9100, 232, 294, 6, 25, false},     // the resource window: clicks past x 231 or y 293 miss it
    {2190, 70, 264, 109, 68, false},    // a language page's drawings, left of the two columns of words
    {2197, 70, 264, 308, 68, false},
};

TEST(WorldPictures, EachHasTheSizeAndPlaceTheGameDrawsItAt) {
    const std::map<int, Listed> lib = built_library();
    for (const Want& w : kWanted) {
        SCOPED_TRACE(w.id);
        auto it = lib.find(w.id);
        ASSERT_NE(it, lib.end()) << "missing from sbmp";
        EXPECT_EQ(it->second.width, w.width);
        EXPECT_EQ(it->second.height, w.height);
        EXPECT_EQ(it->second.x, w.x);
        EXPECT_EQ(it->second.y, w.y);
        EXPECT_EQ(it->second.transparent != 0, w.transparent);
    }
}

TEST(WorldPictures, TheGameIconsAreColourIconsOfThirtyTwoSquare) {
    // Only 32 x 32 colour icons are cached and drawn centred on their point.
    const std::map<int, Listed> icons = built_library("clricons");
    for (int id : {22924, 2941, 23487, 2454}) {
        auto it = icons.find(id);
        ASSERT_NE(it, icons.end()) << id << " is missing from clricons";
        EXPECT_EQ(it->second.width, 32) << id;
        EXPECT_EQ(it->second.height, 32) << id;
    }
}

TEST(WorldPictures, TransparentOnesAreWholeWordsWide) {
    // Drawn with transparency, a row's padding past the width would show as black pixels.
    for (const auto& [id, l] : built_library()) {
        if (!l.transparent) continue;
        EXPECT_EQ(l.width % 16, 0) << id << " is " << l.width << " wide";
    }
}

}  // namespace
