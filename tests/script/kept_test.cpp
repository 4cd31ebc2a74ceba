// kept_test.cpp: expressions and PUT statements kept by their place in the stack file give what
// reading them again gives: the value, the arena block for block, the reader's tokens, texts, character, position,
// characters read and line ends; for scripts whose text changes under the same positions, DO
// texts, calls, errors and running out of memory. Each case runs with keeping on and off.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cctype>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "base/arena.h"
#include "base/random.h"
#include "events/queue.h"
#include "host/host.h"
#include "script/expr.h"
#include "script/interp.h"
#include "script/kept.h"
#include "script/lexer.h"
#include "script/trace.h"
#include "script/variables.h"
#include "script/vocab_write.h"
#include "script_fixture.h"
#include "stack/stackfile.h"
#include "tests/support/test_support.h"
#include "tools/lib/stack_source.h"

namespace {

// Everything an expression leaves behind that later code may read: the reader, then the arena
// and variable tables (as a digest of every block, header and data, and every handle's place).
std::string state_after(int16_t value) {
    char buf[200];
    std::snprintf(buf, sizeof buf, "tok %d/%d/%d bt %d ch %d at %ld read %d lines %d free %u used %d|",
                  tokenval, oldtokenval, newtokenval, backtrack_flag, ch, ip1.position(),
                  int(lexlen), int(skipline), unsigned(freeptr), int(pused));
    std::string r = buf;
    for (const char* t : {ident, literal, old_ident, old_literal, new_ident, new_literal})
        r += std::string(t) + "|";
    r += std::string(hptr(value)) + "|";
    std::string arena(reinterpret_cast<const char*>(space), freeptr);
    for (int h = 0; h < kHandles; ++h)
        if (ptable[h]) arena += std::to_string(h) + "@" + std::to_string(ptable[h] - space) + ",";
    for (const var1& v : localvar) arena += std::to_string(v.varid) + ":" + std::to_string(v.value) + ",";
    for (const var1& v : globalvar) arena += std::to_string(v.varid) + ":" + std::to_string(v.value) + ",";
    return r + "arena " + std::to_string(std::hash<std::string>()(arena));
}

class KeptTest : public ScriptTest {
protected:
    // A fresh arena and variables, and the reader as at start, whatever ran before.
    void fresh(bool keep) {
        SetUp();
        roam_srand(kDefaultSeed);   // RANDOM gives the same numbers both ways
        copy_lexstate(lexstate, LexState{});
        set_scanner(nextch1);
        skipline = 0;
        keep_expressions = keep;
    }

    void TearDown() override {
        keep_expressions = true;
        trace_scripts = 0;
        ScriptTest::TearDown();
    }

    // Loading a stack tears the last one down, which turns keeping on again: the reading that
    // fresh() chose stays.
    void load_scripts(const std::string& card, const std::string& bkgd = "",
                      const std::string& stack = "", const std::string& events = "") {
        const bool keep = keep_expressions;
        ScriptTest::load_scripts(card, bkgd, stack, events);
        keep_expressions = keep;
    }

