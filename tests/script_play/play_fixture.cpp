// play_fixture.cpp: the fixture world of the interpreter's play tests.
#include "play_fixture.h"

#include <sstream>

#include "tools/lib/stack_source.h"
#include "tools/lib/stack_writer.h"

const char* const kClickRun = "click 450 315\n";

namespace {

std::string indent_lines(const std::string& text, const std::string& prefix) {
    std::istringstream in(text);
    std::string r;
    for (std::string line; std::getline(in, line);) r += prefix + line + "\n";
    return r;
}

}  // namespace

std::string home_stack(const std::string& run_body, const std::string& card_script) {
    return R"(stack "Home"
file ROAMWAYS
start 0
script
| on refresh
|   global r
|   put r & "s" into r
| end refresh
background 1
  script
  | on openCard
  |   global opened
  |   put opened & "b" into opened
  | end openCard
  button 1 "Run"
    rect 400 300 500 330
    style rectangle
    showname
    script
    | on mouseUp
    |   global r, opened, x, y, t, v
)" + indent_lines(run_body, "    |   ") +
           R"(    | end mouseUp
  field 2 "Notes"
    rect 10 10 200 60
    style opaque
card 100 "Intro"
  script
  | on openCard
  |   global opened
  |   put opened & "1" into opened
  | end openCard
)" + indent_lines(card_script, "  | ") +
           R"(  button 3 "Next"
    rect 10 20 50 41
    style rectangle
    showname
  button 4 "Quiz"
    rect 100 100 140 120
    style rectangle
    hidden
    script
    | on mouseUp
    |   global r
    |   put r & "q" into r
    | end mouseUp
  field 5 "Score"
    rect 20 200 120 230
    style rectangle
  text 5
  : 12
  field 6 "Lines"
    rect 200 200 300 260
    style rectangle
    hidden
  bgtext 2
  : intro notes
card 200 "Map"
  button 3 "Pin"
    rect 60 60 80 80
    style rectangle
    hilite
card 300 "Last"
  script
  | on openCard
  |   global opened
  |   put opened & "3" into opened
  | end openCard
)";
}

std::string nation_stack() {
    return R"(stack "Nation"
file NATION
start 0
background 7
  button 1 "Home"
    rect 400 300 500 330
    style rectangle
    showname
    script
    | on mouseUp
    |   global r
    |   put r & "h" into r
    |   go to card "Map" of stack "Home"
    |   put r & "H" into r
    | end mouseUp
card 500 "France"
  script
  | on openCard
  |   global opened
  |   put opened & "f" into opened
  | end openCard
card 600 "Spain"
  script
  | on openCard
  |   global opened
  |   put opened & "s" into opened
  | end openCard
)";
}

nlohmann::json PlayTest::play(const std::string& home, const std::string& events,
                              const std::string& second) {
    copy_world(world);
    std::vector<stacksrc::Stack> stacks;
    stackwrite::Files files;
    for (const std::string* src : {&home, &second}) {
        if (src->empty()) continue;
        stacksrc::Stack s;
        std::string error;
        std::vector<std::string> warnings;
        EXPECT_TRUE(stacksrc::parse(*src, "test.src", s, error)) << error;
        EXPECT_TRUE(stackwrite::build(s, "", files, warnings, error)) << error;
        stacks.push_back(s);
    }
    stackwrite::build_world(stacks, files);
    for (const auto& [name, bytes] : files)
        world.write(name, std::string(bytes.begin(), bytes.end()));
    world.write("events.txt", events + "dump " + world.file("dump.json") + "\n");
    // '!': no opening sequence. The time limit only keeps a faulty build from hanging the suite.
    RunResult res = run_roamways("'!' --headless --data " + world.path + " --events " +
                                     world.file("events.txt") + " " + extra_args,
                                 "timeout 60");
    output = res.output;
    EXPECT_EQ(res.status, 0) << res.output;
    if (!world.exists("dump.json")) return nlohmann::json::object();
    return nlohmann::json::parse(world.read("dump.json"));
}

nlohmann::json PlayTest::run(const std::string& body, const std::string& card_script) {
    return play(home_stack(body, card_script), kClickRun);
}

std::string PlayTest::r(const std::string& body, const std::string& card_script) {
    nlohmann::json d = run(body, card_script);
    if (!d["globals"].contains("R")) return "<none>";
    return d["globals"]["R"].get<std::string>();
}
