// bench_cards.cpp: whole cards painted and shown a second, going round every card of every stack
// of the bundled world (pictures, buttons with icons and names, field texts), against a memcpy
// of the four card planes measured in turns with it in the same run.
#include <cstring>
#include <utility>
#include <vector>

#include "bench/support/table.h"
#include "display/effects.h"
#include "display/video.h"
#include "engine/wiring.h"
#include "host/host.h"
#include "stack/card.h"
#include "stack/paint.h"
#include "stack/picture.h"
#include "stack/stacktab.h"
#include "tests/support/player_start.h"

namespace {

bool open_world(const char* dir) {
    connect_layers();
    HostOptions options;
    options.headless = true;
    options.data_dir = dir;
    return host_open(options) && start_player() && showcard(0) == 1 && Ncard > 0;
}

// Makes stack st current from its first card, as going to another stack does.
void open_stack(int st) {
    setcurrentstack(st);
    currentcard = 0;
    stackret();
}

// Every card of every stack of the world, as (stack, card number) pairs.
std::vector<std::pair<int, int>> every_card() {
    std::vector<std::pair<int, int>> cards;
    for (int st = 0; st < nstack; st++) {
        open_stack(st);
        for (int i = 0; i < Ncard; i++) cards.emplace_back(st, i);
    }
    return cards;
}

// Two cards of one stack with pictures of their own, as a GO NEXT and GO PREV between them
// paint them; empty when the world has none.
std::vector<std::pair<int, int>> two_cards() {
    for (int st = 0; st < nstack; st++) {
        open_stack(st);
        std::vector<std::pair<int, int>> found;
        for (int i = 0; i < Ncard && found.size() < 2; i++)
            if (stack_picture_offset(0, get_cardid(i)) >= 0) found.emplace_back(st, i);
        if (found.size() == 2) return found;
    }
    return {};
}

// One round of the cards painted and shown, in microseconds a card.
double paint_round(const std::vector<std::pair<int, int>>& cards) {
    double t0 = bench::now_us();
    for (const auto& [st, i] : cards) {
        if (st != currentstack) open_stack(st);
        cardidret(&wrkcard, get_cardid(i));
        showcard(0);
        memblt1(0, kCardHeight);
    }
    return (bench::now_us() - t0) / double(cards.size());
}

// A memcpy of the four card planes, in microseconds.
double memcpy_round() {
    static std::vector<uint8_t> from(4 * kPlaneBytes, 0x5A), to(4 * kPlaneBytes);
    constexpr int kCopies = 2000;
    double t0 = bench::now_us();
    for (int n = 0; n < kCopies; ++n) {
        from[size_t(n) % from.size()] = uint8_t(n);
        std::memcpy(to.data(), from.data(), from.size());
        asm volatile("" : : "r"(to.data()) : "memory");
    }
    return (bench::now_us() - t0) / kCopies;
}

}  // namespace

int main(int argc, char** argv) {
    bench::Options o(argc, argv);
    const char* dir = ROAMWAYS_WORLD;
    for (int i = 1; i + 1 < argc; ++i)
        if (!std::strcmp(argv[i], "--data")) dir = argv[i + 1];
    if (!open_world(dir)) {
        std::fprintf(stderr, "bench_cards: cannot open the world in %s\n", dir);
        return 1;
    }
    const std::vector<std::pair<int, int>> all = every_card();
    std::vector<std::pair<int, int>> pair = two_cards();
    bench::header(o);
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> cards;
    };
    std::vector<Case> cases = {{"cards of the world in turn, painted and shown", all}};
    if (!pair.empty()) {
        // Rounds of the two: as many paints as a round of the world.
        std::vector<std::pair<int, int>> turns;
        for (size_t i = 0; i < all.size(); ++i) turns.push_back(pair[i % 2]);
        cases.push_back({"two cards with pictures in turn (GO NEXT, GO PREV)", turns});
    }
    for (const Case& c : cases) {
        if (!o.wants(c.what)) continue;
        paint_round(c.cards);   // warm-up
        std::vector<double> paint, copy;
        for (int s = 0; s < o.samples; ++s) {
            paint.push_back(paint_round(c.cards));
            if (o.peer) copy.push_back(memcpy_round());
        }
        double us = bench::median(paint), mc = bench::median(copy);
        bench::row("bench_cards", c.what,
                   bench::fmt("%.1f us a card", us) + bench::fmt(" (%.0f a second)", 1e6 / us),
                   o.peer ? bench::fmt("memcpy of the planes %.2f us", mc) : "-",
                   o.peer ? us / mc : 0, "<= 10 (and >= 20000 a second)");
    }
    return 0;
}
