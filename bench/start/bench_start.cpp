// bench_start.cpp: the program run headless from outside, on a copy of the bundled world: the
// time from its start to its end when it ends at the first wait for input (the first card
// painted, after the opening in virtual time), and the peak resident size of a run of random
// clicks and keys over the world's cards.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/support/table.h"

namespace fs = std::filesystem;

namespace {

struct Run {
    double ms = 0;      // from the start to the end
    long peak_kb = 0;   // the peak resident size
    bool ok = false;
};

// The program on `world` with the event script `events`, its output thrown away.
Run run(const std::string& world, const std::string& events, const std::string& home) {
    Run r;
    std::fflush(stdout);
    const double t0 = bench::now_us();
    const pid_t pid = fork();
    if (pid < 0) return r;
    if (pid == 0) {
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
        setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
        if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr)) _exit(127);
        execl(ROAMWAYS_BIN, ROAMWAYS_BIN, "--headless", "--data", world.c_str(), "--events",
              events.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage use{};
    if (wait4(pid, &status, 0, &use) != pid) return r;
    r.ms = (bench::now_us() - t0) / 1000;
    r.peak_kb = use.ru_maxrss;
    r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    bench::Options o(argc, argv);
    bench::header(o);
    char pattern[] = "/tmp/bench_start-XXXXXX";
    if (!mkdtemp(pattern)) return 1;
    const std::string dir = pattern, world = dir + "/world";
    std::error_code ec;
    fs::copy(ROAMWAYS_WORLD, world, fs::copy_options::recursive, ec);
    if (ec) {
        std::fprintf(stderr, "bench_start: cannot copy the world: %s\n", ec.message().c_str());
        return 1;
    }
    const std::string none = dir + "/none.txt", play = dir + "/play.txt";
    std::ofstream(none).close();
    {
        // Clicks anywhere on the screen, with a key now and then, seed fixed.
        std::ofstream out(play);
        uint32_t s = 12345;
        const auto next = [&s] { return s = s * 1103515245u + 12345u, (s >> 8) & 0xFFFF; };
        for (int i = 0; i < 600; ++i) {
            out << "click " << next() % 640 << ' ' << next() % 480 << "\nwait 300\n";
            if (i % 10 == 9) out << "key Esc\n";
        }
    }
    const char* start = "start-up to the first card painted and the end, headless";
    if (o.wants(start)) {
        std::vector<double> ms;
        bool ok = true;
        run(world, none, dir);   // warm-up
        for (int i = 0; i < std::max(o.samples, 5); ++i) {
            const Run r = run(world, none, dir);
            ok = ok && r.ok;
            ms.push_back(r.ms);
        }
        const double m = bench::median(ms);
        bench::row("bench_start", start, ok ? bench::fmt("%.1f ms", m) : "failed", "goal 30 ms",
                   ok ? m / 30 : 0, "<= 1.0");
    }
    const char* peak = "peak resident size, 600 random clicks over the world headless";
    if (o.wants(peak)) {
        const Run r = run(world, play, dir);
        const double mb = double(r.peak_kb) / 1024;
        bench::row("bench_start", peak, r.ok ? bench::fmt("%.1f MB", mb) : "failed", "goal 16 MB",
                   r.ok ? mb / 16 : 0, "<= 1.0");
    }
    fs::remove_all(dir, ec);
    return 0;
}
