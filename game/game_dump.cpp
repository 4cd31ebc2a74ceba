// game_dump.cpp: the game's part of the state dump, every name of the game's state as the
// game calls it; texts keep their bytes, 128 to 255 written as the characters of those codes.
#include "game/game_dump.h"

#include <cstring>
#include <string>

#include "stack/hittest.h"
#include "game/gamefile.h"
#include "game/questions.h"
#include "game/language.h"
#include "game/state.h"
#include "stack/field.h"

namespace {

std::string bytes_text(const char* s, size_t capacity) {
    std::string out;
    for (size_t i = 0; i < capacity && s[i]; ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            out += char(c);
        } else {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

template <typename T, size_t N>
nlohmann::json numbers(const T (&table)[N]) {
    nlohmann::json a = nlohmann::json::array();
    for (const T& v : table) a.push_back(static_cast<long long>(v));
    return a;
}

}  // namespace

void game_dump_state(nlohmann::json& dump) {
    nlohmann::json index = nlohmann::json::array();
    for (int i = 0; i < gameTypes && i < kGameFileIndexSize; ++i)
        index.push_back({{"ID", indexFile[i].ID},
                         {"startPos", indexFile[i].startPos},
                         {"lineCnt", indexFile[i].lineCnt}});
    // The hidden word keeps its tiles in anitem's first bytes, 0 (a letter's place) among them:
    // as a text they would end there.
    nlohmann::json tiles = nlohmann::json::array();
    for (int p = 0; p < kLetterTiles; ++p) tiles.push_back(static_cast<signed char>(anitem[p]));
    dump["game"] = {
        {"dlevel", dlevel},
        {"dScore", dScore},
        {"dDoors", dDoors},
        {"xDoors", xDoors},
        {"gameon", gameon},
        {"gtype", numbers(gtype)},
        {"gnum", numbers(gnum)},
        {"glevel", numbers(glevel)},
        {"endtime", endtime},
        {"helpOn", helpOn},
        {"soundOn", soundOn},
        {"gameTypes", gameTypes},
        {"indexFile", index},
        {"playersName", bytes_text(playersName, sizeof playersName)},
        {"aline", bytes_text(aline, sizeof aline)},
        {"anitem", bytes_text(anitem, sizeof anitem)},
        {"letterTiles", tiles},
        {"quoteFld", bytes_text(quoteFld, sizeof quoteFld)},
        {"scrambleString", bytes_text(scrambleString, sizeof scrambleString)},
        {"game_icons", numbers(game_icons)},
        {"it3", it3},
        {"it4", it4},
        {"it5", it5},
        {"markerState", markerState},
        {"markerPosX", markerPosX},
        {"markerPosY", markerPosY},
        {"queList", numbers(queList)},
        {"queIdx", queIdx},
        {"currentTinTok", currentTinTok},
        {"activeLangID", activeLangID},
        {"currentLangPage", currentLangPage},
        {"gFreeze", gFreeze},
        {"targetnum", targetnum},
    };
}
