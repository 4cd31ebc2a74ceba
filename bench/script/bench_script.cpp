// bench_script.cpp: interpreter speed: repeat rounds of 16-bit arithmetic on texts, and rounds
// that build a text line by line and read chunks back, run from a script in a stack file.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "base/arena.h"
#include "script/interp.h"
#include "script/lexer.h"
#include "script/store.h"
#include "script/vocab_write.h"
#include "stack/stackfile.h"

namespace {

void load_vocabulary() {
    std::ifstream in(ROAMWAYS_KEYWORDS, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string out, error;
    if (!voca_compile(text.str(), out, error)) std::fprintf(stderr, "%s\n", error.c_str());
    FILE* f = std::tmpfile();
    std::fputs(out.c_str(), f);
    std::rewind(f);
    vocaidxrd(f);
}

// A stack file holding only `script`, lines ended by carriage returns.
void open_script(std::string script) {
    for (char& c : script)
        if (c == '\n') c = '\r';
    if (ip1) std::fclose(ip1);
    ip1 = std::tmpfile();
    std::fwrite(script.data(), 1, script.size(), ip1);
}

void run_rounds(benchmark::State& state, const std::string& script, long rounds) {
    initmem();
    freeheap();
    load_vocabulary();
    open_script(script);
    for (auto _ : state) {
        scriptret(0, 100, "MOUSEUP");
        freeheap();
    }
    state.counters["rounds/s"] =
        benchmark::Counter(double(rounds) * double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_Arithmetic(benchmark::State& state) {
    // 100 x 1000 rounds: a count above 32767 would wrap to a negative number.
    run_rounds(state,
               "on mouseUp\n put 0 into x\n repeat 100\n  repeat with i = 1 to 1000\n"
               "   put (x + i * 3 - 7) mod 1000 into x\n  end repeat\n end repeat\nend mouseUp\n",
               100000);
}
BENCHMARK(BM_Arithmetic)->Unit(benchmark::kMillisecond);

void BM_ChunkBuilding(benchmark::State& state) {
    run_rounds(state,
               "on mouseUp\n repeat 100\n  put empty into v\n  repeat with i = 1 to 30\n"
               "   put \"x,\" & i into line i of v\n   put item 2 of line i of v into w\n"
               "  end repeat\n end repeat\nend mouseUp\n",
               3000);
}
BENCHMARK(BM_ChunkBuilding)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
