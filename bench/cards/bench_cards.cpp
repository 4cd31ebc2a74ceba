// bench_cards.cpp: how many whole cards a second are painted into the display planes, going
// round every card of every stack of the bundled world (pictures, buttons with icons and
// names, field texts).
#include <benchmark/benchmark.h>
#include <utility>
#include <vector>

#include "base/arena.h"
#include "display/font.h"
#include "display/pcx.h"
#include "display/picindex.h"
#include "display/video.h"
#include "events/queue.h"
#include "host/host.h"
#include "script/store.h"
#include "stack/button.h"
#include "stack/card.h"
#include "stack/field.h"
#include "stack/objects.h"
#include "stack/paint.h"
#include "stack/stacktab.h"

namespace {

bool open_world() {
    HostOptions options;
    options.headless = true;
    options.data_dir = ROAMWAYS_WORLD;
    if (!host_open(options)) return false;
    flddataalloc();
    cicnsidxrd();
    cicnf = host_fopen("clricons", "rb");
    bmpidxrd();
    sbmpf = host_fopen("sbmp", "rb");
    set_video(kModeVGA);
    bufcharimgalloc();
    objectalloc();
    ButtonAlloc();
    FieldAlloc();
    initmem();
    stacktabin();
    setcurrentstack(0);
    lpcxbufalloc();
    InitIcon("iconlib.icn");
    fontalloc();
    InitFont("sysfont.fnt");
    GbufAlloc();
    debugMode = 1;
    stackret();
    return showcard(0) == 1 && Ncard > 0;
}

// Every card of every stack of the world, as (stack, card number) pairs.
std::vector<std::pair<int, int>> every_card() {
    std::vector<std::pair<int, int>> cards;
    for (int st = 0; st < nstack; st++) {
        setcurrentstack(st);
        stackret();
        for (int i = 0; i < Ncard; i++) cards.emplace_back(st, i);
    }
    return cards;
}

void BM_PaintEveryCard(benchmark::State& state) {
    if (!open_world()) {
        state.SkipWithError("cannot open the bundled world");
        return;
    }
    const std::vector<std::pair<int, int>> cards = every_card();
    size_t n = 0;
    for (auto _ : state) {
        const auto [st, i] = cards[n];
        if (st != currentstack) {
            setcurrentstack(st);
            stackret();
        }
        cardidret(&wrkcard, get_cardid(i));
        showcard(0);
        benchmark::DoNotOptimize(dspbuf[0][100]);
        n = (n + 1) % cards.size();
    }
    state.counters["card_paints_per_second"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["cards"] = double(cards.size());
}

}  // namespace

BENCHMARK(BM_PaintEveryCard)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
