// script_check.cpp: the stack compiler's check of scripts. Tokens are read as the player's
// lexer reads them (letters in capitals, words looked up in the vocabulary, "--" comments, a
// 0xC2 byte joining a line to the next); each handler's lines are then walked as the
// statement loop walks them.
#include "tools/lib/script_check.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "script/statement_words.h"

namespace scriptcheck {

namespace {

// Token codes of the player's lexer and the keyword codes the check looks at.
enum : int16_t {
    T_MINUS = 1, T_QUOTED = 2, T_LPAREN = 4, T_IDENT = 16, T_COMMA = 17, T_END = 18,
    T_NUMBER = 19,
    K_BACKGROUND = 54, K_BUTTON = 64, K_CARD = 69, K_ELSE = 112, K_END = 114, K_FIELD = 122,
    K_FUNCTION = 135, K_GO = 139, K_ID = 145, K_IF = 147, K_IN = 148, K_OF = 206, K_ON = 208,
    K_PASS = 221, K_REPEAT = 241, K_SELECT = 253, K_STACK = 274, K_THEN = 293, K_TO = 299,
};

struct Token {
    int16_t code;
    std::string text;   // the word, the quoted text or the number, in capitals
    int line;           // script line, from 1
};
using Line = std::vector<Token>;

int upcase(int c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }
bool word_char(int c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; }

struct Lexed {
    std::vector<Line> lines;   // tokens by line; a line joined to the next by 0xC2 is one
    std::vector<std::pair<int, std::string>> problems;   // script line, what is wrong
};

// Tokens as the player's lexer gives them, cut into the lines its line checks see.
Lexed lex_script(const std::string& text, const Vocabulary& words) {
    Lexed out;
    out.lines.emplace_back();
    int line = 1;
    size_t i = 0, n = text.size();
    auto at = [&](size_t k) { return k < n ? upcase(static_cast<unsigned char>(text[k])) : -1; };
    while (i < n) {
        int c = at(i);
        if (c == 0 || c == 9 || c == 32) { ++i; continue; }
        if (c == 13 || c == 10) {
            if (c == 13 && at(i + 1) == 10) ++i;
            ++i;
            ++line;
            out.lines.emplace_back();
            continue;
        }
        if (c == 0xC2) {   // the line goes on: the break after it is no line end
            ++i;
            if (at(i) == 13) {
                ++i;
                ++line;
            }
            continue;
        }
        Line& l = out.lines.back();
        if (c == '-' && at(i + 1) == '-') {
            while (i < n && at(i) != 13 && at(i) != 10) ++i;
            continue;
        }
        if (c == '"') {
            size_t e = i + 1;
            while (e < n && text[e] != '"' && text[e] != '\r' && text[e] != '\n') ++e;
            if (e >= n || text[e] != '"')
                out.problems.push_back({line, "a quoted text that does not end on its line (the "
                                              "player reads on into the next lines)"});
            std::string q;
            for (size_t k = i + 1; k < e; ++k) q += char(upcase(static_cast<unsigned char>(text[k])));
            l.push_back({T_QUOTED, q, line});
            i = e < n && text[e] == '"' ? e + 1 : e;
            continue;
        }
        if (c >= 'A' && c <= 'Z') {
            std::string w;
            while (i < n && word_char(at(i))) w += char(at(i++));
            auto k = words.find(w);
            int16_t code = k == words.end() ? int16_t(T_IDENT) : k->second;
            l.push_back({code, w, line});
            continue;
        }
        if ((c >= '0' && c <= '9') || c == '.') {
            std::string w;
            while (i < n && ((at(i) >= '0' && at(i) <= '9') || at(i) == '.' || at(i) >= 'E'))
                w += char(at(i++));
            l.push_back({T_NUMBER, w, line});
            continue;
        }
        static const std::string kSingles = "-+()^*/<>=&,";
        if (kSingles.find(char(c)) != std::string::npos) {
            int16_t code = c == '(' ? T_LPAREN : c == ',' ? T_COMMA : c == '-' ? T_MINUS : 3;
            l.push_back({code, std::string(1, char(c)), line});
            ++i;
            continue;
        }
        out.problems.push_back(
            {line, "the character '" + std::string(1, char(c)) +
                       "' is no token: the player reads it as the end of the script"});
        l.push_back({T_END, std::string(1, char(c)), line});
        ++i;
    }
    return out;
}

// What a script may name: the parts of its layers and the stack's cards.
struct Scope {
    const stacksrc::Stack* stack = nullptr;
    const std::vector<const stacksrc::Stack*>* world = nullptr;
    std::vector<const stacksrc::Object*> cards;   // the card, or every card a script may be on
    std::vector<const stacksrc::Object*> bkgds;   // the background, or every one
};

std::string upper(const std::string& s) {
    std::string u = s;
    for (char& c : u) c = char(upcase(static_cast<unsigned char>(c)));
    return u;
}

struct Checker {
    const Scope& scope;
    const stacksrc::ScriptAt& where;
    std::vector<std::string>& warnings;
    std::string handler;

