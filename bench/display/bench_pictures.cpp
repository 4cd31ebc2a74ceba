// bench_pictures.cpp: how many full 16-colour card pictures a second are decoded from a PCX
// file into the picture planes and composed onto the card, and likewise for packed pictures.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>

#include "display/pcx.h"
#include "display/primitives.h"
#include "display/video.h"
#include "host/host.h"
#include "tools/lib/picture_encode.h"

namespace {

// A busy 512 x 342 picture: short runs, as drawn maps and flags have.
picture::Image busy_card(bool packed_colours) {
    static const int ok[] = {0, 2, 6, 7, 8, 9, 10, 11, 12, 14, 15};
    picture::Image im{512, 342, {}};
    for (int y = 0; y < 342; y++)
        for (int x = 0; x < 512; x++) {
            const int v = int(std::hypot(x - 256.0, y - 171.0)) / 6 + x / 37 + (x * y) % 3;
            im.pixels.push_back(uint8_t(packed_colours ? ok[v % 11] : v % 16));
        }
    return im;
}

FILE* picture_file(bool packed) {
    std::vector<uint8_t> bytes;
    std::string error;
    const picture::Image im = busy_card(packed);
    const bool ok =
        packed ? picture::encode_packed(im, false, bytes, error)
               : picture::encode_pcx(im, picture::PcxOptions{4, 0, 0, false}, bytes, error);
    if (!ok) return nullptr;
    FILE* f = tmpfile();
    fwrite(bytes.data(), 1, bytes.size(), f);
    return f;
}

void compose(benchmark::State& state, bool packed) {
    GraphAlloc();
    lpcxbufalloc();
    FILE* f = picture_file(packed);
    if (!f) {
        state.SkipWithError("cannot encode the picture");
        return;
    }
    for (auto _ : state) {
        pcxtodisplay_at(f, 0, imgbuf);
        putimagecpy(locx, locy, packed ? kCardWidth : imgwidth, packed ? kCardHeight : imgheight,
                    imgbuf);
        benchmark::DoNotOptimize(dspbuf[0][100]);
    }
    state.counters["pictures_per_second"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    fclose(f);
}

void BM_Pcx16ColourCard(benchmark::State& state) { compose(state, false); }
void BM_PackedCard(benchmark::State& state) { compose(state, true); }

}   // namespace

BENCHMARK(BM_Pcx16ColourCard)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PackedCard)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
