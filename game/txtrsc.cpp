// txtrsc.cpp: reading the sections of the menus' text resource files and their items.
#include "game/txtrsc.h"

#include <cstdio>
#include <cstring>

#include "host/host.h"
#include "stack/card.h"

const char* const kMenuFile = "ROAMWAYS.TXT";
const char* const kResourceMenuFile = "ROAMWAYS.TX2";
const char* const kResourceTextFile = "ROAMWAYS.TX3";
const char* const kTextWorkFile = "TextRsc1.tmp";

namespace {

constexpr int kCR = 13;
constexpr int kKeyChars = 40;   // a key longer than this matches nothing
constexpr char kBell = 7;

// Reads a section key: the bytes after the mark up to a carriage return or the end of the file.
// False when it is longer than any key the game asks for.
bool read_key(FILE* f, std::string& key) {
    key.clear();
    bool fits = true;
    for (int c; (c = std::fgetc(f)) != EOF && c != kCR;) {
        if (key.size() < size_t(kKeyChars)) key += char(c);
        else fits = false;
    }
    return fits;
}

// Copies bytes up to the next section mark or the end of the file; the carriage returns.
int copy_body(FILE* in, FILE* out) {
    int lines = 0;
    for (int c; (c = std::fgetc(in)) != EOF && c != kSectionMark;) {
        if (c == kCR) ++lines;
        std::fputc(c, out);
    }
    return lines;
}

// Opens a resource file; one that cannot be opened is said with the name of the reader `who`.
FILE* open_resource(const char* path, const char* who) {
    FILE* f = host_fopen(path, "rb");
    if (!f) host_printf("%c%s(): Error in opening file %s\n", kBell, who, path);
    return f;
}

}  // namespace

int getTxtRsc(const char* path, const char* key, const char* outPath) {
    FILE* in = open_resource(path, "getTxtRsc");
    if (!in) return 0;
    int lines = 0;
    std::string got;
    for (int c; (c = std::fgetc(in)) != EOF;) {
        if (c != kSectionMark) continue;
        if (!read_key(in, got) || got != key) continue;
        FILE* out = host_fopen(outPath, "wb");
        if (!out) break;
        lines = copy_body(in, out);
        if (std::fclose(out) != 0) lines = 0;
        break;
    }
    std::fclose(in);
    return lines;
}

int getStrings(const char* path, std::vector<std::string>& rsc, int skip, int n, int flag) {
    if (flag == 1) rsc.clear();
    FILE* f = open_resource(path, "getStrings");
    if (!f) return 0;
    size_t longest = 0;
    std::string line;
    int read = 0;
    for (int c; int(rsc.size()) < n && (c = std::fgetc(f)) != EOF;) {
        if (c != kCR) {
            if (c >= ' ' && c <= 'z' && line.size() < size_t(kMenuItemChars)) line += char(c);
            continue;
        }
        if (read++ >= skip) {
            longest = std::max(longest, line.size());
            rsc.push_back(line);
        }
        line.clear();
    }
    std::fclose(f);
    return int(longest) + 1;
}

int setupTxtRsc(std::vector<std::string>& rsc, const char* name, int* maxLen) {
    int lines = 0;
    if (std::strcmp(name, "RESOURCES") == 0) {
        char key[16];
        std::snprintf(key, sizeof key, "%ld", long(wrkcard.cardid));
        lines = getTxtRsc(kResourceMenuFile, key, kTextWorkFile);
    }
    if (lines == 0) lines = getTxtRsc(kMenuFile, name, kTextWorkFile);
    if (lines == 0) {
        host_remove(kTextWorkFile);
        return 0;
    }
    const int longest = getStrings(kTextWorkFile, rsc, 0, kMenuRows, 1);
    if (longest <= 0 || rsc.empty()) {
        host_remove(kTextWorkFile);
        return 0;
    }
    if (maxLen) *maxLen = longest;
    return lines;
}

bool is_separator(const std::string& item) { return !item.empty() && item[0] == '-'; }