    // Reads `text` from a stack file three times over: its first word, then one expression;
    // what each reading left.
    // With `statement`, runs it as a statement instead; `marks` gives the texts that the
    // expression does not read other values at each reading.
    std::vector<std::string> read_three_times(const std::string& text, bool keep,
                                              bool statement = false, bool marks = true) {
        fresh(keep);
        set("X", "41");
        set("S", "A,B");
        set("T", "TRUE");
        set("F", "FALSE");
        if (ip1) std::fclose(ip1);
        FILE* f = std::tmpfile();
        const std::string bytes = cr(text);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::rewind(f);
        ip1 = f;
        lexinit();
        std::vector<std::string> r;
        for (int round = 0; round < 3; ++round) {
            backtrack_flag = 0;
            seek(0);
            nextch();
            lex1();
            // Texts that differ from reading to reading: what the expression does not read
            // stays, what it reads is its own.
            const std::string mark = "R" + std::to_string(marks ? round : 0);
            put_literal(mark.c_str());
            std::strcpy(new_ident, (mark + "I").c_str());
            std::strcpy(new_literal, (mark + "L").c_str());
            if (marks) newtokenval = int16_t(900 + round);
            if (statement) {
                ::statement();
                r.push_back(state_after(kNoHandle) + "|Y " + get("Y") + "|X " + get("X"));
                continue;
            }
            int16_t v = expression();
            r.push_back(state_after(v));
            ffarfree(v);
        }
        std::fclose(ip1);
        ip1 = nullptr;
        return r;
    }
};

struct ExpressionCase {
    const char* text;
    bool kept;   // whether the later readings are kept ones
};

TEST_F(KeptTest, AnExpressionReadAgainOrKeptLeavesTheSame) {
    const ExpressionCase cases[] = {
        {"put x + 1 into x", true},
        {"put x - 1 into x", true},
        {"put x * 3 into y", true},
        {"put x / 0 into y", true},
        {"put x mod 5 into y", true},
        {"put x div 5 into y", true},
        {"put i & \",\" after s", true},
        {"put s && \"z\" before s", true},
        {"if x < 50 then", true},
        {"if x = \"41 \" then", true},
        {"if x <> 41 then", true},
        {"if x >= 41 then", true},
        {"if s contains \"B\" then", true},
        {"if t and f then", true},
        {"if t or f then", true},
        {"put x into y", true},
        {"put 7 into y", true},
        {"put \"text\" into y", true},
        {"put x, y into z", true},
        {"put x\n  + 1 into y", true},            // a line end inside it
        {"put x -- a note\n into y", true},       // a comment and a line end after it
        {"put x   +   1   into y", true},         // blanks before the operator
        {"put x + 1", true},                      // the end of the file after it
        {"put 1e5 + x into y", true},
        {"put x - 1e5 into y", true},             // a number whose text reads as 1
        {"put x * \"7 days\" into y", true},      // a quoted text read as a number
        {"put x mod \"none\" into y", true},
        {"put x + 1 * 2 into y", false},          // three operands
        {"put - x into y", false},
        {"put not t into y", false},
        {"put (x + 1) into y", false},
        {"put x (1) into y", false},              // a call
        {"put dialog into y", false},
        {"put line 1 of s into y", false},
        {"put x is in s into y", false},
        {"put x is not 41 into y", false},
        {"put x + into y", false},
        {"put 1.2.3 into y", false},
        {"put x + aNameOfMoreThanThirtyTwoCharactersLong into y", false},
        {"put x & \"a text longer than thirty-two characters\" into y", false},
        {"put x < 5 < 7 into y", false},
    };
    for (const ExpressionCase& c : cases) {
        const std::vector<std::string> plain = read_three_times(c.text, false);
        const uint64_t runs = kept_runs;
        const std::vector<std::string> kept = read_three_times(c.text, true);
        EXPECT_EQ(kept_runs - runs, c.kept ? 2u : 0u) << c.text;
        ASSERT_EQ(plain.size(), kept.size());
        for (size_t i = 0; i < plain.size(); ++i) EXPECT_EQ(kept[i], plain[i]) << c.text << ", reading " << i;
        TearDown();
    }
}

struct StatementCase {
    const char* text;
    int kept;   // the kept readings among the three
};

TEST_F(KeptTest, APutStatementReadAgainOrKeptLeavesTheSame) {
    const StatementCase cases[] = {
        {"put x + 1 into x\nnext", 2},
        {"put x into y\n  next", 2},
        {"put \"a\" & x after s -- note\n\nnext", 2},
        {"put 5 before x\nput", 2},
        {"put x into y", 2},                        // the end of the file after it
        {"put x - 2 into dialog\nnext", 2},
        {"put x into line 2 of y\nnext", 1},       // only its expression, kept from the second
        {"put x into it\nnext", 1},
        {"put x + 1\nnext", 1},
        {"put x + 1 * 2 into y\nnext", 0},
        {"put x(1) into y\nnext", 0},
    };
    for (const StatementCase& c : cases) {
        const std::vector<std::string> plain = read_three_times(c.text, false, true);
        const uint64_t runs = kept_runs;
        const std::vector<std::string> kept = read_three_times(c.text, true, true);
        EXPECT_EQ(kept_runs - runs, uint64_t(c.kept)) << c.text;
        ASSERT_EQ(plain.size(), kept.size());
        for (size_t i = 0; i < plain.size(); ++i) EXPECT_EQ(kept[i], plain[i]) << c.text << ", reading " << i;
        TearDown();
    }
}

// The rest of a PUT statement whose expression is read each time (INTO, AFTER or BEFORE, a
// variable and the token after it) read again or kept leaves the same.
TEST_F(KeptTest, TheRestOfAPutWhoseExpressionIsReadLeavesTheSame) {
    const StatementCase cases[] = {
        {"put x + 1 * 2 into y\nnext", 1},           // the second reading keeps it
        {"put nohandler(x, 1) after s -- note\n\nnext", 1},
        {"put (x) before newVariable\nput", 1},
        {"put - x into y", 1},                        // the end of the file after it
        {"put x + 1 * 2 into line 2 of y\nnext", 0},
        {"put x + 1 * 2 into it\nnext", 0},
        {"put x + 1 * 2 into card field 1\nnext", 0},
        {"put x + 1 into y\nnext", 0},               // the whole statement kept
    };
    for (const StatementCase& c : cases) {
        const std::vector<std::string> plain = read_three_times(c.text, false, true);
        const uint64_t runs = kept_tails_run;
        const std::vector<std::string> kept = read_three_times(c.text, true, true);
        EXPECT_EQ(kept_tails_run - runs, uint64_t(c.kept)) << c.text;
        ASSERT_EQ(plain.size(), kept.size());
        for (size_t i = 0; i < plain.size(); ++i) EXPECT_EQ(kept[i], plain[i]) << c.text << ", reading " << i;
        TearDown();
    }
}

// Two statements 512 positions apart share a place in the table: the one read later takes it
// over with nothing of the first one's (its variables least of all).
TEST_F(KeptTest, AStatementTakingOverAPlaceFindsItsOwnVariables) {
    set("A", "from a");
    set("B", "from b");
    std::string text = "put a into y\r";
    text += std::string(512 - text.size(), ' ') + "put b into y\r";
    FILE* f = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), f);
    std::rewind(f);
    ip1 = f;
    set_scanner(nextch1);
    auto run_at = [](long at) {
        backtrack_flag = 0;
        seek(int32_t(at));
        nextch();
        lex1();
        statement();
        return htext(get_var_val("Y"));
    };
    std::string r;
    for (long at : {0L, 0L, 512L, 512L, 0L}) r += run_at(at) + ";";
    EXPECT_EQ(r, "from a;from a;from b;from b;from a;");
}

