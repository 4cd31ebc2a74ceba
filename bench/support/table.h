// table.h: what every benchmark prints: rows of one table (benchmark, case, measured, peer,
// ratio, goal), medians over samples, and the clock.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace bench {

inline double now_us() {
    using namespace std::chrono;
    return duration<double, std::micro>(steady_clock::now().time_since_epoch()).count();
}

inline double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Options every benchmark takes: --rows (the rows only, for scripts/bench.sh), --samples N.
struct Options {
    bool rows_only = false;
    int samples = 7;
    bool peer = true;   // --no-peer: leave out the peer (for counting instructions)
    const char* only = nullptr;   // --case TEXT: only the cases whose name holds TEXT (profiling)
    Options(int argc, char** argv) {
        for (int i = 1; i < argc; ++i) {
            if (!std::strcmp(argv[i], "--rows")) rows_only = true;
            else if (!std::strcmp(argv[i], "--no-peer")) peer = false;
            else if (!std::strcmp(argv[i], "--samples") && i + 1 < argc) samples = std::max(1, std::atoi(argv[++i]));
            else if (!std::strcmp(argv[i], "--case") && i + 1 < argc) only = argv[++i];
        }
    }
    bool wants(const char* name) const { return !only || std::strstr(name, only) != nullptr; }
};

inline void header(const Options& o) {
    if (o.rows_only) return;
    std::printf("| benchmark | case | measured | peer | ratio | goal |\n");
    std::printf("|---|---|---|---|---|---|\n");
}

inline void row(const char* benchmark, const std::string& what, const std::string& measured,
                const std::string& peer, double ratio, const std::string& goal) {
    char r[32];
    if (ratio > 0) std::snprintf(r, sizeof r, "%.2f", ratio);
    else std::snprintf(r, sizeof r, "-");
    std::printf("| %s | %s | %s | %s | %s | %s |\n", benchmark, what.c_str(), measured.c_str(),
                peer.c_str(), r, goal.c_str());
    std::fflush(stdout);
}

inline std::string fmt(const char* format, double v) {
    char b[64];
    std::snprintf(b, sizeof b, format, v);
    return b;
}

}  // namespace bench
