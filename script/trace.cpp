// trace.cpp: the line that says where a handler stopped: the running handlers, the object whose
// script holds the innermost one (found from the tables of the current card and background),
// the line of that script counted up to the reader's position, and the token read last.
#include "script/trace.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "events/queue.h"
#include "script/lexer.h"
#include "script/navigate.h"
#include "stack/button.h"
#include "stack/card.h"
#include "stack/field.h"
#include "stack/stackfile.h"
#include "stack/stacktab.h"

int trace_scripts = 0;

namespace {

struct Running {
    std::string name;
    std::string what;   // the object whose script holds the handler, named when it began
    uint32_t start;     // where that script's text begins
};
constexpr size_t kMaxTraced = 32;   // deeper calls are not named; the limit of calls is 10
// The entries of the running handlers are the first `named` ones: an entry is kept when its
// handler ends and filled again by the next, so that a call makes no texts anew.
std::vector<Running> running;
size_t named = 0;
size_t depth = 0;

// The script that holds a handler: what it belongs to and where its text begins.
struct Owner {
    std::string what = "the stack script";
    uint32_t at = kStackScriptLoc;      // where the object's script area begins
    uint32_t start = kStackScriptLoc;   // where its text begins (after a part's name)
};

std::string card_words() {
    char buf[128];
    if (cardname[0])
        std::snprintf(buf, sizeof buf, "card \"%s\" (id %u)", cardname, unsigned(wrkcard.cardid));
    else
        std::snprintf(buf, sizeof buf, "card id %u", unsigned(wrkcard.cardid));
    return buf;
}

// The nearest script area that begins at or before loc wins: scripts do not overlap.
void consider(Owner& best, uint32_t at, uint32_t start, uint32_t loc, std::string what) {
    if (at == 0 || at > loc || at < best.at) return;
    best = {std::move(what), at, start};
}

template <class Part>
void consider_parts(Owner& best, uint32_t loc, const char* kind, const Part* parts, int n,
                    int most) {
    if (n > most) n = most;
    for (int i = 0; i < n; ++i) {
        uint32_t at = parts[i].scriptloc;
        if (at == 0 || at > loc || at < best.at) continue;
        char name[kButtonNameSize + 1] = {};
        partbyteread(name, kButtonNameSize, at);
        char buf[160];
        std::snprintf(buf, sizeof buf, "%s \"%s\" (id %u) on ", kind, name,
                      unsigned(parts[i].id));
        consider(best, at, at + uint32_t(std::strlen(name)) + 1, loc, buf + card_words());
    }
}

Owner owner_of(uint32_t loc) {
    Owner best;
    if (!reading_current_stack()) return best;   // the home stack's script, read from its file
    char buf[64];
    std::snprintf(buf, sizeof buf, "the script of background id %u", unsigned(currentbkgdid));
    consider(best, uint32_t(bkgd_scriptloc), uint32_t(bkgd_scriptloc), loc, buf);
    consider(best, card_scriptloc, card_scriptloc, loc, "the script of " + card_words());
    consider_parts(best, loc, "background button", Bbutton, wrkbkgd.Nbut, kMaxButtons);
    consider_parts(best, loc, "background field", Bfield, wrkbkgd.Nfld, kMaxFields);
    consider_parts(best, loc, "card button", Cbutton, wrkcard.Nbut, kMaxButtons);
    consider_parts(best, loc, "card field", Cfield, wrkcard.Nfld, kMaxFields);
    return best;
}

// Line of the script (from 1) at the reader's position: the line breaks before the lookahead.
int line_at(uint32_t start) {
    long here = ip1 ? ip1.tell() - 1 : -1;
    if (here < long(start)) return 1;
    size_t n = size_t(here - long(start));
    if (n > 65536) n = 65536;
    // The script is the reader's file, which is another stack's while a handler that went
    // there goes on.
    std::vector<char> text(n);
    long size = ip1.size();
    if (n > 0 && long(start) < size) {
        size_t have = size_t(size - long(start));
        std::memcpy(text.data(), ip1.bytes() + start, n < have ? n : have);
    }
    int line = 1;
    for (size_t i = 0; i < n; ++i) {
        if (text[i] == '\r') {
            ++line;
            if (i + 1 < n && text[i + 1] == '\n') ++i;
        } else if (text[i] == '\n') {
            ++line;
        }
    }
    return line;
}

const char* symbol(int16_t code) {
    static const char* const kSymbols[] = {"",  "-", "",  "+",  "(",  ")",  "^",
                                           "*", "/", "<=", "<>", "<", ">=", ">",
                                           "&", "&&", "", ",", "", "", "="};
    return code > 0 && code <= T_EQ ? kSymbols[code] : "";
}

std::string token_words() {
    switch (tokenval) {
    case T_END: return "the end of the script";
    case T_QUOTED: return "the text \"" + std::string(literal) + "\"";
    case T_NUMBER: return "\"" + std::string(literal) + "\"";
    default: break;
    }
    const char* s = symbol(tokenval);
    if (*s) return "\"" + std::string(s) + "\"";
    return "\"" + std::string(ident) + "\"";
}

}  // namespace

bool tracing() { return trace_scripts || debugMode; }

// The owner is found when the handler begins: by the time it stops, a GO may have read
// another card's tables.
void trace_handler_begin(const char* name, uint32_t loc) {
    if (depth++ >= kMaxTraced) return;
    if (named == running.size()) running.emplace_back();
    Running& r = running[named++];
    if (std::strcmp(r.name.c_str(), name) != 0) r.name.assign(name);   // mostly the name it had
    if (!tracing()) {
        r.what.clear();
        r.start = 0;
        return;
    }
    StackFilePosition keep;
    Owner owner = owner_of(loc);
    r.what = std::move(owner.what);
    r.start = owner.start;
}

void trace_handler_end() {
    if (depth == 0) return;
    if (depth-- <= kMaxTraced) --named;
}

std::string trace_stop_line(const char* why) {
    if (named == 0) return "";
    StackFilePosition keep;
    const Running& r = running[named - 1];
    std::string stack_name = get_stack_name(reading_stack());
    std::string where;
    if (nextch == nextch2) {
        where = "in the DO text \"" + std::string(strbuf, strnlen(strbuf, kStrbufSize)) + "\"";
    } else {
        where = "line " + std::to_string(line_at(r.start)) + " of its script";
    }
    char buf[1024];
    std::snprintf(buf, sizeof buf,
                  "roamways: stack \"%s\", %s, handler %s, %s: stopped at %s: %s",
                  stack_name.c_str(), r.what.c_str(), r.name.c_str(), where.c_str(),
                  token_words().c_str(), why);
    return buf;
}

void trace_stop(const char* why) {
    if (!tracing()) return;
    std::string line = trace_stop_line(why);
    if (!line.empty()) std::fprintf(stderr, "%s\n", line.c_str());
}
