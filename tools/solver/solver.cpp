// solver.cpp: the tour played headless. The program is run again from the title screen with a
// longer event script each time the solver must see where it stands (a question's answers are
// shuffled when its tile is played); the state dump tells the card, the board and the fields,
// and the game file tells the right answer.
#include "tools/solver/solver.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "display/charset.h"
#include "game/gamefile_format.h"
#include "tools/gamec/gamefile_source.h"

namespace fs = std::filesystem;

namespace solver {
namespace {

// The board as the game lays it out (game/board.h) and the cards it shows.
constexpr int kTileColumns = 6, kTileSize = 54, kTileX = 184, kTileY = 11, kTiles = 30;
constexpr int kWonTile = 15, kLevelWinTiles = 16;
constexpr int kPictureGame = 3, kMapGame = 4, kFreeTextF = 5, kFreeTextG = 6, kFreeTextI = 8;
constexpr uint32_t kBoardCard = 90315, kAwardCard = 125950;

std::string read_text(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
std::string trimmed(std::string s) {
    while (!s.empty() && (s.back() == '\r' || s.back() == ' ')) s.pop_back();
    size_t a = 0;
    while (a < s.size() && s[a] == ' ') a++;
    return s.substr(a);
}
std::vector<std::string> split(const std::string& line, char sep) {
    std::vector<std::string> out(1);
    for (char c : line)
        if (c == sep) out.emplace_back();
        else out.back() += c;
    return out;
}
std::string click(int x, int y) {
    return "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
}
std::string tile_click(int n) {
    return click(kTileX + kTileSize / 2 - 2 + n % kTileColumns * kTileSize,
                 kTileY + kTileSize / 2 - 2 + n / kTileColumns * kTileSize);
}
bool answered_by_click(int type) {
    return type == kPictureGame || type == kMapGame || type == kFreeTextF || type == kFreeTextG ||
           type == kFreeTextI;
}

struct Tour {
    const Options& o;
    Result& r;
    fs::path world;
    std::vector<GameFileSection> sections;

    bool fail(const std::string& why) {
        r.error = why;
        return false;
    }

    bool setup() {
        std::error_code ec;
        fs::create_directories(o.work, ec);
        world = fs::path(o.work) / "world";
        fs::remove_all(world, ec);
        fs::create_directories(world, ec);
        for (const auto& e : fs::directory_iterator(o.world, ec))
            if (e.is_regular_file()) fs::copy_file(e.path(), world / e.path().filename(), ec);
        if (ec) return fail("cannot copy the world " + o.world + ": " + ec.message());
        std::string error;
        if (!gfsrc::read_built(read_text(world / "gamefile.dat"), read_text(world / "gamefile.idx"),
                               sections, error))
            return fail(error);
        return true;
    }

    nlohmann::json read_dump(const fs::path& dump) {
        if (!fs::exists(dump)) return nlohmann::json::object();
        try {
            return nlohmann::json::parse(read_text(dump));
        } catch (const std::exception&) {
            return nlohmann::json::object();
        }
    }

    // Runs the program over the events so far and returns its state dump there (empty: none).
    // With `then`, events played after that dump, whose own dump goes into `after`: one run
    // tells where the game stands and what a next step would show.
    nlohmann::json run(const std::string& then = "", nlohmann::json* after = nullptr) {
        const fs::path events = fs::path(o.work) / "events.txt", dump = fs::path(o.work) / "dump.json",
                       next = fs::path(o.work) / "next.json", err = fs::path(o.work) / "stderr.txt";
        std::error_code ec;
        fs::remove(dump, ec);
        fs::remove(next, ec);
        std::ofstream(events) << r.events << "dump " << dump.string() << "\n"
                              << (after ? then + "dump " + next.string() + "\n" : "");
        const std::string command = "timeout 300 '" + o.program + "' " + (o.debug ? "'!' " : "") +
                                    "--headless --seed " + std::to_string(o.seed) + " --data '" +
                                    world.string() + "' --events '" + events.string() + "' >'" +
                                    err.string() + "' 2>&1";
        r.runs++;
        (void)std::system(command.c_str());
        r.stderr_text = read_text(err);
        if (after) *after = read_dump(next);
        nlohmann::json d = read_dump(dump);
        if (!d.empty()) r.last = d;
        return d;
    }

    const GameFileSection* section(int id) const {
        for (const auto& s : sections)
            if (s.id == id) return &s;
        return nullptr;
    }

    // The right answer of tile n's question, as the game file gives it.
    bool right_answer(const nlohmann::json& game, int n, std::string& answer) {
        const int type = game["gtype"][n], level = game["glevel"][n];
        int line = game["gnum"][n];
        const int id = gamefile_section_id(type, level);
        const GameFileSection* s = section(id);
        if (line == 0) line = 1;
        if (!s || line > int(s->lines.size()))
            return fail("tile " + std::to_string(n) + ": no line " + std::to_string(line) +
                        " in section " + std::to_string(id));
        const std::vector<std::string> items = split(s->lines[size_t(line - 1)], gamefile_separator(id));
        if (gamefile_free_text(id)) {
            const int k = items.size() == 6 ? std::atoi(items[5].c_str()) : 0;
            if (k < 1 || k > 4) return fail("section " + std::to_string(id) + " line " +
                                            std::to_string(line) + " names no right answer");
            answer = items[size_t(k)];
        } else {
            answer = items[0];
        }
        answer = trimmed(charset_to_utf8(answer));
        return true;
    }

    // Plays tile n from the question's card `d` (the dump after the tile's click): its answer
    // clicked.
    bool play_tile(int n, const nlohmann::json& d) {
        if (d.empty()) return fail("no state dump after tile " + std::to_string(n) + ": " + r.stderr_text);
        if (d["card"]["id"] == kBoardCard) return fail("tile " + std::to_string(n) + " asks no question");
        std::string answer;
        if (!right_answer(d["game"], n, answer)) return false;
        const int q = ++r.questions;
        const bool wrong = o.lose || o.wrong.count(q) != 0;
        // The answers are drawn into the card's fields 1 to 4 and not kept in them: where the
        // right one went is the game's own record (it5); the game file gives its text.
        std::array<const nlohmann::json*, 5> fields{};
        for (const auto& f : d["fields"]) {
            const int number = f["number"];
            if (f["layer"] == "card" && number >= 1 && number <= 4) fields[size_t(number)] = &f;
        }
        const int it5 = d["game"]["it5"];
        if (it5 < 0 || it5 > 3)
            return fail("question " + std::to_string(q) + " (tile " + std::to_string(n) +
                        "): the game shows its right answer nowhere (it5 " + std::to_string(it5) + ")");
        const int right_field = it5 + 1;
        const int chosen = wrong ? right_field % 4 + 1 : right_field;
        const nlohmann::json* f = fields[size_t(chosen)];
        if (!f) return fail("question " + std::to_string(q) + ": no field " + std::to_string(chosen));
        const auto& rect = (*f)["rect"];
        r.events += tile_click(n) + "wait 40\n" +
                    click((rect[0].get<int>() + rect[2].get<int>()) / 2,
                          (rect[1].get<int>() + rect[3].get<int>()) / 2) + "wait 400\n";
        (wrong ? r.wrong : r.right)++;
        r.log.push_back("level " + std::to_string(d["game"]["dlevel"].get<int>()) + " tile " +
                        std::to_string(n) + " (" + std::string(1, char('A' + int(d["game"]["gtype"][n]))) +
                        "): " + (wrong ? "wrong, not " : "") + "\"" + answer + "\"");
        return true;
    }

    static int next_tile(const nlohmann::json& g) {
        for (int n = 0; n < kTiles; n++)
            if (answered_by_click(g["gtype"][n])) return n;
        return -1;
    }

    // Each run gives the board as the last answer left it and, played on from there, the card
    // of the tile the board before that answer made next (the answer decides its own tile only):
    // one run a question. Where the board says otherwise, the run is made again for its tile.
    bool play_level(nlohmann::json d) {
        const int level = d["game"]["dlevel"];
        int expected = next_tile(d["game"]);
        for (;;) {
            nlohmann::json card;
            d = expected < 0 ? run() : run(tile_click(expected) + "wait 40\n", &card);
            if (d.empty()) return fail("no state dump after a question: " + r.stderr_text);
            const auto& g = d["game"];
            if (g["dlevel"] != level || d["card"]["id"] == kAwardCard || g["gameon"] != 1) return true;
            int won = 0;
            for (int n = 0; n < kTiles; n++) won += g["gtype"][n] == kWonTile;
            if (won >= kLevelWinTiles) return true;
            const int next = next_tile(g);
            if (next < 0) return fail("level " + std::to_string(level) + ": no tile left to answer");
            if (next != expected) {
                expected = next;
                continue;
            }
            if (!play_tile(next, card)) return false;
            // The board after this answer: the same, with this tile decided.
            nlohmann::json after = g;
            after["gtype"][next] = kWonTile;
            expected = next_tile(after);
        }
    }

    bool tour() {
        if (!setup()) return false;
        r.events = click(256, 80) + "wait 60\n" + click(246, 131) + "wait 10\n";   // New Game
        for (char c : o.name) r.events += std::string("key ") + c + "\n";
        r.events += "key Enter\nwait 400\n";
        nlohmann::json d = run();
        if (d.empty() || d["game"]["dlevel"] != 1) return fail("no first level dealt: " + r.stderr_text);
        for (int level = 1; level <= o.levels; level++) {
            if (!play_level(d)) return false;
            d = r.last;
            const auto& g = d["game"];
            if (g["gameon"] != 1 || d["card"]["id"] == kAwardCard) break;
            if (g["dlevel"] != level + 1) return fail("level " + std::to_string(level) + " did not end");
        }
        if (d["card"]["id"] == kAwardCard) {   // the award waits for a click
            r.events += click(256, 200) + "wait 100\n";
            run();
        }
        return true;
    }
};

}  // namespace

Result play(const Options& options) {
    Result r;
    Tour t{options, r, {}, {}};
    r.ok = t.tour();
    return r;
}

}  // namespace solver
