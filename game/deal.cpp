// deal.cpp: dealing a level's board: the tiles of each game in the order of the letters, a
// question line for each that no other tile of its game shares, then the shuffle.
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "base/random.h"
#include "events/queue.h"
#include "game/board.h"
#include "game/gamefile.h"
#include "game/state.h"

namespace {

constexpr int kMaxSections = 128;   // section ids reach 100

// The section of every tile this deal found too short, so that each is named once.
bool short_reported[kMaxSections + 1];

bool line_taken(int line, int first, int upto) {
    for (int j = first; j < upto; ++j)
        if (gnum[j] == line) return true;
    return false;
}

// Lines 1 to L of which the tiles first to upto - 1 have taken all.
bool all_taken(int lines, int first, int upto) {
    for (int line = 1; line <= lines; ++line)
        if (!line_taken(line, first, upto)) return false;
    return true;
}

void report_short(int gameType, int level, int lines) {
    const int id = GetGameTypeID(gameType, level);
    if (id < 0 || id > kMaxSections || short_reported[id]) return;
    short_reported[id] = true;
    std::fprintf(stderr, "roamways: section %d of the game file has %d lines, too few for the "
                 "deal: its tiles share lines\n", id, lines);
}

void swap_tiles(int i, int j) {
    std::swap(gtype[i], gtype[j]);
    std::swap(gnum[i], gnum[j]);
    std::swap(glevel[i], glevel[j]);
}

}  // namespace

void setGame(int gameType, int numPerGame, int* startCount, int level) {
    const int first = *startCount;
    int i = first;
    for (; i < first + numPerGame && i < kTiles; ++i) {
        gtype[i] = gameType;
        const int tileLevel =
            level == kWorldTour ? roam_rand() % kTourTileLevels + kTourTileLevelLow : level;
        glevel[i] = char(tileLevel);
        if (gameType == kChanceTile) {
            gnum[i] = i;
            continue;
        }
        const int lines = GetGameTypeLineCount(gameType, tileLevel);
        if (lines <= 0) {
            // No lines at all: the tile reads the section's first place, as a missing one does.
            report_short(gameType, tileLevel, 0);
            gnum[i] = 1;
        } else if (all_taken(lines, first, i)) {
            report_short(gameType, tileLevel, lines);
            gnum[i] = roam_rand() % lines + 1;
        } else {
            do gnum[i] = roam_rand() % lines + 1;
            while (line_taken(gnum[i], first, i));
        }
    }
    *startCount = i;
}

void setUpGame(const char* GameStr, const char* NumStr, int level) {
    loadGameFileIndex();
    for (bool& r : short_reported) r = false;
    int position = 0;
    char count[kGameItemBuf];
    for (int c = 1; GameStr[c - 1] != 0; ++c) {
        count[0] = 0;
        if (getitem(c, NumStr, count) == -1) break;
        const int k = std::atoi(count);
        if (k > 0) setGame(GameStr[c - 1] - 'A', k, &position, level);
    }
    if (debugMode) return;
    for (int i = 0; i < kTiles; ++i) swap_tiles(i, roam_rand() % kTiles);
}
