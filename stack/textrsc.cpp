// textrsc.cpp: the text resources of the current stack. Nothing fetches a text from F.txt; the
// index is kept for the current stack.
#include "stack/textrsc.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "host/host.h"
#include "stack/textline.h"

textkk1* textidx = nullptr;
unsigned Ntext = 0;
FILE* textfile = nullptr;

int texttaballoc() {
    if (!textidx) textidx = static_cast<textkk1*>(host_farmalloc(sizeof(textkk1) * kMaxTexts));
    return textidx ? 1 : 0;
}

void InitText(const char* path) {
    if (textfile) std::fclose(textfile);
    textfile = path ? host_fopen(path, "rb") : nullptr;
}

void rdtextidx(const char* path) {
    FILE* f = host_fopen(path, "r");
    if (!f) return;
    if (!textidx && !texttaballoc()) {
        std::fclose(f);
        return;
    }
    std::string line;
    long count = read_line(f, line) ? std::strtol(line.c_str(), nullptr, 10) : 0;
    if (count < 0) count = 0;
    if (count > kMaxTexts) {
        host_printf("%s: %ld text resources, only %d kept\n", path, count, kMaxTexts);
        host_delay_ms(4000);
        count = kMaxTexts;
    }
    Ntext = 0;
    for (long i = 0; i < count; ++i) {
        std::string loc, name;
        if (!read_line(f, loc) || !read_line(f, name)) {
            host_printf("%s: cut short after %ld of %ld entries\n", path, i, count);
            break;
        }
        textkk1& e = textidx[Ntext];
        e.loc = uint32_t(std::strtoul(loc.c_str(), nullptr, 10));
        if (name.size() >= size_t(kTextNameSize)) {
            host_printf("%s: name \"%s\" longer than %d characters, cut\n", path, name.c_str(),
                        kTextNameSize - 1);
            name.resize(kTextNameSize - 1);
        }
        for (char& c : name)
            if (c >= 'a' && c <= 'z') c = char(c - 32);
        std::memcpy(e.name, name.c_str(), name.size() + 1);
        ++Ntext;
    }
    std::fclose(f);
}
