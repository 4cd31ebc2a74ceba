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
#include "engine/startup.h"
#include "engine/statedump.h"
#include "events/queue.h"
#include "fuzz/fuzz_support.h"
#include "host/host.h"
#include "stack/stacktab.h"

namespace {

constexpr int kDumpEvery = 25;                 // events between two looks at the program
constexpr long kArenaBound = 2048;             // bytes the arena may hold more at the end
constexpr long kResidentBound = 16L << 20;     // bytes the process may have grown
constexpr int kHomeCards = 4;                  // the bundled home stack's cards
constexpr int kVisitEvents = 250;              // events played from each other home card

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
    // The events in one slice for each card of the home stack, each slice played from that card
    // (the first card's number in `start`), so that every card is played from: the first slice
    // is the long one that the arena is judged by, the others are short visits.
    int runs = 0;
    bool arena_ok = true;
    long worst_arena = 0;
    for (int slice = 0; slice < kHomeCards; ++slice) {
        fuzz_put("start", std::to_string(slice));
        const size_t visits = std::min(all.size() / 8, size_t(kVisitEvents));
        const size_t from = slice == 0 ? 0 : all.size() - visits * size_t(kHomeCards - slice);
        const size_t to = all.size() - visits * size_t(kHomeCards - 1 - slice);
        const size_t slice_looks = looks.size();
        for (size_t next = from; next < to;) {
            const size_t looks_before = looks.size();
            std::string script = "dump " + dump + "\n";
            for (size_t i = next; i < to; ++i) {
                script += all[i];
                if ((i + 1 - next) % kDumpEvery == 0) script += "dump " + dump + "\n";
            }
            script += "dump " + dump + "\n";
            fuzz_open_host(script);
            host_set_dump_writer(dump_and_look);
            ctrl_break = 0;
            hkstart = 0;   // a new program reads `start` again
            const char* args[] = {"roamways", "!", nullptr};
            roamways_run(2, args);
            host_close();
            ++runs;
            // Each look after the first stands for kDumpEvery events played.
            const size_t seen = looks.size() - looks_before;
            const size_t played = seen > 1 ? (seen - 1) * kDumpEvery : 0;
            next += played > 0 ? played : kDumpEvery;   // a run that ends at once skips a step
        }
        // The arena fills and empties as handlers run; what must come back is its emptiest
        // state: the most it has free in the last fifth of the long slice against its start.
        if (slice != 0) continue;
        const size_t n = looks.size() - slice_looks;
        long best_late = 0;
        for (size_t i = looks.size() - n / 5 - 1; i < looks.size(); ++i)
            best_late = std::max(best_late, looks[i].arena_free);
        const long lost = looks[slice_looks].arena_free - best_late;
        worst_arena = std::max(worst_arena, lost);
        arena_ok = arena_ok && lost <= kArenaBound;
    }
    fuzz_restore("start");
    if (std::getenv("SOAK_TRACE"))
        for (const Look& l : looks) std::fprintf(stderr, "%u %ld %ld\n", l.card, l.arena_free, l.resident);
    std::set<uint32_t> cards;
    for (const Look& l : looks) cards.insert(l.card);
    const Look& first = looks.front();
    const Look& last = looks.back();
    std::printf("events %d (seed %u), runs %d, looks %zu, cards visited %zu\n", events, seed, runs,
                looks.size(), cards.size());
    std::printf("arena free: start %ld, end %ld bytes; at most %ld bytes less late in the long run\n",
                first.arena_free, last.arena_free, worst_arena);
    std::printf("resident: start %ld KiB, end %ld KiB\n", first.resident / 1024, last.resident / 1024);
    const bool resident_ok = last.resident <= first.resident + kResidentBound;
    if (!arena_ok) std::printf("soak: the arena holds %ld bytes more at the end\n", worst_arena);
    if (!resident_ok) std::printf("soak: the process grew by %ld KiB\n", (last.resident - first.resident) / 1024);
    return arena_ok && resident_ok ? 0 : 1;
}
