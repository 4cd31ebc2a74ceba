// solver.cpp: the tour played headless. The program is run again from the title screen with a
// longer event script each time the solver must see where it stands (a question's answers are
// shuffled when its tile is played); the state dump tells the card, the board and the fields,
// and the game file tells the right answer.
#include "tools/solver/solver.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "display/charset.h"
#include "game/gamefile_format.h"
#include "tools/gamec/gamefile_source.h"

namespace fs = std::filesystem;

namespace solver {
namespace {

// The board as the game lays it out (game/board.h) and the cards it shows.
constexpr int kTileColumns = 6, kTileSize = 54, kTileX = 184, kTileY = 11, kTiles = 30;
constexpr int kWonTile = 15, kLostTile = 14, kLevelWinTiles = 16;
constexpr int kTourLostTiles = 15;   // lost tiles that end the tour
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
    // `number`: the right answer's place (1 to 4) that a free-text line names, else 0.
    bool right_answer(const nlohmann::json& game, int n, std::string& answer, int* number = nullptr) {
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
            if (number) *number = k;
        } else {
            answer = items[0];
            if (number) *number = 0;
        }
        answer = trimmed(charset_to_utf8(answer));
        return true;
    }

    using Rect = std::array<int, 4>;
    // The answer fields 1 to 4 of each free-text game's card, once a card of it has shown them
    // with its right answer where its line says: such a question is answered without a run.
    std::map<int, std::array<Rect, 5>> free_text_fields;

    // Clicks answer field `chosen` (1 to 4) of tile n's question, right or not, and records it.
    void answer_tile(int n, const nlohmann::json& g, const Rect& rect, bool wrong, const std::string& answer) {
        r.events += tile_click(n) + "wait 40\n" + click((rect[0] + rect[2]) / 2, (rect[1] + rect[3]) / 2) +
                    "wait 400\n";
        (wrong ? r.wrong : r.right)++;
        r.log.push_back("level " + std::to_string(g["dlevel"].get<int>()) + " tile " + std::to_string(n) +
                        " (" + std::string(1, char('A' + int(g["gtype"][n]))) + "): " +
                        (wrong ? "wrong, not " : "") + "\"" + answer + "\"");
    }

    // Plays tile n from the question's card `d` (the dump after the tile's click): its answer
    // clicked.
    bool play_tile(int n, const nlohmann::json& d) {
        if (d.empty()) return fail("no state dump after tile " + std::to_string(n) + ": " + r.stderr_text);
        if (d["card"]["id"] == kBoardCard) return fail("tile " + std::to_string(n) + " asks no question");
        std::string answer;
        int number = 0;
        if (!right_answer(d["game"], n, answer, &number)) return false;
        const int q = ++r.questions;
        const bool wrong = o.lose || o.wrong.count(q) != 0;
        // The answers are drawn into the card's fields 1 to 4 and not kept in them: where the
        // right one went is the game's own record (it5); the game file gives its text.
        std::array<Rect, 5> rects{};
        std::array<bool, 5> found{};
        for (const auto& f : d["fields"]) {
            const int k = f["number"];
            if (f["layer"] != "card" || k < 1 || k > 4) continue;
            for (int i = 0; i < 4; i++) rects[size_t(k)][size_t(i)] = f["rect"][i];
            found[size_t(k)] = true;
        }
        const int it5 = d["game"]["it5"];
        if (it5 < 0 || it5 > 3)
            return fail("question " + std::to_string(q) + " (tile " + std::to_string(n) +
                        "): the game shows its right answer nowhere (it5 " + std::to_string(it5) + ")");
        const int type = d["game"]["gtype"][n];
        if (number == it5 + 1 && found[1] && found[2] && found[3] && found[4]) free_text_fields[type] = rects;
        const int right_field = it5 + 1;
        const int chosen = wrong ? right_field % 4 + 1 : right_field;
        if (!found[size_t(chosen)]) return fail("question " + std::to_string(q) + ": no field " + std::to_string(chosen));
        answer_tile(n, d["game"], rects[size_t(chosen)], wrong, answer);
        return true;
    }

    static int next_tile(const nlohmann::json& g) {
        for (int n = 0; n < kTiles; n++)
            if (answered_by_click(g["gtype"][n])) return n;
        return -1;
    }
    static int count(const nlohmann::json& g, int type) {
        int k = 0;
        for (int n = 0; n < kTiles; n++) k += g["gtype"][n] == type;
        return k;
    }

    // `g`, the board as the answers so far leave it, is foreseen from the last dump: an answer
    // decides its own tile only. A free-text question of a game whose card has been seen is
    // answered from its line alone; any other takes a run, which gives the board as it is and,
    // played on, the card of the tile the foreseen board makes next (made again for its own next
    // tile where the board says otherwise). The board is looked at too when the level or the tour
    // may have ended.
    bool play_level(nlohmann::json d) {
        const int level = d["game"]["dlevel"];
        nlohmann::json g = d["game"];
        for (;;) {
            const int next = next_tile(g);
            const bool may_end = next < 0 || count(g, kWonTile) >= kLevelWinTiles || count(g, kLostTile) >= kTourLostTiles;
            const auto cached = next < 0 ? free_text_fields.end() : free_text_fields.find(g["gtype"][next]);
            if (!may_end && cached != free_text_fields.end()) {
                std::string answer;
                int number = 0;
                if (!right_answer(g, next, answer, &number)) return false;
                const int q = ++r.questions;
                const bool wrong = o.lose || o.wrong.count(q) != 0;
                const int chosen = wrong ? number % 4 + 1 : number;
                answer_tile(next, g, cached->second[size_t(chosen)], wrong, answer);
                g["gtype"][next] = wrong ? kLostTile : kWonTile;
                continue;
            }
            nlohmann::json card;
            d = next < 0 ? run() : run(tile_click(next) + "wait 40\n", &card);
            if (d.empty()) return fail("no state dump after a question: " + r.stderr_text);
            g = d["game"];
            if (g["dlevel"] != level || d["card"]["id"] == kAwardCard || g["gameon"] != 1) return true;
            if (count(g, kWonTile) >= kLevelWinTiles) return true;
            const int now = next_tile(g);
            if (now < 0) return fail("level " + std::to_string(level) + ": no tile left to answer");
            if (now != next) continue;
            const int before = r.wrong;
            if (!play_tile(next, card)) return false;
            g["gtype"][next] = r.wrong > before ? kLostTile : kWonTile;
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
    Tour t{options, r, {}, {}, {}};
    r.ok = t.tour();
    return r;
}

}  // namespace solver
