// chunks_test.cpp: reading chunks of a text and writing them into containers with PUT and
// DELETE; the variable tables.
#include <string>

#include "base/arena.h"
#include "script/chunks.h"
#include "script/expr.h"
#include "script/interp.h"
#include "script/script_dump.h"
#include "script/variables.h"
#include "script_fixture.h"

namespace {

using ChunkTest = ScriptTest;

struct ReadCase {
    const char* value;   // of the variable X
    const char* source;
    const char* result;
};

TEST_F(ChunkTest, Reads) {
    const ReadCase cases[] = {
        {"a,b,c", "item 2 of x", "b"},
        {"a,b,c", "last item of x", "c"},
        {"a,b,c", "item 4 of x", ""},
        {"a,b,c", "item 0 of x", ""},
        {"a,b,c", "first item of x", "a"},
        {"solo", "any item of x", "solo"},
        {"one two  three", "word 3 of x", ""},
        {"one two  three", "word 4 of x", "three"},
        {"one two  three", "second word of x", "two"},
        {"abcdef", "char 2 of x", "b"},
        {"abcdef", "char 2 to 4 of x", "bcd"},
        {"abcdef", "first char of x", "a"},
        {"abcdef", "last char of x", "f"},
        {"abcdef", "char 9 of x", ""},
        {"abcdef", "char 5 to 20 of x", "ef"},
        {"l1\rl2,b c\rl3", "line 2 of x", "l2,b c"},
        {"l1\rl2,b c\rl3", "word 2 of item 2 of line 2 of x", "c"},
        {"l1\rl2,b c\rl3", "char 1 of word 2 of item 2 of line 2 of x", "c"},
        {"l1\rl2,b c\rl3", "third line of x", "l3"},
        {"a\xFF,b", "item 1 of x", "a"},
    };
    for (const ReadCase& c : cases) {
        set("X", c.value);
        set("N", "2");
        EXPECT_EQ(eval(c.source), c.result) << c.source << " with x = " << c.value;
    }
}

TEST_F(ChunkTest, ChunkNumbersFromExpressions) {
    set("X", "a,b,c");
    set("N", "3");
    EXPECT_EQ(eval("item n of x"), "c");
    EXPECT_EQ(eval("char n + 1 of \"wxyz\""), "Z");   // script text reads in capitals
    set("X", "p\rq");
    set("N", "2");
    EXPECT_EQ(eval("line n of x"), "q");
}

TEST_F(ChunkTest, LongRangesAreCutToThirtyNineCharacters) {
    set("X", std::string(60, 'z'));
    EXPECT_EQ(eval("char 1 to 60 of x"), std::string(39, 'z'));
}

struct WriteCase {
    const char* before;   // the value of V
    const char* statement;
    const char* after;
};

TEST_F(ChunkTest, PutAndDelete) {
    const WriteCase cases[] = {
        {"", "put 5 into v", "5"},
        {"5", "put 3 after v", "53"},
        {"53", "put 1 before v", "153"},
        {"", "put \"X\" into line 3 of v", "\r\rX"},
        {"a\rb\rc", "put \"Z\" into line 2 of v", "a\rZ\rc"},
        {"a\rb", "put \"Z\" into line 2 of v", "a\rZ"},
        {"a\rb", "put \"Z\" into last line of v", "a\rZ"},
        {"abc", "put \"Z\" into char 2 of v", "aZc"},
        {"abc", "put \"YZ\" into char 1 of v", "YZbc"},
        {"abc", "put \"Z\" into char 5 of v", "abcZ"},
        {"a,b", "put \"Z\" into item 1 of v", "Z"},
        {"a,b", "put \"Z\" into item 2 of v", "a,b,Z"},
        {"0123456789,12345", "put \"abcdef\" into item 2 of v", "0123456789,12345,AB"},
        {"a,b,c", "put \"Z\" into item 3 of v", "a,b,Z"},
        {"one two", "put \"Z\" into word 2 of v", "Z"},
        {"a\rb\rc", "delete line 2 of v", "a\rc"},
        {"a\rb\rc", "delete line 3 of v", "a\rb"},
        {"a", "delete line 1 of v", ""},
        {"abc", "delete last char of v", "ab"},
        {"abcdef", "delete char 2 to 4 of v", "aef"},
        {"a,b", "delete item 1 of v", "a,b"},
        {"keep", "put 1 onto v", "keep"},
    };
    for (const WriteCase& c : cases) {
        set("V", c.before);
        run(c.statement);
        EXPECT_EQ(get("V"), c.after) << c.statement << " with v = " << c.before;
    }
}

TEST_F(ChunkTest, PutIntoItAndGet) {
    run("get \"abc\"");
    EXPECT_EQ(get("IT"), "ABC");
    run("put 7 into it");
    EXPECT_EQ(get("IT"), "7");
    set("V", "40");
    run("add 2 to v");
    EXPECT_EQ(get("V"), "42");
    run("add 2 to w");
    EXPECT_EQ(get("W"), "2");
}

TEST_F(ChunkTest, LocalsBeforeGlobalsAndReleasedByLevel) {
    add_global_variable("SCORE");
    set("SCORE", "1");
    EXPECT_LT(Gvar_srh("SCORE"), kLocalRef);
    fslvl = 1;
    set("TEMP", "t");   // a new local made at depth 1
    set("SCORE", "2");  // writes the global
    free_local_var();
    fslvl = 0;
    EXPECT_EQ(get("TEMP"), "<none>");
    EXPECT_EQ(get("SCORE"), "2");
    // Adding a global that exists changes nothing.
    int16_t n = Nglobalvar;
    add_global_variable("SCORE");
    EXPECT_EQ(Nglobalvar, n);
}

TEST_F(ChunkTest, FullTablesAreNotOverrun) {
    for (int i = 0; i < kLocalVars + 10; ++i) set(("L" + std::to_string(i)).c_str(), "x");
    for (int i = 0; i < kGlobalVars + 10; ++i) add_global_variable(("G" + std::to_string(i)).c_str());
    EXPECT_EQ(Nglobalvar, kGlobalVars);
    EXPECT_EQ(get("L0"), "x");
}

TEST_F(ChunkTest, FreeheapKeepsOnlyAnEmptyIt) {
    set("V", "1");
    freeheap();
    EXPECT_EQ(get("V"), "<none>");
    EXPECT_EQ(get("IT"), "");
}

TEST_F(ChunkTest, StateDumpListsTheGlobals) {
    add_global_variable("SCORE");
    set("SCORE", "12");
    set("LOCALONLY", "x");
    nlohmann::json dump;
    script_dump_state(dump);
    EXPECT_EQ(dump["globals"], nlohmann::json({{"IT", ""}, {"SCORE", "12"}}));
}

TEST_F(ChunkTest, ChunkHelpers) {
    int16_t h = s2h("a\rb\r");
    EXPECT_EQ(htext(get_line_number(h)), "3");
    EXPECT_EQ(strnline("a\rb\r", 2), 2);
    EXPECT_EQ(get_Nitem(s2h("a,b,,c"), ','), 4);
    int16_t len = -1;
    EXPECT_EQ(htext(get_item(2, s2h("ab,cde"), &len, ',')), "cde");
    EXPECT_EQ(len, 3);
}

}  // namespace
