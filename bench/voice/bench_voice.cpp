// bench_voice.cpp: how soon a voice sounds after the PLAY command's call to the voice driver,
// in the window's audio device (SDL's dummy driver when SDL_AUDIODRIVER says so, as bench.sh
// runs it): the time until the audio thread has rendered the voice's first samples, and that
// plus the device's buffer, which the device plays out after it is filled.
#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "bench/support/table.h"
#include "host/audio.h"
#include "host/host.h"
#include "host/voc.h"

namespace {

// A tenth of a second of one value at 10000 samples a second, as the voice files hold it.
std::vector<uint8_t> flat_voice() {
    constexpr size_t kFrames = 1000;
    std::vector<uint8_t> b{kVocSound, 0, 0, 0, 156, 0};
    const size_t len = kFrames + 2;
    b[1] = uint8_t(len), b[2] = uint8_t(len >> 8), b[3] = uint8_t(len >> 16);
    b.insert(b.end(), kFrames, 228);
    b.push_back(kVocTerminator);
    return b;
}

}  // namespace

int main(int argc, char** argv) {
    bench::Options o(argc, argv);
    bench::header(o);
    const char* what = "a voice's first samples rendered after PLAY (+ the device buffer)";
    if (!std::getenv("DISPLAY")) {
        bench::row("bench_voice", what, "no display", "-", 0, "<= 50 ms");
        return 0;
    }
    HostOptions options;
    options.volume = 0;
    if (!host_open(options) || ct_scan_card() == 0 || ctvm_init() != 0) {
        bench::row("bench_voice", what, "no sound device", "-", 0, "<= 50 ms");
        host_close();
        return 0;
    }
    const std::vector<uint8_t> voice = flat_voice();
    std::vector<double> took;
    const int samples = o.samples < 15 ? 15 : o.samples;
    for (int s = 0; s < samples + 2; ++s) {
        // PLAY comes at any moment of the device's period.
        host_delay_ms(unsigned(37 + 11 * s % 29));
        const double t0 = bench::now_us();
        if (ctvm_output(voice.data(), voice.size()) != 0) break;
        while (!host_audio_voice_begun() && bench::now_us() - t0 < 1e6)
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        const double t = bench::now_us() - t0;
        ctvm_stop();
        if (s >= 2) took.push_back(t);
    }
    const double buffer_ms = host_audio_device_buffer_ms();
    host_close();
    if (took.empty()) {
        bench::row("bench_voice", what, "no voice", "-", 0, "<= 50 ms");
        return 0;
    }
    std::sort(took.begin(), took.end());
    const double ms = bench::median(took) / 1000, worst = took.back() / 1000;
    bench::row("bench_voice", what,
               bench::fmt("%.1f ms", ms) + bench::fmt(" (worst %.1f ms)", worst) +
                   bench::fmt(" + %.1f ms buffer", buffer_ms),
               "goal 50 ms", (worst + buffer_ms) / 50, "<= 1.0");
    return 0;
}