// An if-structure read at its place with the reader as before takes its pre-scan from the last
// time: the reader, the line ends counted, the characters read and the arena as reading it.
TEST_F(KeptTest, AnIfStructureReadAgainOrKeptLeavesTheSame) {
    const char* const texts[] = {
        "if x = 41 then put 1 into y\nnext",
        "if x = 1 then put 1 into y\nelse put 2 into y\nnext",
        "if x = 41 then\n put 1 into y\nelse\n put 2 into y\nend if\nnext",
        "if x = 41\nthen put 1 into y\n\nnext",
        "if x = 41\n\nthen put 1 into y\nnext",
    };
    for (const char* text : texts) {
        const std::vector<std::string> plain = read_three_times(text, false, true, false);
        const uint64_t scans = kept_scans_run;
        const std::vector<std::string> kept = read_three_times(text, true, true, false);
        EXPECT_GE(kept_scans_run - scans, 1u) << text;   // the first reading leaves another reader
        for (size_t i = 0; i < plain.size(); ++i) EXPECT_EQ(kept[i], plain[i]) << text << ", reading " << i;
        TearDown();
    }
    // Another reader before it each time (texts the structure does not read differ): read anew.
    const char* const text = "if t then put x into y\nnext";
    const std::vector<std::string> plain = read_three_times(text, false, true);
    const uint64_t scans = kept_scans_run;
    EXPECT_EQ(read_three_times(text, true, true), plain);
    EXPECT_EQ(kept_scans_run, scans);
}

// The variable tables' searches (kept by name, answered from counts of names, and the first
// empty local entry kept) and kept references give what a plain walk of the tables gives, over
// a long run of adding, searching and freeing at several call levels, with names that share a
// slot and a table that fills up.
TEST_F(KeptTest, VariableSearchesAgreeWithAPlainWalkOfTheTables) {
    std::vector<std::string> names = {"A", "B", "X", "IT", ""};
    for (int i = 0; names.size() < 8 && i < 100000; ++i) {   // two names of A's slot
        std::string n = "N" + std::to_string(i);
        if (name_slot(n.c_str()) == name_slot("A")) names.push_back(n);
    }
    for (int i = 0; i < 90; ++i) names.push_back("V" + std::to_string(i));   // more than a table
    auto plain = [](const char* name) -> int16_t {
        for (int i = 0; i < kLocalVars; ++i)
            if (std::strcmp(hptr(localvar[i].varid), name) == 0) return int16_t(i | kLocalRef);
        for (int i = 0; i < kGlobalVars; ++i)
            if (std::strcmp(hptr(globalvar[i].varid), name) == 0) return int16_t(i);
        int i = 0;
        while (i < kLocalVars - 1 && hptr(localvar[i].varid)[0] != 0) ++i;
        return int16_t(i | kLocalRef);
    };
    std::vector<KeptRef> kept(names.size());
    roam_srand(7);
    const int16_t level = fslvl;
    for (int step = 0; step < 20000; ++step) {
        const int r = roam_rand() % 100;
        // mostly the few names, now and then one of the many
        const size_t k = r < 90 ? size_t(r) % 8 : 8 + size_t(roam_rand()) % 90;
        const char* name = names[k].c_str();
        if (r < 40) {
            const int16_t want = plain(name);
            ASSERT_EQ(var_srh(name), want) << "step " << step << " " << name;
        } else if (r < 70) {
            const int16_t want = plain(name);
            ASSERT_EQ(kept_var_srh(name, kept[k]), want) << "step " << step << " " << name;
        } else if (r < 75) {
            add_global_variable(name);
        } else if (r < 85) {
            fslvl = int16_t(roam_rand() % 3);
            free_local_var();
        } else if (r < 95) {
            fslvl = int16_t(roam_rand() % 3);
        } else if (r < 96) {
            freeheap();   // the tables made again
        } else {
            bool found = false;
            for (const var1& v : localvar) found = found || std::strcmp(hptr(v.varid), name) == 0;
            for (const var1& v : globalvar) found = found || std::strcmp(hptr(v.varid), name) == 0;
            ASSERT_EQ(var_fnd(name), found ? 1 : 0) << "step " << step << " " << name;
        }
    }
    fslvl = level;
}

