// soak.cpp: roamways_soak [EVENTS] [SEED]: random clicks and keys (10000 by default, seed 1) over
// the bundled world played headless, checking that the program neither crashes nor grows: the
// arena's free memory (at its most late in the run) and the resident size at the end within a
// small bound of the start.
// A run that a click ends (a quit) is started again with the events that are left.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "base/arena.h"
#include "engine/statedump.h"
#include "fuzz/fuzz_support.h"
#include "host/host.h"

namespace {

constexpr int kDumpEvery = 25;                 // events between two looks at the program
constexpr long kArenaBound = 2048;             // bytes the arena may hold more at the end
constexpr long kResidentBound = 16L << 20;     // bytes the process may have grown

struct Look {
    long arena_free = 0;
    long resident = 0;
    uint32_t card = 0;
};

std::vector<Look> looks;

long resident_bytes() {
    std::ifstream in("/proc/self/statm");
    long pages = 0, rss = 0;
    in >> pages >> rss;
    return rss * 4096;
}

long arena_free() {
    long used = 0;
    for (int h = 0; h < kHandles; ++h)
        if (ptable[h]) used += long(flen(int16_t(h))) + 4;
    return long(kArenaSize) - used;
}

// The state dump, with a look at the program taken as it is written.
std::string dump_and_look() {
    std::string text = state_dump_text();
    Look l{arena_free(), resident_bytes(), 0};
    try {
        l.card = nlohmann::json::parse(text)["card"]["id"].get<uint32_t>();
    } catch (const std::exception&) {
    }
    looks.push_back(l);
    return text;
}

std::string random_event(std::mt19937& rng) {
    static const char* const keys[] = {"a", "z", "Enter", "Tab", "Backspace", "Left", "Right",
                                       "Up", "Down", "Space", "1", "Esc"};
    const unsigned r = rng() % 20;
    if (r < 2) return std::string("key ") + keys[rng() % std::size(keys)] + "\n";
    if (r == 2) return "wait " + std::to_string(rng() % 20) + "\n";
    return "click " + std::to_string(rng() % 512) + " " + std::to_string(rng() % 342) + "\n";
}

}  // namespace

int main(int argc, char** argv) {
    const int events = argc > 1 ? std::atoi(argv[1]) : 10000;
    const unsigned seed = argc > 2 ? unsigned(std::atoi(argv[2])) : 1u;
    std::mt19937 rng(seed);
    std::vector<std::string> all;
    for (int i = 0; i < events; ++i) all.push_back(random_event(rng));
    const std::string dump = fuzz_world() + "/soak-dump.json";
    size_t next = 0;
    int runs = 0;
    while (next < all.size()) {
        const size_t looks_before = looks.size();
        std::string script = "dump " + dump + "\n";
        for (size_t i = next; i < all.size(); ++i) {
            script += all[i];
            if ((i + 1) % kDumpEvery == 0) script += "dump " + dump + "\n";
        }
        script += "dump " + dump + "\n";
        fuzz_open_host(script);
        host_set_dump_writer(dump_and_look);
        extern int ctrl_break;
        ctrl_break = 0;
        const char* args[] = {"roamways", "!", nullptr};
        extern int roamways_run(int, const char* const*);
        roamways_run(2, args);
        host_close();
        ++runs;
        // Each look after the first stands for kDumpEvery events played.
        const size_t seen = looks.size() - looks_before;
        const size_t played = seen > 1 ? (seen - 1) * kDumpEvery : 0;
        next += played > 0 ? played : kDumpEvery;   // a run that ends at once skips a step
    }
    if (std::getenv("SOAK_TRACE"))
        for (const Look& l : looks) std::fprintf(stderr, "%u %ld %ld\n", l.card, l.arena_free, l.resident);
    std::set<uint32_t> cards;
    for (const Look& l : looks) cards.insert(l.card);
    const Look& first = looks.front();
    const Look& last = looks.back();
    std::printf("events %d (seed %u), runs %d, looks %zu, cards visited %zu\n", events, seed, runs,
                looks.size(), cards.size());
    std::printf("arena free: start %ld, end %ld bytes\n", first.arena_free, last.arena_free);
    std::printf("resident: start %ld KiB, end %ld KiB\n", first.resident / 1024, last.resident / 1024);
    // The arena fills and empties as handlers run; what must come back is its emptiest state:
    // the most it has free in the last fifth of the run against the start.
    long best_late = 0;
    for (size_t i = looks.size() - looks.size() / 5 - 1; i < looks.size(); ++i)
        best_late = std::max(best_late, looks[i].arena_free);
    std::printf("arena free at its most in the last fifth: %ld bytes\n", best_late);
    const bool arena_ok = best_late >= first.arena_free - kArenaBound;
    const bool resident_ok = last.resident <= first.resident + kResidentBound;
    if (!arena_ok) std::printf("soak: the arena holds %ld bytes more at the end\n", first.arena_free - best_late);
    if (!resident_ok) std::printf("soak: the process grew by %ld KiB\n", (last.resident - first.resident) / 1024);
    return arena_ok && resident_ok ? 0 : 1;
}
