// world_content_test.cpp: the game's stacks as the game expects them: the cards it names by id
// on their backgrounds, the parts it counts on by number, and every card reachable from the
// title screen by the cards' scripts and the game commands they call.
// GCC's -Wmaybe-uninitialized misfires inside <regex> when built with the sanitizers (the
// matcher's inlined state vectors); the warning is a false positive, so it is off for this file.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>

#include "tests/stack/stack_fixture.h"
#include "tools/lib/stack_source.h"

namespace {

using stacksrc::Object;
using stacksrc::Part;

stacksrc::Stack parse_source(const std::string& path) {
    stacksrc::Stack s;
    std::string error;
    EXPECT_TRUE(stacksrc::parse(read_file(path), path, s, error)) << error;
    return s;
}

struct World {
    stacksrc::Stack game = parse_source(CONTENT_STACKS "/game/roamways.src");
    stacksrc::Stack nation = parse_source(CONTENT_STACKS "/nation/nation.src");
};

const Object* find_card(const stacksrc::Stack& s, uint32_t id) {
    for (const Object& c : s.cards)
        if (c.id == id) return &c;
    return nullptr;
}
const Object* find_bkgd(const stacksrc::Stack& s, uint32_t id) {
    for (const Object& b : s.bkgds)
        if (b.id == id) return &b;
    return nullptr;
}
// Button or field number n (from 0) of an object, as the game counts them.
const Part* nth(const Object& o, bool field, size_t n) {
    for (const Part& p : o.parts)
        if (p.field == field && n-- == 0) return &p;
    return nullptr;
}
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}
bool calls(const Part* p, const std::string& word) {
    return p && std::regex_search(lower(p->script), std::regex("\\b" + word + "\\b"));
}

TEST(StackContent, TheCardsTheGameNamesLieOnTheirBackgrounds) {
    World w;
    EXPECT_EQ(w.game.name, "ROAMWAYS");
    EXPECT_EQ(w.game.file, "ROAMWAYS");
    EXPECT_EQ(w.nation.name, "NATION");
    const std::map<uint32_t, bool> on_game_background = {
        {90315, true},  {124101, true}, {124464, true}, {125950, true}, {2527, false},
        {12400, false}, {114711, true}, {123415, true}, {120531, true}, {121084, true},
        {122163, true}, {123017, true}, {121791, true}, {118775, true}, {116336, true},
        {116943, true}, {117430, true}, {119463, true}, {115869, true}, {117992, true},
        {119953, true}, {44039, false}, {82571, false}, {80705, false}};
    for (const auto& [id, game] : on_game_background) {
        const Object* c = find_card(w.game, id);
        ASSERT_TRUE(c) << "card " << id;
        EXPECT_EQ(c->bkgd == 30384, game) << "card " << id;
    }
    const Object* bg = find_bkgd(w.game, 30384);
    ASSERT_TRUE(bg);
    const Part* info = nth(*bg, true, 5);
    ASSERT_TRUE(info) << "the game background needs six fields";
    EXPECT_EQ(info->font, 20);   // font 2578: 20 at 18, lines of 24
    EXPECT_EQ(info->size, 18);
    EXPECT_EQ(info->height, 24);
    EXPECT_TRUE(std::any_of(bg->parts.begin(), bg->parts.end(), [](const Part& p) {
        return p.field && p.name == "MAINQUESTION";
    }));
    // The first card is the home card, under the title screen.
    EXPECT_EQ(w.game.cards.at(size_t(w.game.start)).id, 2527u);
}