// A call's argument list read again or kept leaves the same: the values the call is given, the
// reader and the arena, with other texts in the reader before it each time. The calls find no
// handler (their name is no handler's, nor a built-in's).
TEST_F(KeptTest, ACallsArgumentListReadAgainOrKeptLeavesTheSame) {
    const StatementCase cases[] = {
        {"nohandler(x, 1)\nnext", 2},
        {"nohandler(x)\nnext", 2},
        {"nohandler(7)\nnext", 2},
        {"nohandler(\"q\", s, x, 2, \"r\")\nnext", 2},
        {"nohandler(noVariable, x)\nnext", 2},             // a word, not a variable, first
        {"nohandler(x, noVariable)\nnext", 2},
        {"nohandler( x ,  1 ) -- note\n\nnext", 2},
        {"nohandler(x, 1) + 2\nnext", 2},                   // whatever follows the list
        {"put nohandler(x, 1) into y\nnext", 0},   // read first under the PUT's and expression's watches
        {"put nohandler(z, 1) into z\nnext", 0},            // Z a variable from the second on
        {"nohandler(x, y, 1, 2, 3, 4)\nnext", 0},           // six
        {"nohandler(x + 1)\nnext", 0},
        {"nohandler(x, f(1))\nnext", 0},
        {"nohandler(dialog)\nnext", 0},
        {"nohandler x, 1\nnext", 2},                      // without parentheses
        {"nohandler 7, noVariable, \"q\"\nnext", 2},
        {"nohandler noVariable\n(x)", 2},
        {"nohandler 1\n- 2\nnext", 0},                    // the number's expression goes on
        {"nohandler\nnext", 0},
        {"nohandler()\nnext", 0},
        {"nohandler(-1)\nnext", 0},
    };
    for (const StatementCase& c : cases) {
        const std::vector<std::string> plain = read_three_times(c.text, false, true);
        const uint64_t runs = kept_arg_lists_run;
        const std::vector<std::string> kept = read_three_times(c.text, true, true);
        EXPECT_EQ(kept_arg_lists_run - runs, uint64_t(c.kept)) << c.text;
        ASSERT_EQ(plain.size(), kept.size());
        for (size_t i = 0; i < plain.size(); ++i) EXPECT_EQ(kept[i], plain[i]) << c.text << ", reading " << i;
        TearDown();
    }
}

struct StartCase {
    const char* script;
    const char* name;
    uint32_t window;
    int args;
    int kept;   // the kept readings among the three
};

