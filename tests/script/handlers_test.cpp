// handlers_test.cpp: handlers run from a stack file: parameters, GLOBAL, the message path with
// PASS and RETURN, if-structures in every form, repeat loops, depth limits, Ctrl-Break and
// arena use over long loops.
#include <string>

#include "base/arena.h"
#include "events/drivers.h"
#include "events/queue.h"
#include "script/interp.h"
#include "script/variables.h"
#include "script_fixture.h"
#include "stack/card.h"
#include "tests/support/test_support.h"

namespace {

using HandlerTest = ScriptTest;

// A card mouseUp handler whose body is `body`, with R and X global; returns R afterwards.
class BodyTest : public ScriptTest {
protected:
    std::string run_body(const std::string& body, const std::string& x = "") {
        add_global_variable("X");
        set("X", x);
        load_scripts("on mouseUp\n  global r, x\n  put empty into r\n" + body + "\nend mouseUp\n");
        send_card("MOUSEUP");
        return get("R");
    }
};

TEST_F(HandlerTest, ParametersFromAMessageCall) {
    load_scripts(
        "on mouseUp\n  global done\n  doIt 5, \"x\"\n  put \"after\" into done\nend mouseUp\n",
        "on doIt a, b, c\n  global ga, gb, gc\n  put a into ga\n  put b into gb\n"
        "  put \"[\" & c & \"]\" into gc\nend doIt\n");
    EXPECT_EQ(send_card("MOUSEUP"), 0);
    EXPECT_EQ(get("GA"), "5");
    EXPECT_EQ(get("GB"), "X");
    EXPECT_EQ(get("GC"), "[]");       // an argument not passed is empty
    EXPECT_EQ(get("DONE"), "AFTER");  // the caller went on after the call
    EXPECT_EQ(get("A"), "<none>");    // the callee's locals are gone
}

TEST_F(HandlerTest, GlobalSharedByCardBackgroundAndStack) {
    load_scripts("on mouseUp\n  global total\n  put 1 into total\n  addBkgd\n  addStack\nend mouseUp\n",
                 "on addBkgd\n  global total\n  put total + 10 into total\nend addBkgd\n",
                 "on addStack\n  global total\n  put total + 100 into total\nend addStack\n");
    send_card("MOUSEUP");
    EXPECT_EQ(get("TOTAL"), "111");
}

struct PathCase {
    const char *card, *bkgd, *stack, *ran;
};

TEST_F(HandlerTest, MessagePathTriesCardThenBackgroundThenStack) {
    const std::string ask = "on mouseUp\n  global w\n  who\nend mouseUp\n";
    const std::string card = "on who\n  global w\n  put \"card\" into w\nend who\n";
    const std::string bkgd = "on who\n  global w\n  put \"bkgd\" into w\nend who\n";
    const std::string stack = "on who\n  global w\n  put \"stack\" into w\nend who\n";
    const PathCase cases[] = {
        {"y", "y", "y", "CARD"}, {"", "y", "y", "BKGD"}, {"", "", "y", "STACK"},
        {"y", "", "y", "CARD"},  {"", "", "", ""},
    };
    for (const PathCase& c : cases) {
        SetUp();
        load_scripts(ask + (*c.card ? card : ""), *c.bkgd ? bkgd : "", *c.stack ? stack : "");
        send_card("MOUSEUP");
        EXPECT_EQ(get("W"), c.ran) << c.card << c.bkgd << c.stack;
        TearDown();
    }
}

TEST_F(HandlerTest, PassSendsTheWordAlongThePath) {
    load_scripts("on mouseUp\n  pass greet\nend mouseUp\n",
                 "on greet\n  global g\n  put \"hello\" into g\nend greet\n");
    send_card("MOUSEUP");
    EXPECT_EQ(get("G"), "HELLO");
}

TEST_F(HandlerTest, ReturnGivesTheFunctionsResult) {
    load_scripts(
        "on mouseUp\n  global r, s, e\n  put double(21) into r\n  put random(6) into s\n"
        "  put \"<\" & nothing() & \">\" into e\nend mouseUp\n"
        "function random\n  return 99\nend random\n",
        "on nothing\n  put 1 into z\nend nothing\n",
        "function double n\n  return n * 2\n  put 0 into n\nend double\n");
    send_card("MOUSEUP");
    EXPECT_EQ(get("R"), "42");
    EXPECT_EQ(get("S"), "99");     // a handler comes before the built-in function
    EXPECT_EQ(get("E"), "<>");     // no RETURN: the empty text
}

TEST_F(HandlerTest, SelfCallsStopAtTheDepthLimit) {
    load_scripts("on mouseUp\n  global n\n  put 0 into n\n  recurse\nend mouseUp\n"
                 "on recurse\n  global n\n  add 1 to n\n  recurse\nend recurse\n");
    send_card("MOUSEUP");
    EXPECT_EQ(get("N"), "9");
}

TEST_F(HandlerTest, UnknownStatementEndsTheHandlerSilently) {
    load_scripts("on mouseUp\n  global r\n  put 1 into r\n  then\n  put 2 into r\nend mouseUp\n");
    EXPECT_EQ(send_card("MOUSEUP"), kUnknownStatement);
    EXPECT_EQ(get("R"), "1");
}

TEST_F(HandlerTest, HandlerBeyondTheSearchWindowIsNotRun) {
    std::string filler = "-- " + std::string(200, 'x') + "\n";
    load_scripts(filler + "on mouseUp\n  global r\n  put 1 into r\nend mouseUp\n");
    EXPECT_EQ(scriptret(card_scriptloc, 100, "MOUSEUP"), 0);
    EXPECT_EQ(get("R"), "<none>");
    scriptret(card_scriptloc, 300, "MOUSEUP");
    EXPECT_EQ(get("R"), "1");
}

struct IfCase {
    const char* name;
    const char* text;   // followed by a line that appends N
    const char* if_one; // R when X is 1
    const char* if_two; // R when X is 2
};

class IfTest : public BodyTest {};

TEST_F(IfTest, EveryForm) {
    const IfCase cases[] = {
        {"1 one line", "if x = 1 then put \"T\" into r", "TN", "N"},
        {"2 THEN below", "if x = 1\nthen put \"T\" into r", "TN", "N"},
        {"3 block", "if x = 1 then\n put \"T\" into r\n put r & \"U\" into r\nend if", "TUN", "N"},
        {"11 one line", "if x = 1 then put \"T\" into r else put \"E\" into r", "TN", "EN"},
        {"11 two lines", "if x = 1 then put \"T\" into r\nelse put \"E\" into r", "TN", "EN"},
        {"21", "if x = 1\nthen put \"T\" into r\nelse put \"E\" into r", "TN", "EN"},
        {"31 after one line", "if x = 1 then put \"T\" into r\nelse\n put \"E\" into r\n put r & \"F\" into r\nend if",
         "TN", "EFN"},
        {"31 after block", "if x = 1 then\n put \"T\" into r\nelse\n put \"E\" into r\nend if", "TN", "EN"},
        {"4 else statement", "if x = 1 then\n put \"T\" into r\nelse put \"E\" into r", "TN", "EN"},
        {"nested blocks",
         "if x = 1 then\n if x = 1 then\n  put \"A\" into r\n end if\n put r & \"B\" into r\nelse\n"
         " if x = 2 then put \"C\" into r\n put r & \"D\" into r\nend if",
         "ABN", "CDN"},
    };
    for (const IfCase& c : cases) {
        for (int x = 1; x <= 2; ++x) {
            SetUp();
            std::string body = std::string(c.text) + "\nput r & \"N\" into r";
            EXPECT_EQ(run_body(body, std::to_string(x)), x == 1 ? c.if_one : c.if_two)
                << c.name << " with x = " << x;
            TearDown();
        }
    }
}

TEST_F(IfTest, OnlyTrueInCapitalsHolds) {
    EXPECT_EQ(run_body("if x then put \"T\" into r", "true"), "");
    EXPECT_EQ(run_body("if x then put \"T\" into r", "TRUE"), "T");
}

TEST_F(IfTest, ElseIfChains) {
    const std::string body =
        "repeat with i = 1 to 4\n"
        "  if i = 1 then\n    put r & \"a\" into r\n"
        "  else if i = 2 then\n    put r & \"b\" into r\n"
        "  else\n    if i = 3 then put r & \"c\" into r\n    else put r & \"d\" into r\n"
        "  end if\n"
        "end repeat";
    EXPECT_EQ(run_body(body), "ABCD");
}

// Nesting past the position tables and the token stack is the script author's fault; the
// interpreter must not write past them (the sanitizer build checks).
TEST_F(IfTest, NestingDeeperThanTheTablesStaysInBounds) {
    auto nest = [](int depth) {
        std::string open, close;
        for (int i = 0; i < depth; ++i) {
            open += "if x = 1 then\n";
            close += "end if\n";
        }
        return open + "put \"deep\" into r\n" + close;
    };
    EXPECT_EQ(run_body(nest(9), "1"), "DEEP");
    run_body(nest(12), "1");
    std::string loops;
    for (int i = 0; i < 7; ++i) loops += "repeat 2\n";
    loops += "put r & \"x\" into r\n";
    for (int i = 0; i < 7; ++i) loops += "end repeat\n";
    run_body(loops);
}

TEST_F(HandlerTest, ArgumentsBeyondTwentyAreDropped) {
    std::string call = "take", params = "on take";
    for (int i = 1; i <= 22; ++i) {
        call += (i > 1 ? ", " : " ") + std::to_string(i);
        params += (i > 1 ? ", p" : " p") + std::to_string(i);
    }
    load_scripts("on mouseUp\n  " + call + "\nend mouseUp\n" + params +
                 "\n  global a, b\n  put p20 into a\n  put \"[\" & p21 & \"]\" into b\nend take\n");
    send_card("MOUSEUP");
    EXPECT_EQ(get("A"), "20");
    EXPECT_EQ(get("B"), "[]");
}

TEST_F(IfTest, ThenTwoLinesBelowEndsTheHandler) {
    EXPECT_EQ(run_body("put 1 into r\nif x = 1\n\nthen put 2 into r", "1"), "1");
}

struct RepeatCase {
    const char* text;
    const char* r;
};

class RepeatTest : public BodyTest {};

TEST_F(RepeatTest, EveryForm) {
    const RepeatCase cases[] = {
        {"repeat with i = 1 to 3\n put r & i into r\nend repeat", "123"},
        {"repeat with i = 3 to 1\n put r & i into r\nend repeat", "1"},
        {"repeat with i = 0 - 1 to 1\n put r & i & \",\" into r\nend repeat", "-1,0,1,"},
        {"repeat 3\n put r & \"x\" into r\nend repeat", "XXX"},
        {"repeat 0\n put r & \"x\" into r\nend repeat", "X"},
        {"repeat 5 times\n put r & \"x\" into r\nend repeat", "XXXXX"},
        {"repeat forever\n put r & \"x\" into r\nend repeat", "X"},
        {"put 0 into n\nrepeat while n < 3\n add 1 to n\n put r & n into r\nend repeat", "123"},
        {"repeat while false\n put \"bad\" into r\n repeat 2\n  put 1 into q\n end repeat\nend repeat", ""},
        {"repeat with i = 1 to 5\n if i = 3 then exit repeat\n put r & i into r\nend repeat", "12"},
        {"repeat with i = 1 to 2\n repeat with j = 1 to 2\n  put r & i & j into r\n end repeat\n"
         " put r & \";\" into r\nend repeat",
         "1112;2122;"},
        {"repeat 3\n put r & \"x\" into r\n exit mouseUp\nend repeat\nput \"no\" into r", "X"},
        {"repeat with i = 1 to 3\n if i = 2 then\n  put r & \"!\" into r\n else\n  put r & i into r\n end if\nend repeat",
         "1!3"},
    };
    for (const RepeatCase& c : cases) {
        SetUp();
        std::string text = c.text;
        bool leaves = text.find("exit mouseUp") != std::string::npos;
        std::string r = run_body(text + "\nput r & \"/\" into r");
        EXPECT_EQ(r, std::string(c.r) + (leaves ? "" : "/")) << c.text;
        TearDown();
    }
}

// A loop or if-structure in the statement DO runs reads its positions in that text, not in the
// stack file; the handler goes on after DO.
TEST_F(RepeatTest, LoopsAndIfsInsideADoText) {
    const RepeatCase cases[] = {
        {"do \"repeat with i = 1 to 3 put r & i into r end repeat\"", "123"},
        {"do \"repeat 2 put r & 5 into r end repeat\"", "55"},
        {"do \"repeat with i = 1 to 4 if i = 3 then exit repeat else put r & i into r end repeat\"",
         "12"},
        {"do \"if 1 = 1 then put 7 into r else put 8 into r\"", "7"},
        {"do \"if 1 = 2 then put 7 into r else put 8 into r\"", "8"},
    };
    for (const RepeatCase& c : cases) {
        SetUp();
        EXPECT_EQ(run_body(std::string(c.text) + "\nput r & \"/\" into r"), std::string(c.r) + "/")
            << c.text;
        TearDown();
    }
}

TEST_F(RepeatTest, ArenaStaysBoundedOverLongLoops) {
    EXPECT_EXIT(
        {
            std::string r = run_body(
                "repeat with i = 1 to 10000\n"
                "  put \"abc,\" & i into v\n  put v && v into w\n  put item 2 of w into z\n"
                "  put z into line 2 of w\n  nothingHere i, w\n  put r & \"\" into r\n"
                "end repeat\nput \"done\" into r");
            const bool bounded = r == "DONE" && pused < kHandles;
            TearDown();   // exit skips the destructors: the stack's folder goes here
            std::exit(bounded ? 42 : 1);
        },
        ::testing::ExitedWithCode(42), "");
}

TEST_F(RepeatTest, CtrlBreakEndsAnEndlessLoop) {
    load_scripts("on mouseUp\n  global r\n  deeper\n  put \"after\" into r\nend mouseUp\n"
                 "on deeper\n  repeat while true\n    put 1 into x\n  end repeat\nend deeper\n",
                 "", "", "wait 1\nbreak\n");
    install_keyboard();
    host_pump(true);   // the player has settled and waits: the user presses Ctrl-Break later
    ASSERT_EQ(ctrl_break, 0);
    EXPECT_EQ(send_card("MOUSEUP"), kLeaveHandler);
    EXPECT_EQ(ctrl_break, 1);
    EXPECT_EQ(get("R"), "");   // the whole handler ended, not only the loop
}

}  // namespace

