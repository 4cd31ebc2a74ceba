// quiz_data.cpp: fuzz target: the text of a map card's quiz data field, read as the map quiz
// reads it, and its places put through the dialog's parts and the list's scrolling.
#include <string>
#include <vector>

#include "game/mapquiz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);   // ends at a 0 byte
    const std::vector<QuizPlace> places = quiz_places(text.c_str());
    if (places.size() > size_t(kQuizEntries)) __builtin_trap();
    int offset = 0;
    for (const QuizPlace& p : places) {
        int choice = 0;
        if (getHitItem(p.x, p.y, &choice) == kHitList && (choice < 0 || choice > kListRows)) __builtin_trap();
        scrllfn(p.x % 3 - 1, int(places.size()), &offset);
        if (offset < 0 || (offset > 0 && offset > int(places.size()) - kListRows)) __builtin_trap();
        (void)quiz_title(p.name);
    }
    return 0;
}
