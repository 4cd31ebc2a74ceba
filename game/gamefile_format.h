// gamefile_format.h: the game's question file gamefile.dat (runs of lines, each ending in a
// carriage return alone) and its index gamefile.idx (text): the section ids, their limits, the
// writer of both files and the index reader, shared by the game and the game-file tools.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

constexpr int kGameFileIndexSize = 40;    // index entries the game keeps
constexpr int kGameSectionMaxLines = 255; // saved games keep a tile's line number in a byte
constexpr int kGameSectionNameMax = 19;   // the index's name field, one word
constexpr int kGameLineBuf = 355;         // `aline`: the longest line is 354 characters
constexpr int kGameItemBuf = 145;         // `anitem`: the longest item is 144 characters
constexpr int kGameLineMax = kGameLineBuf - 1;
constexpr int kGameItemMax = kGameItemBuf - 1;
constexpr int kMemoryLineMax = 144;       // section 10
constexpr int kHiddenWordLineMax = 79;    // sections 30 to 38
constexpr int kRouteLineMax = 149;        // section 100
constexpr int kRouteItemMax = 19;         // a coordinate of the route
constexpr char kGameLineEnd = '\r';

constexpr int kMemorySection = 10;
constexpr int kLanguageSection = 20;
constexpr int kPictureSection = 40;
constexpr int kRouteSection = 100;

// The section of game type 0 to 9 on a level: (type + 1) x 10 + x, x by the type's rule.
int gamefile_section_id(int gameType, int level);
// Whether some (type, level) pair reads the section.
bool gamefile_section_known(int id);
int gamefile_line_limit(int id);
int gamefile_item_limit(int id);
// The free-text questions (games F, G and I) separate their items with semicolons.
bool gamefile_free_text(int id);
inline char gamefile_separator(int id) { return gamefile_free_text(id) ? ';' : ','; }

// A section as the files hold it: its lines in the game's 8-bit set, without line ends.
struct GameFileSection {
    int id = 0;
    std::string name;
    std::vector<std::string> lines;
};

// One entry of gamefile.idx.
struct GameFileEntry {
    int id = 0;
    std::string name;
    uint32_t offset = 0;
    int lines = 0;
};

// Writes the sections in the order given (the compiler sorts them by id) into the bytes of
// gamefile.dat and the text of gamefile.idx.
void gamefile_write(const std::vector<GameFileSection>& sections, std::string& dat,
                    std::string& idx);

// Reads gamefile.idx with formatted input: the count, then the entries. `declared` receives
// the count the file gives. Returns false with `error` when the text stops making sense; the
// entries read up to there are kept.
bool gamefile_read_index(FILE* f, std::vector<GameFileEntry>& entries, long& declared,
                         std::string& error);
