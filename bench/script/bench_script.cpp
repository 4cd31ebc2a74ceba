// bench_script.cpp: interpreter speed against Tcl: each loop runs in a handler read from a stack
// file and, in the same run and in turns with it, the same loop in a Tcl proc (tclsh on the
// PATH); the table gives microseconds a round of each and their ratio.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/arena.h"
#include "engine/wiring.h"
#include "bench/support/table.h"
#include "script/interp.h"
#include "script/lexer.h"
#include "script/store.h"
#include "script/variables.h"
#include "script/vocab_write.h"
#include "stack/card.h"
#include "stack/stackfile.h"

namespace {

struct Loop {
    const char* name;
    const char* script;   // the card script; its MOUSEUP handler is the loop
    const char* tcl;      // procs; `run` is the loop
    long rounds;
    const char* var;      // a variable of the handler and its value after the loop
    const char* value;
};

const Loop kLoops[] = {
    {"counting (put x + 1 into x)",
     "on mouseUp\n put 0 into x\n repeat with i = 1 to 30000\n  put x + 1 into x\n"
     " end repeat\nend mouseUp\n",
     "proc run {} { set x 0; for {set i 1} {$i <= 30000} {incr i} { set x [expr {$x + 1}] } }",
     30000, "X", "30000"},
    // The text is begun again every 1000 rounds: the arena holds about 40,000 bytes.
    {"chunk building (put i & \",\" after s)",
     "on mouseUp\n repeat 10\n  put empty into s\n  repeat with i = 1 to 1000\n"
     "   put i & \",\" after s\n  end repeat\n end repeat\nend mouseUp\n",
     "proc run {} { for {set k 1} {$k <= 10} {incr k} { set s {}\n"
     " for {set i 1} {$i <= 1000} {incr i} { append s $i , } } }",
     10000, "S", nullptr},
    {"handler calls (put plus(i, 1) into x)",
     "function plus a, b\n return a + b\nend plus\non mouseUp\n repeat with i = 1 to 10000\n"
     "  put plus(i, 1) into x\n end repeat\nend mouseUp\n",
     "proc plus {a b} { expr {$a + $b} }\n"
     "proc run {} { for {set i 1} {$i <= 10000} {incr i} { set x [plus $i 1] } }",
     10000, "X", "10001"},
};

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

// A stack file holding only the card script, lines ended by carriage returns; its handlers
// are the card's.
void open_script(std::string script) {
    for (char& c : script)
        if (c == '\n') c = '\r';
    if (ip1) std::fclose(ip1);
    FILE* f = std::tmpfile();
    std::fwrite(script.data(), 1, script.size(), f);
    std::rewind(f);
    ip1 = f;
    card_scriptloc = 0;
    build_funtion_table(0, int32_t(script.size()), 1, 0);
}

// One run of the handler, in microseconds; false in *ok when the loop did not do its work.
double run_ours(const Loop& loop, bool* ok) {
    int16_t start = cfunsrh("MOUSEUP");
    double t0 = bench::now_us();
    scriptret(uint32_t(start - 1), 2000, "MOUSEUP");
    double t = bench::now_us() - t0;
    std::string got = hptr(get_handle(Lvar_srh(loop.var)));
    std::string want = loop.value ? loop.value : "";
    if (!loop.value)
        for (int i = 1; i <= 1000; ++i) want += std::to_string(i) + ",";
    if (got != want) {
        std::fprintf(stderr, "%s: %s is \"%.40s\", not \"%.40s\"\n", loop.name, loop.var,
                     got.c_str(), want.c_str());
        *ok = false;
    }
    freeheap();
    return t;
}

// Runs of `run` in tclsh, in microseconds each; empty when there is no tclsh.
std::vector<double> run_tcl(const Loop& loop, int samples) {
    char path[] = "/tmp/bench_script_XXXXXX";
    int fd = mkstemp(path);
    if (fd < 0) return {};
    std::string script = std::string(loop.tcl) + "\nrun\nfor {set n 0} {$n < " +
                         std::to_string(samples) + "} {incr n} { puts [lindex [time run] 0] }\n";
    FILE* f = fdopen(fd, "w");
    std::fputs(script.c_str(), f);
    std::fclose(f);
    std::vector<double> r;
    std::string cmd = std::string("tclsh ") + path + " 2>/dev/null";
    if (FILE* p = popen(cmd.c_str(), "r")) {
        double v;
        while (std::fscanf(p, "%lf", &v) == 1) r.push_back(v);
        pclose(p);
    }
    std::remove(path);
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    bench::Options o(argc, argv);
    connect_layers();
    initmem();
    freeheap();
    load_vocabulary();
    bench::header(o);
    for (const Loop& loop : kLoops) {
        if (!o.wants(loop.name)) continue;
        open_script(loop.script);
        bool ok = true;
        run_ours(loop, &ok);   // warm-up; its result is checked as every run's is
        std::vector<double> ours, tcl;
        // In turns, so that both see the machine as it is at the time.
        for (int s = 0; s < o.samples; ++s) {
            ours.push_back(run_ours(loop, &ok));
            if (o.peer)
                for (double v : run_tcl(loop, 1)) tcl.push_back(v);
        }
        if (!ok) return 1;
        double us = bench::median(ours) / double(loop.rounds);
        double peer = bench::median(tcl) / double(loop.rounds);
        bench::row("bench_script", loop.name, bench::fmt("%.3f us/round", us),
                   tcl.empty() ? "no tclsh" : bench::fmt("tclsh %.3f us/round", peer),
                   tcl.empty() ? 0 : us / peer, "<= 1.0");
    }
    if (ip1) std::fclose(ip1);
    ip1 = nullptr;
    return 0;
}