TEST(StackContent, TheBoardAndTheQuestionCardsHoldThePartsTheGameCounts) {
    World w;
    const Object& board = *find_card(w.game, 90315);
    for (size_t n = 0; n < 30; n++) {
        const Part* tile = nth(board, false, n);
        ASSERT_TRUE(tile) << "tile " << n;
        EXPECT_TRUE(calls(tile, "guess")) << "tile " << n;
        EXPECT_EQ(tile->left, 184 + 54 * int(n % 6)) << "tile " << n;
        EXPECT_EQ(tile->top, 11 + 54 * int(n / 6)) << "tile " << n;
    }
    // The choices of the new-or-saved prompt: a new game, the saved games of the score card,
    // the opening drawing before a new game; and Back.
    const std::pair<uint16_t, const char*> choices[] = {
        {113, "newgame"}, {142, "dogamemisc sg"}, {115, "firstgame"}, {133, "deque"}};
    for (const auto& [id, word] : choices) {
        auto it = std::find_if(board.parts.begin(), board.parts.end(),
                               [&](const Part& p) { return !p.field && p.id == id; });
        ASSERT_NE(it, board.parts.end()) << "choice button " << id;
        EXPECT_TRUE(it->flags & 0x80) << "choice button " << id << " starts hidden";
        EXPECT_TRUE(calls(&*it, word)) << "choice button " << id;
    }
    const Part* points = nth(board, true, 0);
    ASSERT_TRUE(points);
    EXPECT_THAT(points->name, "DRAWING");
    auto decision = std::find_if(board.parts.begin(), board.parts.end(),
                                 [](const Part& p) { return p.field && p.name == "FIRSTDECISION"; });
    ASSERT_NE(decision, board.parts.end());
    EXPECT_TRUE(decision->flags & 0x80);

    // Card, buttons or fields (from, to), and the command their clicks send.
    const struct {
        uint32_t card;
        bool field;
        size_t from, to;
        const char* word;
    } clicks[] = {
        {114711, false, 0, 7, "match"},   {123415, false, 1, 4, "pixcheck"},
        {123415, true, 0, 3, "checkit"},  {120531, false, 0, 8, "checkclam"},
        {121084, true, 0, 3, "checkit"},  {122163, true, 0, 3, "checkit"},
        {123017, true, 0, 3, "checkit"},  {121791, true, 0, 3, "checkit"},
        {118775, true, 0, 3, "checkit"},  {116336, true, 0, 3, "checkit"},
        {116943, true, 0, 3, "checkit"},  {117430, true, 0, 3, "checkit"},
        {119463, true, 0, 3, "checkit"},  {115869, true, 0, 3, "checkit"},
        {117992, true, 0, 3, "checkit"},  {119953, true, 0, 3, "checkit"},
        {124101, false, 0, 7, "sgame"},
    };
    for (const auto& c : clicks)
        for (size_t n = c.from; n <= c.to; n++)
            EXPECT_TRUE(calls(nth(*find_card(w.game, c.card), c.field, n), c.word))
                << "card " << c.card << (c.field ? " field " : " button ") << n;
    EXPECT_EQ(nth(*find_card(w.game, 114711), true, 5)->name, "CLICKS");
    EXPECT_EQ(nth(*find_card(w.game, 120531), true, 9)->name, "WORD");
    EXPECT_EQ(nth(*find_card(w.game, 120531), true, 10)->name, "MISSED");
    for (const Object& c : w.game.cards)
        if (c.bkgd == 30384 && c.id != 125950 && c.id != 124464) {   // not the award, the rules
            auto help = std::find_if(c.parts.begin(), c.parts.end(),
                                     [](const Part& p) { return p.field && p.name == "HELP"; });
            EXPECT_NE(help, c.parts.end()) << "card " << c.id << " has no HELP field";
        }

    const Object& lang = *find_card(w.game, 44039);
    EXPECT_TRUE(nth(lang, false, 11) && nth(lang, true, 11)) << "twelve word rows of each kind";
    const Object& lang_bg = *find_bkgd(w.game, lang.bkgd);
    const char* const names[] = {"Arabic",   "English",    "French",  "German", "Hawaiian",
                                 "Hebrew",   "Japanese",   "Portuguese", "Spanish", "Swahili"};
    for (size_t i = 0; i < 10; i++) EXPECT_EQ(nth(lang_bg, true, i)->name, names[i]);
}