// A handler's start read from its place or kept (the search for the name, the parameter names
// and the first word of the body) leaves the same reader, arena and variables, each time with
// other texts in the reader before it; a start that finds nothing keeps nothing.
TEST_F(KeptTest, AHandlerStartReadAgainOrKeptLeavesTheSame) {
    const StartCase cases[] = {
        {"on f a, b\nend f", "F", 2000, 2, 2},
        {"on f a, b, c\nend f", "F", 2000, 1, 2},               // fewer arguments than names
        {"on f a\nend f", "F", 2000, 3, 2},                     // more
        {"on f x, , y\nend f", "F", 2000, 2, 2},                // a name left out
        {"on f a -- a note\n, b\nend f", "F", 2000, 2, 2},      // a note ends the names
        {"on f\nglobal r\n put 1 into r\nend f", "F", 2000, 0, 2},
        {"function g\n return \"q\" & 12\nend g\non f a\n put a into r\nend f\n", "F", 2000, 1, 2},
        {"on g\nend g\non f a\nend f", "F", 2000, 1, 2},
        {"on f \"a\" a\nend f", "F", 2000, 1, 2},                // a quoted text among the names
        {"on g\nend g", "F", 2000, 1, 0},                       // not there
        {"on g\nend g\non f a\nend f", "F", 5, 1, 0},           // beyond the window
    };
    for (const StartCase& c : cases) {
        auto readings = [&](bool keep) {
            fresh(keep);
            add_global_variable("X");
            set("X", "the global");
            if (ip1) std::fclose(ip1);
            FILE* f = std::tmpfile();
            const std::string bytes = cr(c.script);
            std::fwrite(bytes.data(), 1, bytes.size(), f);
            std::rewind(f);
            ip1 = f;
            ip1.tell();   // the copy taken, so that the first reading can be kept
            std::vector<std::string> r;
            for (int round = 0; round < 3; ++round) {
                const std::string mark = "R" + std::to_string(round);
                put_ident((mark + "I").c_str());
                put_literal((mark + "L").c_str());
                std::strcpy(old_ident, (mark + "OI").c_str());
                std::strcpy(old_literal, (mark + "OL").c_str());
                std::strcpy(new_ident, (mark + "NI").c_str());
                std::strcpy(new_literal, (mark + "NL").c_str());
                int16_t args[3];
                for (int i = 0; i < c.args; ++i) args[i] = s2h((mark + "arg" + std::to_string(i)).c_str());
                const int result = scriptret(0, c.window, c.name, args, c.args);
                for (int i = 0; i < c.args; ++i) ffarfree(args[i]);
                r.push_back(std::to_string(result) + " " + state_after(kNoHandle) + " A " + get("A") +
                            " B " + get("B") + " C " + get("C") + " X " + get("X") + " Y " + get("Y"));
                fslvl = 1;   // the parameters made again each time, as after a call
                free_local_var();
                fslvl = 0;
            }
            std::fclose(ip1);
            ip1 = nullptr;
            return r;
        };
        const std::vector<std::string> plain = readings(false);
        const uint64_t runs = kept_starts_run;
        const std::vector<std::string> kept = readings(true);
        EXPECT_EQ(kept_starts_run - runs, uint64_t(c.kept)) << c.script;
        ASSERT_EQ(plain.size(), kept.size());
        for (size_t i = 0; i < plain.size(); ++i)
            EXPECT_EQ(kept[i], plain[i]) << c.script << ", reading " << i;
        TearDown();
    }
}

// What a handler did: its global R, the arena and the variable tables, and the trace it wrote.
struct Outcome {
    std::string r, arena, trace;
};

class KeptHandlerTest : public KeptTest {
protected:
    // With `trace` off, handler starts are kept too.
    Outcome run_card(const std::string& card, const std::string& stack, bool keep, int times = 2,
                     bool trace = true) {
        fresh(keep);
        load_scripts(card, "", stack);
        trace_scripts = trace ? 1 : 0;
        testing::internal::CaptureStderr();
        Outcome o;
        for (int i = 0; i < times; ++i) {
            send_card("MOUSEUP");
            o.r += get("R") + ";";
        }
        o.trace = testing::internal::GetCapturedStderr();
        trace_scripts = 0;
        o.arena = state_after(kNoHandle);
        return o;
    }
};

struct HandlerCase {
    const char *card, *stack, *r;
};

