// bench_present.cpp: what presenting a changed screen costs in the window (under X, or Xvfb when
// there is no display: scripts/bench.sh starts it there), at scale 2: the whole card area written
// anew, a frame apart, and the time from the write to the window shown.
#include <cstdlib>
#include <vector>

#include "bench/support/table.h"
#include "host/host.h"

int main(int argc, char** argv) {
    bench::Options o(argc, argv);
    bench::header(o);
    const char* what = "a changed screen shown in the window at scale 2 (640 x 480)";
    if (!std::getenv("DISPLAY")) {
        bench::row("bench_present", what, "no display", "-", 0, "<= 2 ms");
        return 0;
    }
    HostOptions options;
    options.scale = 2;
    options.volume = 0;
    if (!host_open(options)) {
        bench::row("bench_present", what, "no window", "-", 0, "<= 2 ms");
        return 0;
    }
    host_bios_set_mode(0x12);
    host_outp(0x3C4, 2);
    host_outp(0x3C5, 0x0F);
    std::vector<uint8_t> screen(80 * 480);
    std::vector<double> took;
    const int samples = o.samples < 15 ? 15 : o.samples;
    for (int s = 0; s < samples + 2; ++s) {
        host_delay_ms(150);   // past the next frame the window waits for after a slow one
        for (size_t i = 0; i < screen.size(); ++i) screen[i] = uint8_t(i * 7 + size_t(s) * 13);
        const double t0 = bench::now_us();
        host_vga_write(0, screen.data(), screen.size());   // shows the window when a frame is due
        host_pump(false);
        const double t = bench::now_us() - t0;
        if (s >= 2) took.push_back(t);
    }
    host_close();
    const double ms = bench::median(took) / 1000;
    bench::row("bench_present", what, bench::fmt("%.2f ms", ms), "goal 2 ms", ms / 2, "<= 1.0");
    return 0;
}
