// quizlist.cpp: the map quiz's data and its dialog's geometry: the places of a data field,
// the questions drawn, the parts of the dialog, the list's scrolling, the title and result.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "base/arena.h"
#include "base/random.h"
#include "game/mapquiz.h"
#include "host/host.h"
#include "stack/field.h"

namespace {

bool starts_entry(char c) { return c >= 'A' && c <= 'z'; }

// Decimal digits at p (none: 0), moving p past them; a number too long for the card stops
// growing.
int read_digits(const char*& p) {
    int n = 0;
    for (; *p >= '0' && *p <= '9'; ++p)
        if (n < 100000) n = n * 10 + (*p - '0');
    return n;
}

}  // namespace

std::vector<QuizPlace> quiz_places(const char* text) {
    std::vector<QuizPlace> out;
    const char* p = text ? text : "";
    while (*p && int(out.size()) < kQuizEntries) {
        if (!starts_entry(*p)) {
            ++p;
            continue;
        }
        const char* comma = std::strchr(p, ',');
        if (!comma) break;   // a name without its place ends the data
        QuizPlace place;
        place.name.assign(p, size_t(std::min<ptrdiff_t>(comma - p, kQuizNameChars)));
        p = comma + 1;
        place.x = read_digits(p);
        if (*p == ',') ++p;
        place.y = read_digits(p);
        out.push_back(place);
    }
    return out;
}

int getList(const char* dataFld, std::vector<QuizPlace>& places) {
    places.clear();
    const int n = getFldnum(dataFld, kBkgdLayer);
    if (n == -99) {
        host_printf("mmaster: No bg fld %s\n", dataFld);
        return -99;
    }
    const int16_t h = get_field_data(dataFld, kBkgdLayer);   // the whole text, from its first byte
    places = quiz_places(hptr(h));
    ffarfree(h);
    return 0;
}

int getQtn(int numOptions, int* qtnsAsked) {
    if (numOptions <= 0) return -1;
    int slot = 0;
    while (slot < kQuizQuestions && qtnsAsked[slot] != -1) ++slot;
    if (slot == kQuizQuestions || slot >= numOptions) return -1;   // every one asked already
    for (;;) {
        const int e = roam_rand() % numOptions;
        if (std::find(qtnsAsked, qtnsAsked + slot, e) != qtnsAsked + slot) continue;
        qtnsAsked[slot] = e;
        return e;
    }
}

int getHitItem(int x, int y, int* choice) {
    if (x <= 0 || y <= 0 || x >= kDlgWidth || y > kDlgHeight - 1) return kHitOutside;
    if (y < 19) return kHitTitle;
    if (y >= 122 && y <= 202) {
        if (x <= 5 || x >= 115) return kHitNothing;
        if (x < 100) {
            *choice = (y - 121) / 16;
            return kHitList;
        }
        if (y < 137) return *choice = -1, kHitUp;
        if (y < 162) return *choice = -2, kHitPageUp;
        if (y < 188) return *choice = 2, kHitPageDown;
        return *choice = 1, kHitDown;
    }
    if (y >= 214 && y <= 229 && x >= 20 && x <= 97) return kHitQuit;
    return kHitNothing;
}

int scrllfn(int choice, int entries, int* offset) {
    if (choice > 0) {
        if (entries - *offset < kListRows + 1) return 0;
        ++*offset;
        return 1;
    }
    if (*offset <= 0) return 0;
    --*offset;
    return 1;
}

std::string quiz_title(const std::string& word) {
    std::string t = word;
    for (size_t i = 1; i < t.size(); ++i) t[i] = char(std::tolower(uint8_t(t[i])));
    if (t.size() < 10) {
        const std::string dots(size_t((12 - int(t.size())) / 2), '.');
        t = dots + t + dots;
    }
    return t;
}

std::string quiz_result_line(int correct, int questions) {
    char line[32];
    std::snprintf(line, sizeof line, "%d out of %d", correct, questions);
    return line;
}

std::string quiz_percent_line(int correct, int questions) {
    char line[32];
    std::snprintf(line, sizeof line, "  = %d%%", questions > 0 ? correct * 100 / questions : 0);
    return line;
}