TEST_F(KeptHandlerTest, HandlersGiveTheSameWithExpressionsKept) {
    const HandlerCase cases[] = {
        {"on mouseUp\n global r\n put 0 into x\n repeat with i = 1 to 300\n  put x + 1 into x\n"
         " end repeat\n put x into r\nend mouseUp\n", "", "300;300;"},
        {"on mouseUp\n global r\n put empty into r\n repeat with i = 1 to 50\n  put i & \",\" after r\n"
         " end repeat\nend mouseUp\n", "", ""},
        // a function called in a loop, its RETURN kept; and a handler calling itself
        {"function plus a, b\n return a + b\nend plus\non mouseUp\n global r\n"
         " repeat with i = 1 to 100\n  put plus(i, 1) into x\n end repeat\n put x into r\n"
         " countDown 4\nend mouseUp\n",
         "on countDown n\n global r\n if n > 0 then\n  put r & n into r\n  put n - 1 into m\n"
         "  countDown m\n end if\nend countDown\n",
         "1014321;1014321;"},
        // DO texts in a loop read from the memory text
        {"on mouseUp\n global r\n put 0 into x\n repeat 5\n  do \"put x + 2 into x\"\n  put x & \"\" into r\n"
         " end repeat\nend mouseUp\n", "", "10;10;"},
        {"on mouseUp\n global r\n put 0 into n\n put empty into r\n repeat while n < 5\n  add 1 to n\n"
         "  if n mod 2 = 0 then put r & n into r\n  else put r & \"-\" into r\n end repeat\nend mouseUp\n",
         "", "-2-4-;-2-4-;"},
        // the variables made in another order in the second run: the references found anew
        {"on mouseUp\n global c\n put 1 - c into c\n order c\nend mouseUp\n"
         "on order c\n global r\n if c = 1 then put 1 into a\n put 2 into b\n put b & a into r\n"
         "end order\n", "", "21;2;"},
        // an error in a line whose expression is kept: each round stops there, the trace the same
        {"on mouseUp\n global r\n put 0 into r\n repeat with i = 1 to 3\n  put r + 1 into r\n"
         "  put r + 1 then\n end repeat\nend mouseUp\n", "", "3;3;"},
    };
    for (const HandlerCase& c : cases)
        for (bool trace : {true, false}) {
            const Outcome plain = run_card(c.card, c.stack, false, 2, trace);
            const uint64_t runs = kept_runs, starts = kept_starts_run;
            const Outcome kept = run_card(c.card, c.stack, true, 2, trace);
            EXPECT_GT(kept_runs, runs) << c.card;
            EXPECT_EQ(kept_starts_run > starts, !trace) << c.card;
            if (*c.r) {
                EXPECT_EQ(plain.r, c.r) << c.card;
            }
            EXPECT_EQ(kept.r, plain.r) << c.card;
            EXPECT_EQ(kept.trace, plain.trace) << c.card;
            EXPECT_EQ(kept.arena, plain.arena) << c.card;
        }
}

// Counted loops whose body is one kept PUT and END REPEAT run their rounds from what the PUT
// kept, and leave the results, the arena, the reader and the trace as reading every round does
// (PUTs that set all of the reader's texts and PUTs that leave some as the loop head puts them
// back); loops that must be read (more statements, a word after the PUT that is not END) read
// them, and loops nested past the loop heads' stack run as they read.
TEST_F(KeptHandlerTest, LoopRoundsOfAKeptPutGiveTheSame) {
    struct LoopCase {
        const char* body;   // of the handler, after "global r"
        const char* r;
        bool kept;          // whether rounds are run from the PUT
    };
    const LoopCase cases[] = {
        {" put 0 into r\n repeat with i = 1 to 40\n  put r + 1 into r\n end repeat\n", "40;40;", true},
        {" put empty into r\n repeat with i = 1 to 12\n  put i & \",\" after r\n end repeat\n",
         "1,2,3,4,5,6,7,8,9,10,11,12,;1,2,3,4,5,6,7,8,9,10,11,12,;", true},
        {" put empty into r\n repeat with i = 1 to 3\n  put i before r -- a note\n\n end repeat\n",
         "321;321;", true},
        {" put 5 into r\n repeat 30\n  put 2 * r into r\n end repeat\n", "0;0;", true},
        {" put 0 into r\n repeat with i = 1 to 5\n  put r - i into r\n end repeat\n"
         " repeat with i = 1 to 5\n  put r + i into r\n end repeat\n", "0;0;", true},
        {" put 0 into x\n repeat with i = 1 to 9\n  put x into r\n  end repeat\n", "0;0;", true},
        {" put 0 into r\n repeat with i = 1 to 9\n  put r + 1 into r\n  put r + 1 into r\n end repeat\n",
         "18;18;", false},
        {" put 0 into r\n repeat 2\n repeat 2\n repeat 2\n repeat 2\n repeat 2\n repeat 2\n"
         "  put r + 1 into r\n end repeat\n end repeat\n end repeat\n end repeat\n end repeat\n"
         " end repeat\n", "", true},   // the innermost loop's rounds: its own head
        {" put 0 into r\n repeat with i = 1 to 3\n  put r + 1 into r then\n end repeat\n", "", false},
    };
    for (const LoopCase& c : cases) {
        const std::string card = std::string("on mouseUp\n global r\n") + c.body + "end mouseUp\n";
        const Outcome plain = run_card(card, "", false);
        const uint64_t rounds = kept_rounds;
        const Outcome kept = run_card(card, "", true);
        EXPECT_EQ(kept_rounds > rounds, c.kept) << c.body;
        if (*c.r) {
            EXPECT_EQ(plain.r, c.r) << c.body;
        }
        EXPECT_EQ(kept.r, plain.r) << c.body;
        EXPECT_EQ(kept.trace, plain.trace) << c.body;
        EXPECT_EQ(kept.arena, plain.arena) << c.body;
    }
}