    void warn(int line, const std::string& m) {
        warnings.push_back(scope.stack->where(where.file, where.line(line)) + ": warning: " + m);
    }

    // ---- parts and cards named ----

    static bool has_part(const stacksrc::Object& o, bool field, const Token& t, int16_t how) {
        int count = 0;
        for (const stacksrc::Part& p : o.parts) {
            if (p.field != field) continue;
            ++count;
            if (how == K_ID && std::to_string(p.id) == t.text) return true;
            if (how == T_QUOTED && upper(p.name) == t.text) return true;
        }
        if (how == T_NUMBER) return std::atoi(t.text.c_str()) >= 1 && std::atoi(t.text.c_str()) <= count;
        return false;
    }

    // A part reference at tokens[i] (its FIELD or BUTTON word); layer is the word before it.
    void check_part(const Line& l, size_t i, bool card_layer) {
        bool field = l[i].code == K_FIELD;
        size_t k = i + 1;
        if (k >= l.size()) return;
        int16_t how = l[k].code;
        if (how == K_ID) {
            if (++k >= l.size() || l[k].code != T_NUMBER) return;
        } else if (how != T_QUOTED && how != T_NUMBER) {
            return;   // a variable or an expression: known only when the script runs
        }
        const auto& objs = card_layer ? scope.cards : scope.bkgds;
        if (objs.empty()) return;
        for (const stacksrc::Object* o : objs)
            if (has_part(*o, field, l[k], how)) return;
        std::string what = std::string(card_layer ? "card " : "background ") +
                           (field ? "field " : "button ") +
                           (how == K_ID ? "id " + l[k].text
                            : how == T_QUOTED ? "\"" + l[k].text + "\""
                                              : l[k].text);
        std::string of = card_layer ? (scope.cards.size() == 1 ? "the card" : "any card it may be on")
                                    : (scope.bkgds.size() == 1 ? "the background" : "any background");
        warn(l[k].line, what + ": " + of + " has none");
    }

    void check_parts(const Line& l) {
        for (size_t i = 0; i < l.size(); ++i) {
            if (l[i].code != K_FIELD && l[i].code != K_BUTTON) continue;
            int16_t before = i > 0 ? l[i - 1].code : 0;
            // FIELD alone is the background's, BUTTON alone the card's.
            bool card_layer = before == K_CARD || (before != K_BACKGROUND && l[i].code == K_BUTTON);
            check_part(l, i, card_layer);
        }
    }

    const stacksrc::Stack* stack_named(const std::string& name) const {
        for (const stacksrc::Stack* s : *scope.world)
            if (upper(s->name) == name) return s;
        return nullptr;
    }

    // The words GO goes on to read a card reference from; any other skips two tokens.
    static bool goes_somewhere(const Token& t) {
        static const int16_t kWords[] = {
            K_CARD, 194 /* NEXT */, K_BACKGROUND, T_IDENT, 151 /* IT */, K_STACK,
            // ordinals
            48, 109, 110, 124, 127, 128, 132, 133, 156, 175, 200, 201, 209, 251, 258, 259,
            266, 267, 283, 284, 294, 295, 296, 303};
        for (int16_t w : kWords)
            if (t.code == w) return true;
        return false;
    }

