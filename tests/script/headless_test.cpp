// headless_test.cpp: the player run headless over the bundled world with a fixture home stack:
// a click starts a handler that never ends, and Ctrl-Break stops it and the program.
#include <nlohmann/json.hpp>

#include "engine/startup.h"
#include "engine/statedump.h"
#include "script_fixture.h"

namespace {

TEST(HeadlessRun, CtrlBreakStopsAnEndlessLoop) {
    TempDir world;
    copy_world(world);
    compile_stack(world, read_file(ROAMWAYS_SCRIPT_FIXTURES "/endless.src"));
    TempDir out;
    // The release comes from its own step, so the break waits until its handler is running.
    out.write("events.txt", "down 150 120\nup 150 120\nbreak\n");
    // The time limit only keeps a faulty build from hanging the suite.
    RunResult r = run_roamways("--headless --data " + world.path + " --events " +
                                   out.file("events.txt") + " --dump-state " + out.file("dump.json"),
                               "timeout 60");
    EXPECT_EQ(r.status, 0) << r.output;
    nlohmann::json dump = nlohmann::json::parse(out.read("dump.json"));
    EXPECT_EQ(dump["globals"]["R"], "LOOPING");   // the handler ended inside the loop
    EXPECT_GT(std::stoi(dump["globals"]["N"].get<std::string>()), 0);
}

// The fuzz targets' watchdog: with no break in the event script, the handler is ended as
// Ctrl-Break ends it once it has run long without waiting for input.
TEST(HeadlessRun, TheWatchdogEndsAnEndlessLoopAsCtrlBreakDoes) {
    in_new_process([&] {   // the program's whole start, as a process
        TempDir world;
        copy_world(world);
        compile_stack(world, read_file(ROAMWAYS_SCRIPT_FIXTURES "/endless.src"));
        world.write("events.txt", "down 150 120\nup 150 120\n");
        HostOptions o;
        o.headless = true;
        o.data_dir = world.path;
        o.events_file = world.file("events.txt");
        o.dump_file = world.file("dump.json");
        o.break_after_busy_pumps = 50;
        ASSERT_TRUE(host_open(o));
        host_set_dump_writer(state_dump_text);
        const char* argv[] = {"roamways", "!", nullptr};
        EXPECT_EQ(roamways_run(2, argv), 0);
        host_close();
        nlohmann::json dump = nlohmann::json::parse(world.read("dump.json"));
        EXPECT_EQ(dump["globals"]["R"], "LOOPING");
        EXPECT_GT(std::stoi(dump["globals"]["N"].get<std::string>()), 0);
    });
}

}  // namespace