// The cards each card's scripts lead to, by their own GO and the game commands they call.
std::vector<std::pair<std::string, std::string>> links(const stacksrc::Stack& s, const Object& c) {
    std::string text = c.script;
    for (const Part& p : c.parts) text += "\r" + p.script;
    if (const Object* b = find_bkgd(s, c.bkgd)) {
        text += "\r" + b->script;
        for (const Part& p : b->parts) text += "\r" + p.script;
    }
    text = lower(text);
    std::vector<std::pair<std::string, std::string>> out;   // (stack, card id or "name:NAME")
    auto to = [&](const std::string& card, const std::string& stack = "") {
        out.push_back({stack.empty() ? lower(s.name) : stack, card});
    };
    const std::vector<std::string> title = {"90315", "2527"};   // the title screen's two halves
    std::smatch m;
    for (auto it = text.cbegin();
         std::regex_search(it, text.cend(), m, std::regex("go to card id (\\d+)")); it = m[0].second)
        to(m[1]);
    for (auto it = text.cbegin();
         std::regex_search(it, text.cend(), m,
                           std::regex("go to card \"([^\"]+)\"(?: of stack \"([^\"]+)\")?"));
         it = m[0].second)
        to("name:" + std::string(m[1]), m[2]);
    for (auto it = text.cbegin();
         std::regex_search(it, text.cend(), m, std::regex("dogamemisc (\\w+)")); it = m[0].second) {
        const std::string word = m[1];
        if (word.rfind("fg", 0) == 0) to("124464");
        else if (word[0] == 'f' || word[0] == 'n' || word == "sn") to("90315");
        else if (word == "sg" || word[0] == 'e' || word[0] == 'q') to("124101");
    }
    auto has = [&](const char* w) { return std::regex_search(text, std::regex(std::string("\\b") + w + "\\b")); };
    if (has("gogame") || has("firstgame") || has("newgame")) to("90315");
    if (has("deque") || has("quitgame"))
        for (const auto& t : title) to(t);
    if (has("guess"))   // the tiles' games, and the award at the end of the last level
        for (const char* q : {"114711", "123415", "120531", "121084", "122163", "123017", "121791",
                              "118775", "116336", "116943", "117430", "119463", "115869", "117992",
                              "119953", "125950"})
            to(q);
    if (has("select"))   // a line of a list field names a card of NATION
        for (const Part& p : c.parts)
            if (p.field && calls(&p, "select"))
                for (const auto& e : c.contents)
                    if (e.owner == -int(p.id)) {
                        std::string lines = e.bytes.substr(1), line;
                        for (char ch : lines + "\r")
                            if (ch == '\r') to("name:" + lower(line), "nation"), line.clear();
                            else line += ch;
                    }
    return out;
}

TEST(StackContent, EveryCardIsReachableFromTheTitleScreen) {
    World w;
    std::map<std::string, const stacksrc::Stack*> stacks = {{"roamways", &w.game},
                                                            {"nation", &w.nation}};
    auto id_of = [&](const std::string& stack, const std::string& card) -> std::string {
        if (card.rfind("name:", 0) != 0) return card;
        for (const Object& c : stacks.at(stack)->cards)
            if (lower(c.name) == card.substr(5)) return std::to_string(c.id);
        ADD_FAILURE() << "no card named " << card.substr(5) << " in " << stack;
        return "";
    };
    std::set<std::pair<std::string, std::string>> seen;
    std::vector<std::pair<std::string, std::string>> todo = {{"roamways", "90315"},
                                                             {"roamways", "2527"}};
    while (!todo.empty()) {
        auto [stack, card] = todo.back();
        todo.pop_back();
        card = id_of(stack, card);
        if (card.empty() || !seen.insert({stack, card}).second) continue;
        const Object* c = find_card(*stacks.at(stack), uint32_t(std::stoul(card)));
        ASSERT_TRUE(c) << "a link to card " << card << " of " << stack << ", which is not there";
        for (const auto& l : links(*stacks.at(stack), *c)) todo.push_back(l);
    }
    for (const auto& [name, s] : stacks)
        for (const Object& c : s->cards)
            EXPECT_TRUE(seen.count({name, std::to_string(c.id)}))
                << "card " << c.id << " \"" << c.name << "\" of " << name << " is not reached";
}

}   // namespace