    // GO [TO] CARD ID n | CARD "name" [OF|IN STACK "name"]
    void check_go(const Line& l, size_t i) {
        size_t k = i + 1;
        if (k < l.size() && l[k].code == K_TO) ++k;
        if (k >= l.size()) return;
        if (l[k].code == K_STACK) {
            if (k + 1 < l.size() && l[k + 1].code == T_QUOTED && !stack_named(l[k + 1].text))
                warn(l[k + 1].line, "GO to stack \"" + l[k + 1].text + "\": no stack of that name is built with this one");
            return;
        }
        if (!goes_somewhere(l[k])) {
            warn(l[k].line, "GO " + shown(l[k]) +
                                ": GO takes CARD, NEXT, an ordinal or a card's name, and reads "
                                "on from the token after the next as a new statement");
            return;
        }
        if (l[k].code != K_CARD || ++k >= l.size()) return;
        bool by_id = l[k].code == K_ID;
        if (by_id && ++k >= l.size()) return;
        const Token& t = l[k];
        if (by_id ? t.code != T_NUMBER : t.code != T_QUOTED) return;
        const stacksrc::Stack* in = scope.stack;
        if (k + 3 < l.size() && (l[k + 1].code == K_OF || l[k + 1].code == K_IN) &&
            l[k + 2].code == K_STACK && l[k + 3].code == T_QUOTED) {
            in = stack_named(l[k + 3].text);
            if (!in) {
                warn(l[k + 3].line, "GO to stack \"" + l[k + 3].text + "\": no stack of that name is built with this one");
                return;
            }
        }
        for (const stacksrc::Object& c : in->cards)
            if (by_id ? std::to_string(c.id) == t.text : upper(c.name) == t.text) return;
        warn(t.line, std::string("GO to card ") + (by_id ? "id " + t.text : "\"" + t.text + "\"") +
                         ": stack \"" + in->name + "\" has no such card");
    }

    // ---- statements and structures ----

    struct Open {
        char kind;    // 'I' an IF block, 'E' its else block, 'R' a repeat loop
        int line;
    };
    std::vector<Open> open;
    bool then_ahead = false;   // the line above was IF without THEN
    bool else_ahead = false;   // the line above was a one-line IF, which may take an ELSE
    int select_line = 0;       // SELECT ended the handler on this line: only END may follow

    static std::string shown(const Token& t) {
        if (t.code == T_QUOTED) return "\"" + t.text + "\"";
        return "'" + t.text + "'";
    }

    // The statement that begins at l[i]; the rest of the line follows it.
    void statement(const Line& l, size_t i) {
        if (i >= l.size()) return;
        const Token& t = l[i];
        if (t.code == T_IDENT) return;
        if (t.code == K_IF) return if_statement(l, i);
        if (t.code == K_REPEAT) {
            open.push_back({'R', t.line});
            return;
        }
        if (t.code == K_GO) return check_go(l, i);
        if (t.code == K_PASS) {
            if (i + 1 < l.size() && l[i + 1].code != T_IDENT && !is_statement_word(l[i + 1].code))
                warn(l[i + 1].line, "PASS " + shown(l[i + 1]) +
                                        ": a keyword that is no statement ends the handler");
            return;
        }
        if (t.code == K_SELECT) {
            select_line = t.line;
            return;
        }
        if (is_statement_word(t.code) || t.code == K_END) return;
        if (t.code == K_ELSE || t.code == K_THEN) {
            warn(t.line, shown(t) + " where no IF can take it: the handler ends here");
            return;
        }
        if (t.code == T_END) return;   // said already by the lexer
        warn(t.line, shown(t) + (t.code > T_NUMBER ? " is a keyword that begins no statement"
                                                   : " begins no statement") +
                         ": the handler " + handler + " ends here");
    }

    static size_t find(const Line& l, size_t from, int16_t code) {
        for (size_t k = from; k < l.size(); ++k)
            if (l[k].code == code) return k;
        return l.size();
    }

    // What follows THEN at l[k]: nothing (a block), or a statement with perhaps ELSE s2.
    void then_part(const Line& l, size_t k, int if_line) {
        if (k + 1 >= l.size()) {
            open.push_back({'I', if_line});
            return;
        }
        size_t e = find(l, k + 1, K_ELSE);
        Line first(l.begin() + long(k + 1), l.begin() + long(e));
        statement(first, 0);
        if (e < l.size()) statement(l, e + 1);
        else else_ahead = true;
    }

    void if_statement(const Line& l, size_t i) {
        size_t k = find(l, i + 1, K_THEN);
        if (k == l.size()) {
            then_ahead = true;
            return;
        }
        then_part(l, k, l[i].line);
    }

    void else_line(const Line& l) {
        bool ends = l.size() == 1;
        bool after_one_line = else_ahead;
        else_ahead = false;
        if (after_one_line) {
            if (ends) open.push_back({'E', l[0].line});
            else statement(l, 1);
            return;
        }
        if (!open.empty() && open.back().kind == 'I') {
            if (ends) {
                open.back().kind = 'E';
            } else {
                open.pop_back();   // ELSE s closes the block: no END IF follows it
                statement(l, 1);
            }
            return;
        }
        warn(l[0].line, "ELSE without an IF it belongs to: the handler ends here");
    }

