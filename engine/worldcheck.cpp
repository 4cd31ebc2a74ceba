// worldcheck.cpp: the start-up's check of the world: a missing or empty stack table, a stack 0
// whose stack file or card index cannot be read, or a first card that cannot be found, stop
// the game with one line naming the directory and the file.
#include "engine/worldcheck.h"

#include <cstdio>
#include <cstdint>

#include "host/host.h"
#include "stack/card.h"
#include "stack/stacktab.h"

namespace {

constexpr long kStackBlockBytes = 52;   // the stack block a stack file begins with

std::string cannot(const std::string& why) {
    return "roamways: cannot play the world in " + host_data_dir() + ": " + why + "\n";
}

std::string path(const std::string& name) { return host_data_path(name.c_str()); }

long file_size(const std::string& name) {
    if (!host_file_exists(name.c_str())) return -1;
    FILE* f = host_fopen(name.c_str(), "rb");
    if (!f) return -1;
    std::fseek(f, 0, SEEK_END);
    long n = std::ftell(f);
    std::fclose(f);
    return n;
}

}  // namespace

std::string world_unplayable() {
    if (!host_file_exists("stacktab"))
        return cannot(path("stacktab") + " is missing (--data names the folder of a world)");
    if (stacktabin() == 0 || stacktab[0].filename[0] == 0)
        return cannot(path("stacktab") + " names no stack: it is empty or damaged");
    std::string f = stacktab[0].filename;
    long stk = file_size(f + ".stk");
    if (stk < 0) return cannot(path(f + ".stk") + ", stack 0 of the stack table, cannot be opened");
    if (stk < kStackBlockBytes) return cannot(path(f + ".stk") + " is too short for a stack");
    long cdx = file_size(f + ".cdx");
    if (cdx < 0) return cannot(path(f + ".cdx") + ", the card index of stack 0, cannot be opened");
    if (cdx < 2 + 4 + 12) return cannot(path(f + ".cdx") + " lists no card");
    return {};
}

std::string first_card_unreadable() {
    if (wrkcard.available == 1 && get_cardnum(wrkcard.cardid) != -99) return {};
    std::string f = stacktab[0].filename;
    return cannot("the first card of " + path(f + ".stk") + " cannot be read (it or " +
                  path(f + ".cdx") + " is damaged)");
}
