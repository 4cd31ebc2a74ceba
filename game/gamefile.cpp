// gamefile.cpp: the readers of the game's question file and its index.
#include "game/gamefile.h"

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "host/host.h"

int gameTypes = 0;
FileIndexStruct indexFile[kGameFileIndexSize];

namespace {

constexpr const char* kIndexName = "gamefile.idx";
constexpr const char* kDataName = "gamefile.dat";

void missing_file(const char* name) {
    host_printf("Error: I could not find the file %s in this directory\n", name);
}

const FileIndexStruct* find_section(int gameType, int level) {
    const int id = GetGameTypeID(gameType, level);
    for (int i = 0; i < gameTypes; i++)
        if (indexFile[i].ID == id) return &indexFile[i];
    return nullptr;
}

// Item inum of a line whose items are separated by sep.
int item_of(int inum, const char* line, char* item, size_t size, char sep) {
    const char* p = line;
    for (int i = 1; i < inum; i++) {
        p = std::strchr(p, sep);
        if (p == nullptr) return -1;
        p++;
    }
    size_t n = std::strcspn(p, std::string(1, sep).c_str());
    if (size == 0) return 1;
    if (n >= size) {
        std::fprintf(stderr, "roamways: item %d of a game file line is longer than %zu characters; "
                             "it is cut\n", inum < 1 ? 1 : inum, size - 1);
        n = size - 1;
    }
    std::memcpy(item, p, n);
    item[n] = 0;
    return 1;
}

}  // namespace

int loadGameFileIndex() {
    if (gameTypes != 0) return 1;
    FILE* f = host_fopen(kIndexName, "r");
    if (f == nullptr) {
        missing_file(kIndexName);
        return 0;
    }
    std::vector<GameFileEntry> entries;
    long declared = 0;
    std::string error;
    if (!gamefile_read_index(f, entries, declared, error))
        std::fprintf(stderr, "roamways: %s: %s; %zu entries read\n", kIndexName, error.c_str(),
                     entries.size());
    std::fclose(f);
    if (entries.size() > size_t(kGameFileIndexSize)) {
        std::fprintf(stderr, "roamways: %s holds %zu entries; only the first %d are kept\n",
                     kIndexName, entries.size(), kGameFileIndexSize);
        entries.resize(kGameFileIndexSize);
    }
    for (size_t i = 0; i < entries.size(); i++)
        indexFile[i] = {entries[i].id, entries[i].offset, entries[i].lines};
    gameTypes = int(entries.size());
    return 1;
}

int GetGameTypeID(int gameType, int level) {
    if (gameTypes == 0) loadGameFileIndex();
    return gamefile_section_id(gameType, level);
}

int GetGameTypeLineCount(int gameType, int level) {
    const FileIndexStruct* e = find_section(gameType, level);
    return e ? e->lineCnt : 0;
}

uint32_t GetGameTypeStartPos(int gameType, int level) {
    const FileIndexStruct* e = find_section(gameType, level);
    return e ? e->startPos : 0;
}

int getline(int lnum, int gameType, int level, char* linebuf, size_t size) {
    const uint32_t start = GetGameTypeStartPos(gameType, level);
    FILE* f = host_fopen(kDataName, "rb");
    if (f == nullptr) {
        missing_file(kDataName);
        return 0;
    }
    int c = EOF;
    if (std::fseek(f, long(start), SEEK_SET) == 0) {
        c = std::fgetc(f);
        for (int skip = 1; skip < lnum && c != EOF; skip++) {
            while (c != EOF && c != kGameLineEnd) c = std::fgetc(f);
            if (c != EOF) c = std::fgetc(f);
        }
    }
    size_t n = 0;
    bool cut = false;
    const bool at_end = c == EOF;
    while (c != EOF && c != kGameLineEnd) {
        if (n + 1 < size)
            linebuf[n++] = char(c);
        else
            cut = true;
        c = std::fgetc(f);
    }
    if (size > 0) linebuf[n] = 0;
    std::fclose(f);
    if (cut)
        std::fprintf(stderr, "roamways: line %d of game section %d is longer than %zu characters; "
                             "it is cut\n", lnum < 1 ? 1 : lnum, GetGameTypeID(gameType, level),
                     size - 1);
    else if (c == EOF && !at_end)
        std::fprintf(stderr, "roamways: %s ends inside line %d of game section %d\n", kDataName,
                     lnum < 1 ? 1 : lnum, GetGameTypeID(gameType, level));
    return 1;
}

int getitem(int inum, const char* linebuf, char* itembuf, size_t size) {
    return item_of(inum, linebuf, itembuf, size, ',');
}

int getHitem(int inum, const char* linebuf, char* itembuf, size_t size) {
    return item_of(inum, linebuf, itembuf, size, ';');
}

int myfscanf(FILE* fp, int* dint) {
    int c;
    while ((c = std::fgetc(fp)) != EOF && (c < '0' || c > '9')) {
    }
    if (c == EOF) return 0;
    long long value = 0;
    while (c >= '0' && c <= '9') {
        if (value < INT_MAX) value = value * 10 + (c - '0');
        c = std::fgetc(fp);
    }
    if (c == EOF) return 0;
    *dint = value > INT_MAX ? INT_MAX : int(value);
    return 1;
}

int i_str2num(const char* str, int* num) {
    long long value = 0;
    for (const char* p = str; *p >= '0' && *p <= '9'; p++)
        if (value < INT_MAX) value = value * 10 + (*p - '0');
    *num = value > INT_MAX ? INT_MAX : int(value);
    return *num;
}