namespace {

// A loop runs its rounds exactly, on the first run of its handler and on every later one,
// whatever ran before it: another stack's script, another handler of the same script, a
// handler reached through the message path from the card, background or stack.
TEST_F(RepeatTest, RoundsAreTheSameOnTheFirstAndLaterRuns) {
    const std::string count3 =
        "on count3\n  global r\n  repeat with i = 1 to 3\n    put x + 1 into x\n  end repeat\n"
        "  put r & x into r\nend count3\n"
        "on other\n  put 1 into y\n  if y = 1 then put 2 into y\n  repeat 2\n    put y into z\n"
        "  end repeat\nend other\n";
    const std::string before =
        "on mouseUp\n  put 5 into y\n  repeat with i = 1 to 7\n    put y + 1 into y\n"
        "  end repeat\nend mouseUp\n";
    const char* bodies[] = {
        "on mouseUp\n  global r\n  count3\nend mouseUp\n",
        "on mouseUp\n  global r\n  other\n  count3\nend mouseUp\n",
        "on mouseUp\n  global r, x\n  repeat with i = 1 to 3\n    put x + 1 into x\n  end repeat\n"
        "  put x into r\nend mouseUp\n",
    };
    for (const char* body : bodies)
        for (int where = 0; where < 3; ++where) {   // count3 in the card, background, stack
            load_scripts(before);
            send_card("MOUSEUP");
            load_scripts(std::string(body) + (where == 0 ? count3 : ""), where == 1 ? count3 : "",
                         where == 2 ? count3 : "");
            std::string r;
            for (int k = 0; k < 3; ++k) {
                send_card("MOUSEUP");
                r += get("R") + ",";
                freeheap();
            }
            EXPECT_EQ(r, "3,3,3,") << body << "(count3 in part " << where << ")";
        }
}

}  // namespace