int breaks_left = 0;
void count_break() {
    if (--breaks_left == 0) ctrl_break = 1;
}

// Ctrl-Break comes at a pump, one every 256 checks for a break: a loop of kept rounds checks as
// often as reading its rounds does, and ends at the same round.
TEST_F(KeptHandlerTest, ABreakEndsALoopOfKeptRoundsAtTheSameRound) {
    auto round_at_the_break = [this](bool keep) {
        fresh(keep);
        std::string events;
        for (int i = 0; i < 40; ++i) events += "break\n";
        load_scripts("on mouseUp\n global r\n put 0 into r\n repeat with i = 1 to 30000\n"
                     "  put r + 1 into r\n end repeat\nend mouseUp\n", "", "", events);
        host_pump(true);   // idle once: the breaks come while it is busy
        host_setvect(kIntCtrlBreak, count_break);
        breaks_left = 1;
        while (!script_break()) {}   // to a pump, so that both runs count from the same place
        ctrl_break = 0;
        breaks_left = 10;
        send_card("MOUSEUP");
        ctrl_break = 0;
        return get("R");
    };
    const std::string plain = round_at_the_break(false);
    EXPECT_LT(std::stoi(plain), 30000) << plain;
    EXPECT_EQ(round_at_the_break(true), plain);
}

// Each form of if-structure in a loop, its pre-scan kept from the second round on: the rounds
// leave the same as reading each structure again. Also at another call level, and ended early.
TEST_F(KeptHandlerTest, IfStructuresInALoopGiveTheSameWithTheirPreScanKept) {
    const char* const forms[] = {
        "if x = 1 then put r & \"T\" into r",
        "if x = 1\nthen put r & \"T\" into r",
        "if x = 1 then\n put r & \"T\" into r\n put r & \"U\" into r\nend if",
        "if x = 1 then put r & \"T\" into r else put r & \"E\" into r",
        "if x = 1 then put r & \"T\" into r\nelse put r & \"E\" into r",
        "if x = 1\nthen put r & \"T\" into r\nelse put r & \"E\" into r",
        "if x = 1 then put r & \"T\" into r\nelse\n put r & \"E\" into r\n put r & \"F\" into r\nend if",
        "if x = 1 then\n put r & \"T\" into r\nelse\n put r & \"E\" into r\nend if",
        "if x = 1 then\n put r & \"T\" into r\nelse put r & \"E\" into r",
        "if x < 3 then\n if x = 1 then\n  put r & \"A\" into r\n end if\n put r & \"B\" into r\nelse\n"
        " if x = 3 then put r & \"C\" into r\n put r & \"D\" into r\nend if",
        "if x = 3 then exit repeat",
        "if x = 3 then\n exit repeat\nend if",
        "if x = 1\n\nthen put r & \"T\" into r",   // THEN two lines below ends the handler
    };
    for (const char* form : forms) {
        // A second structure at the same call level writes the same rows of part places.
        const std::string loop = "repeat with x = 1 to 3\n" + std::string(form) +
                                 "\nput r & \"N\" into r\nif x = 2 then\n put r & 2 into r\n"
                                 "else\n put r & 0 into r\nend if\nend repeat\n";
        const std::string card = "on mouseUp\n global r\n put empty into r\n" + loop +
                                 " put empty into s\n deeper\nend mouseUp\n"
                                 "on deeper\n global r\n put r & \"/\" into r\n" + loop + "end deeper\n";
        const Outcome plain = run_card(card, "", false);
        const uint64_t scans = kept_scans_run;
        const Outcome kept = run_card(card, "", true);
        EXPECT_GT(kept_scans_run, scans) << form;
        EXPECT_EQ(kept.r, plain.r) << form;
        EXPECT_EQ(kept.trace, plain.trace) << form;
        EXPECT_EQ(kept.arena, plain.arena) << form;
    }
}