    void end_line(const Line& l) {
        int16_t what = l.size() > 1 ? l[1].code : 0;
        if (what == K_IF || what == K_REPEAT) {
            char want = what == K_IF ? 'I' : 'R';
            if (!open.empty() && (open.back().kind == want || (want == 'I' && open.back().kind == 'E'))) {
                open.pop_back();
                return;
            }
            warn(l[0].line, std::string(what == K_IF ? "END IF" : "END REPEAT") +
                                " without its " + (what == K_IF ? "IF" : "REPEAT") +
                                ": the handler ends here");
            return;
        }
        finish(l[0].line);
        handler.clear();
    }

    // The handler ends: what is still open never closes.
    void finish(int line) {
        for (const Open& o : open)
            warn(o.line, std::string(o.kind == 'R' ? "REPEAT without END REPEAT"
                                                   : "IF without END IF") +
                             " in handler " + handler + " (it ends at line " +
                             std::to_string(where.line(line)) + ")");
        open.clear();
        then_ahead = else_ahead = false;
        select_line = 0;
    }

    void line(const Line& l) {
        if (l.empty()) {
            then_ahead = else_ahead = false;
            return;
        }
        int16_t first = l[0].code;
        if (first == K_ON || first == K_FUNCTION) {
            if (!handler.empty()) {
                warn(l[0].line, "handler " + handler + " has no END before this " + l[0].text);
                finish(l[0].line);
            }
            handler = l.size() > 1 ? l[1].text : "";
            if (handler.empty()) warn(l[0].line, l[0].text + " without a handler name");
            return;
        }
        if (handler.empty()) return;   // outside handlers nothing is ever read
        if (select_line && first != K_END)
            warn(l[0].line, "after SELECT (line " + std::to_string(where.line(select_line)) +
                                "), which ends the handler: this never runs");
        select_line = 0;
        check_parts(l);
        bool then_wanted = then_ahead;
        then_ahead = false;
        if (first == K_END) return end_line(l);
        if (first == K_ELSE) return else_line(l);
        else_ahead = false;
        if (first == K_THEN) {
            if (!then_wanted) {
                warn(l[0].line, "THEN without its IF on the line above: the handler ends here");
                return;
            }
            return then_part(l, 0, l[0].line);
        }
        if (then_wanted)
            warn(l[0].line, "IF without THEN (THEN must end the IF line or begin the next): the "
                            "handler ends here");
        statement(l, 0);
    }

    void run(const std::string& text, const Vocabulary& words) {
        Lexed lexed = lex_script(text, words);
        for (const auto& [line, what] : lexed.problems) warn(line, what);
        for (const Line& l : lexed.lines) line(l);
        if (!handler.empty()) {
            warn(int(lexed.lines.size()), "handler " + handler + " has no END");
            finish(int(lexed.lines.size()));
        }
    }
};

void check_script(const std::string& text, const stacksrc::ScriptAt& where, const Scope& scope,
                  const Vocabulary& words, std::vector<std::string>& warnings) {
    if (text.empty()) return;
    Checker c{scope, where, warnings, {}, {}};
    c.run(text, words);
}

}  // namespace

bool read_vocabulary(const std::string& path, Vocabulary& out, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read the vocabulary " + path;
        return false;
    }
    std::string raw;
    int n = 0;
    while (std::getline(in, raw)) {
        ++n;
        std::istringstream l(raw);
        std::string w;
        long code = 0;
        if (!(l >> w) || w[0] == '#') continue;
        if (!(l >> code) || code < 1 || code > 32767) {
            error = path + ":" + std::to_string(n) + ": a word without its code";
            return false;
        }
        out[w] = int16_t(code);
    }
    return true;
}

void check(const stacksrc::Stack& s, const std::vector<const stacksrc::Stack*>& world,
           const Vocabulary& words, std::vector<std::string>& warnings) {
    Scope all{&s, &world, {}, {}};
    for (const auto& c : s.cards) all.cards.push_back(&c);
    for (const auto& b : s.bkgds) all.bkgds.push_back(&b);
    check_script(s.script, s.script_at, all, words, warnings);
    for (const auto& b : s.bkgds) {
        Scope in{&s, &world, {}, {&b}};
        for (const auto& c : s.cards)
            if (c.bkgd == b.id) in.cards.push_back(&c);
        check_script(b.script, b.script_at, in, words, warnings);
        for (const auto& p : b.parts) check_script(p.script, p.script_at, in, words, warnings);
    }
    for (const auto& c : s.cards) {
        Scope in{&s, &world, {&c}, {}};
        for (const auto& b : s.bkgds)
            if (b.id == c.bkgd) in.bkgds.push_back(&b);
        check_script(c.script, c.script_at, in, words, warnings);
        for (const auto& p : c.parts) check_script(p.script, p.script_at, in, words, warnings);
    }
}

}  // namespace scriptcheck
