// game_fixture.cpp: the game's fixture world.
#include "game_fixture.h"

#include <sstream>

#include "display/effects.h"
#include "display/font.h"
#include "display/pcx.h"
#include "display/video.h"
#include "tests/support/golden.h"
#include "tools/drawcard/card_png.h"
#include "tools/lib/stack_source.h"
#include "tools/lib/stack_writer.h"
#include "tools/piclib/piclib_build.h"

const char* const kRun = "click 450 315\n";

std::string title_shot(const std::string& file) { return "move 300 60\nshot " + file + "\n"; }

bool start_graphics() {
    if (!GraphAlloc() || !GbufAlloc() || !bufcharimgalloc() || !lpcxbufalloc() || !fontalloc() ||
        !InitFont("sysfont.fnt"))
        return false;
    set_video(kModeVGA);
    bufferset();
    return true;
}

namespace {

std::string indent(const std::string& text, const std::string& prefix) {
    std::istringstream in(text);
    std::string r;
    for (std::string line; std::getline(in, line);) r += prefix + line + "\n";
    return r;
}

std::string run_button(const std::string& body) {
    return "  button 90 \"Run\"\n"
           "    rect 400 300 500 330\n"
           "    style rectangle\n"
           "    showname\n"
           "    script\n"
           "    | on mouseUp\n"
           "    |   global r, trail\n" +
           indent(body, "    |   ") + "    | end mouseUp\n";
}

const char* const kTrail =
    "  script\n"
    "  | on openCard\n"
    "  |   global trail\n"
    "  |   put trail & the short name of this card & \",\" into trail\n"
    "  | end openCard\n";

// The title picture: the tour above row 172 in light cyan, home below in light blue, the corner
// that leaves in light red, each with a black frame; along the bottom of home, squares of the
// colours the game's palette changes (2, 10, 12, 13, 14).
std::string title_picture() {
    static const char swatch[5] = {'2', 'a', 'c', 'd', 'e'};
    std::string t;
    for (int y = 0; y < 342; ++y) {
        for (int x = 0; x < 512; ++x) {
            const bool corner = y > 310 && x > 450;
            const bool edge = x == 0 || x == 511 || y == 0 || y == 341 || y == 171 || y == 172 ||
                              (y > 310 && x == 451) || (x > 450 && y == 311);
            const int s = (x - 20) / 40;
            const bool in_swatch = y >= 290 && y < 320 && x >= 20 && s < 5 && (x - 20) % 40 < 30;
            t += edge ? '#' : corner ? 'c' : in_swatch ? swatch[s] : y < 172 ? 'b' : '9';
        }
        t += '\n';
    }
    return t;
}

}  // namespace

std::string game_stack(const std::string& run_body, const std::string& extra) {
    std::string s = "stack \"Roam Ways\"\nfile ROAMWAYS\nstart 0\n";
    s += "background 1\n";
    s += kTrail;
    s += run_button(run_body);
    s += "  field 91 \"Said\"\n    rect 10 10 300 40\n    style rectangle\n";
    s += "card 100 \"Start\"\n";
    if (!extra.empty()) s += "  script\n" + indent(extra, "  | ");
    s += "card 2527 \"Home\"\n";
    s += "  field 1 \"HELP\"\n    rect 40 60 300 120\n    style rectangle\n    hidden\n";
    s += "  text 1\n  : Click the tiles to travel.\n";
    s += "card 12400 \"Back Again\"\n";
    for (int i = 1; i <= 20; ++i)
        s += "card " + std::to_string(100 + i) + " \"C" + std::to_string(i) + "\"\n";
    s += "card 130 \"Labels\"\n";
    s += "  field 1 \"LABEL1\"\n    rect 20 60 200 90\n    style rectangle\n  text 1\n  : first label\n";
    s += "  field 2 \"LABEL2\"\n    rect 20 100 200 130\n    style rectangle\n    hidden\n"
         "  text 2\n  : second label\n";
    s += "background 30384\n";
    s += kTrail;
    s += run_button(run_body);
    for (int f = 1; f <= 5; ++f)
        s += "  field " + std::to_string(f) + " \"G" + std::to_string(f) + "\"\n    rect " +
             std::to_string(10 + 60 * (f - 1)) + " 10 " + std::to_string(60 + 60 * (f - 1)) +
             " 40\n    style transparent\n";
    s += "  field 6 \"INFO\"\n    rect 10 260 390 290\n    style transparent\n";
    s += "  field 7 \"MAINQUESTION\"\n    rect 10 50 390 80\n    style transparent\n";
    s += "  field 8 \"DMUZIK\"\n    rect 10 90 390 120\n    style transparent\n    hidden\n";
    s += "card 90315 \"Board\"\ncard 124101 \"Score\"\ncard 124464 \"Choice\"\ncard 140 \"Map\"\n";
    // The map card's voices: two whole names, then one whose closing quote is missing.
    s += "  bgtext 8\n  | play \"Laugh\" first\n  | then \"uhoh\"\n  : and \"wind\n";
    return s;
}

nlohmann::json GameTest::play(const std::string& stack, const std::string& events, bool title,
                              const std::string& env) {
    copy_world(world);
    stacksrc::Stack s;
    stackwrite::Files files;
    std::string error;
    std::vector<std::string> warnings;
    EXPECT_TRUE(stacksrc::parse(stack, "game.src", s, error)) << error;
    EXPECT_TRUE(stackwrite::build(s, "", files, warnings, error)) << error;
    std::vector<stacksrc::Stack> stacks{s};
    stackwrite::build_world(stacks, files);
    for (const auto& [name, bytes] : files) world.write(name, std::string(bytes.begin(), bytes.end()));
    // The game pictures: the fixture's own title picture, or none.
    std::vector<LibEntry> pictures;
    if (title) {
        world.write("title8001.txt", title_picture());
        LibEntry e;
        e.id = 8001;
        e.path = world.file("title8001.txt");
        pictures.push_back(e);
    }
    std::vector<uint8_t> data, index;
    EXPECT_TRUE(build_picture_library(pictures, 266, data, index, error)) << error;
    EXPECT_TRUE(write_file(world.file("sbmp"), data, error)) << error;
    EXPECT_TRUE(write_file(world.file("sbmp.idx"), index, error)) << error;
    world.write("events.txt", events + "dump " + world.file("dump.json") + "\n");
    // '!': no opening sequence. The time limit only keeps a faulty build from hanging the suite.
    result = run_roamways("'!' --headless --data " + world.path + " --events " +
                              world.file("events.txt") + " --screenshot " + world.file("end.png"),
                          env + " timeout 60");
    if (!world.exists("dump.json")) return nlohmann::json::object();
    return nlohmann::json::parse(world.read("dump.json"));
}

std::string compare_golden(const std::string& shot, const std::string& name) {
    static const GoldenPlace place{GAME_GOLDEN_DIR, GAME_DIFF_DIR};
    return check_golden_shot(shot, place, name);
}

uint32_t shot_pixel(const std::string& shot, int x, int y) {
    int w, h;
    std::vector<uint32_t> a;
    std::string error;
    if (!read_png_rgb(shot, w, h, a, error) || x >= w || y >= h) return 0xFFFFFFFF;
    return a[size_t(y) * size_t(w) + size_t(x)] & 0xFFFFFF;
}