// Every statement word in its forms, as the script fuzz target's seeds use them: each seed's
// handlers sent in turn, twice over, leave the same results, arena, variables and trace either way.
TEST_F(KeptHandlerTest, TheFuzzSeedScriptsRunTheSameEitherWay) {
    stacksrc::Stack seeds;
    std::string error;
    ASSERT_TRUE(stacksrc::parse(read_file(ROAMWAYS_SEED_SCRIPTS), "seed_scripts.src", seeds, error))
        << error;
    std::vector<std::string> scripts = {seeds.script};
    for (const auto* objects : {&seeds.bkgds, &seeds.cards})
        for (const stacksrc::Object& o : *objects) {
            scripts.push_back(o.script);
            for (const stacksrc::Part& p : o.parts) scripts.push_back(p.script);
        }
    int handlers = 0;
    uint64_t kept = 0;
    for (std::string script : scripts) {
        for (char& c : script)
            if (c == '\r') c = '\n';
        std::vector<std::string> names;
        std::istringstream lines(script);
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            std::string first, name;
            words >> first >> name;
            for (char& c : first) c = char(std::toupper(static_cast<unsigned char>(c)));
            for (char& c : name) c = char(std::toupper(static_cast<unsigned char>(c)));
            if ((first == "ON" || first == "FUNCTION") && !name.empty()) names.push_back(name);
        }
        if (names.empty()) continue;
        auto outcome = [&](bool keep, int tracing_on) {
            fresh(keep);
            load_scripts(script);
            trace_scripts = tracing_on;
            testing::internal::CaptureStderr();
            std::string results;
            for (int round = 0; round < 2; ++round)   // the second reads what the first kept
                for (const std::string& n : names)
                    results += std::to_string(send_card(n.c_str())) + ",";
            const std::string trace = testing::internal::GetCapturedStderr();
            trace_scripts = 0;
            return results + "\n" + trace + state_after(kNoHandle);
        };
        for (int trace : {1, 0}) {   // handler starts kept only with tracing off
            const std::string plain = outcome(false, trace);
            const uint64_t runs = kept_runs;
            EXPECT_EQ(outcome(true, trace), plain) << script;
            kept += kept_runs - runs;
        }
        handlers += int(names.size());
    }
    EXPECT_GT(handlers, 10);
    EXPECT_GT(kept, 10u);
}

// Another text at the same positions: the stack file copy read before, or the keyword table,
// is not the one in use any more, and nothing kept from it counts.
TEST_F(KeptHandlerTest, ATextChangedUnderTheSamePlacesIsReadAnew) {
    const std::string add = "on mouseUp\n global r\n put 10 into r\n put r + 4 into r\nend mouseUp\n";
    const std::string sub = "on mouseUp\n global r\n put 10 into r\n put r - 4 into r\nend mouseUp\n";
    EXPECT_EQ(run_card(add, "", true, 2).r, "14;14;");
    EXPECT_EQ(run_card(sub, "", true, 2).r, "6;6;");

    const std::string mod = "on mouseUp\n global r\n put 10 into r\n put r mod 4 into r\nend mouseUp\n";
    EXPECT_EQ(run_card(mod, "", true, 1).r, "2;");
    // MOD no longer a keyword: "r mod" is a value and a word, and the PUT puts nothing.
    std::string words = read_file(ROAMWAYS_KEYWORDS), out, error;
    words.replace(words.find("\nMOD 177\n"), 9, "\n");
    ASSERT_TRUE(voca_compile(words, out, error)) << error;
    FILE* f = std::tmpfile();
    std::fputs(out.c_str(), f);
    std::rewind(f);
    vocaidxrd(f);
    send_card("MOUSEUP");
    EXPECT_EQ(get("R"), "10");
}

// A loop that fills the arena ends the program at the same round, whichever way it reads.
TEST_F(KeptHandlerTest, OutOfMemoryComesAtTheSameRound) {
    auto round_at_the_end = [this](bool keep) {
        int fds[2];
        if (pipe(fds) != 0) return std::string("no pipe");
        pid_t child = fork();
        if (child == 0) {
            close(fds[0]);
            static int out;
            out = fds[1];
            keep_expressions = keep;
            load_scripts("on mouseUp\n global n\n put empty into s\n repeat with i = 1 to 30000\n"
                         "  put i into n\n  put s & \"0123456789\" into s\n end repeat\nend mouseUp\n");
            std::atexit([] {
                std::string n = htext(get_handle(Gvar_srh("N")));
                if (write(out, n.data(), n.size()) < 0) std::_Exit(3);
            });
            send_card("MOUSEUP");
            std::_Exit(2);   // the loop ran to its end
        }
        close(fds[1]);
        char buf[32] = {};
        ssize_t got = read(fds[0], buf, sizeof buf - 1);
        close(fds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        return std::string(buf, got > 0 ? size_t(got) : 0) + " exit " +
               std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    };
    const std::string plain = round_at_the_end(false);
    EXPECT_NE(plain.find(" exit 0"), std::string::npos) << plain;
    EXPECT_EQ(round_at_the_end(true), plain);
}

}  // namespace
