// lexer_test.cpp: tokens from the memory text and the stack file, backtracking, line skipping
// and the keyword table.
#include <string>
#include <vector>

#include "script/lexer.h"
#include "script/store.h"
#include "script_fixture.h"
#include "stack/stackfile.h"

namespace {

struct Tok {
    int code;
    std::string text;   // ident for words, literal for numbers and quoted texts; "" to skip
};

struct LexCase {
    const char* source;
    std::vector<Tok> tokens;
};

class LexerTest : public ScriptTest {
protected:
    std::vector<Tok> tokens_of(const std::string& text, size_t n) {
        read_text(text);
        std::vector<Tok> r;
        for (size_t i = 0; i < n; ++i) {
            int code = lex1();
            std::string t = code == T_NUMBER || code == T_QUOTED ? literal
                            : code == T_END                       ? ""
                                                                  : ident;
            r.push_back({code, t});
        }
        return r;
    }
};

void expect_tokens(const std::vector<Tok>& got, const std::vector<Tok>& want, const char* src) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].code, want[i].code) << src << " token " << i;
        if (!want[i].text.empty()) {
            EXPECT_EQ(got[i].text, want[i].text) << src << " token " << i;
        }
    }
}

TEST_F(LexerTest, TokenTable) {
    const LexCase cases[] = {
        {"put x & y", {{233, "PUT"}, {16, "X"}, {14, ""}, {16, "Y"}}},
        {"a <> b", {{16, "A"}, {10, ""}, {16, "B"}}},
        {"a<=b", {{16, "A"}, {9, ""}, {16, "B"}}},
        {"a=>b", {{16, "A"}, {20, ""}, {13, ""}, {16, "B"}}},
        {"a >= b < c > d", {{16, "A"}, {12, ""}, {16, "B"}, {11, ""}, {16, "C"}, {13, ""}, {16, "D"}}},
        {"x && y & z", {{16, "X"}, {15, ""}, {16, "Y"}, {14, ""}, {16, "Z"}}},
        {"(a*b)+c/d^e,f", {{4, ""}, {16, "A"}, {7, ""}, {16, "B"}, {5, ""}, {3, ""}, {16, "C"},
                           {8, ""}, {16, "D"}, {6, ""}, {16, "E"}, {17, ""}, {16, "F"}}},
        {"-- note\rput", {{233, "PUT"}}},
        {"- 5", {{1, ""}, {19, "5"}}},
        {"12.5", {{19, "12.5"}}},
        {"1.2.3", {{18, ""}}},
        {"7UP", {{19, "7UP"}}},
        {"3ABC", {{19, "3"}, {16, "ABC"}}},
        {"3RD", {{19, "3R"}, {16, "D"}}},
        {"\"Hello, World\" is", {{2, "HELLO, WORLD"}, {20, "IS"}}},
        {"on mouseUp", {{208, "ON"}, {186, "MOUSEUP"}}},
        {"my_var2 div 3", {{16, "MY_VAR2"}, {101, "DIV"}, {19, "3"}}},
        {"put 1 \xC2\rinto x", {{233, ""}, {19, "1"}, {149, "INTO"}, {16, "X"}}},
        {"# ?", {{18, ""}, {18, ""}}},
    };
    for (const LexCase& c : cases) expect_tokens(tokens_of(c.source, c.tokens.size()), c.tokens, c.source);
}

TEST_F(LexerTest, SkiplineCountsLineBreaksButNotContinuations) {
    read_text("a\r\rb \xC2\rc");
    skipline = 0;
    lex1();
    lex1();
    EXPECT_EQ(skipline, 2);
    lex1();
    EXPECT_STREQ(ident, "C");
    EXPECT_EQ(skipline, 2);
}

TEST_F(LexerTest, MemoryTextEndsWithEndCodeForEver) {
    read_text("x");
    EXPECT_EQ(lex1(), T_IDENT);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(lex1(), T_END);
    // A number or comment at the very end stops there instead of reading the end marker.
    EXPECT_EQ(tokens_of("42", 2)[0].text, "42");
    EXPECT_EQ(tokens_of("x -- trailing", 2)[1].code, T_END);
}

TEST_F(LexerTest, BacktrackGivesTheTokenBackOnce) {
    read_text("put 1 into x");
    lex1();
    lex1();
    backtrack();
    EXPECT_EQ(tokenval, K_PUT);
    int16_t saved_ch = ch;
    EXPECT_EQ(lex1(), T_NUMBER);
    EXPECT_EQ(ch, saved_ch);   // nothing was read
    EXPECT_STREQ(literal, "1");
    EXPECT_EQ(lex1(), K_INTO);
}

TEST_F(LexerTest, EmptyKeywordTableMakesEveryWordAnIdentifier) {
    vocaidxrd(nullptr);
    auto t = tokens_of("if x then end", 4);
    for (const Tok& k : t) EXPECT_EQ(k.code, T_IDENT) << k.text;
}

TEST_F(LexerTest, LongWordsAreCutToTheBuffer) {
    read_text(std::string(190, 'A') + " B");
    lex1();
    EXPECT_EQ(std::string(ident), std::string(190, 'A'));
    // Longer than the token buffers: the word is cut and reading goes on after all of it.
    std::string longword(400, 'Q');
    FILE* f = std::tmpfile();
    std::fputs((longword + " Z").c_str(), f);
    std::rewind(f);
    ip1 = f;
    set_scanner(nextch1);
    nextch();
    lex1();
    EXPECT_EQ(std::string(ident), std::string(kTokenText - 1, 'Q'));
    lex1();
    EXPECT_STREQ(ident, "Z");
}

TEST_F(LexerTest, SynNewline) {
    // On the carriage return that ends a line, syn_newline(1) passes the whole next line too.
    read_text("a\rb c\rd");
    lex1();
    ASSERT_EQ(ch, 13);
    syn_newline(1);
    lex1();
    EXPECT_STREQ(ident, "D");
    read_text("a\rb c\rd");
    lex1();
    syn_newline(0);
    lex1();
    EXPECT_STREQ(ident, "B");
    // A continuation carries the line on.
    read_text("a x \xC2\ry\rz");
    lex1();
    syn_newline(0);
    lex1();
    EXPECT_STREQ(ident, "Z");
}

TEST_F(LexerTest, ChkNewline) {
    read_text("doit   ,x");
    lex1();
    EXPECT_EQ(chk_newline(), 0);
    EXPECT_EQ(ch, ',');
    read_text("doit  \rnext");
    lex1();
    EXPECT_EQ(chk_newline(), 1);
    EXPECT_EQ(ch, 13);
    read_text("doit -- note\rnext");
    lex1();
    EXPECT_EQ(chk_newline(), 1);
    lex1();
    EXPECT_EQ(tokenval, K_NEXT);
    read_text("doit  ");
    lex1();
    EXPECT_EQ(chk_newline(), 1);   // the end of the text ends the line
}

TEST_F(LexerTest, StackFilePositionsResumeWhereSaved) {
    FILE* f = std::tmpfile();
    std::fputs("put alpha into beta", f);
    std::rewind(f);
    ip1 = f;
    set_scanner(nextch1);
    lexinit();
    nextch();
    lex1();
    lex1();   // ALPHA
    int32_t p;
    file_loc(&p);
    lex1();
    lex1();
    seek(p - 1);
    get_first();
    EXPECT_EQ(lex1(), K_INTO);
}

TEST_F(LexerTest, TokenStackRestoresLoopHeads) {
    read_text("a b c");
    lex1();
    push_token();
    lex1();
    push_token();
    lex1();
    get_stack_token();
    EXPECT_STREQ(ident, "B");
    pop_token();
    get_stack_token();
    EXPECT_STREQ(ident, "A");
    // Nesting deeper than five shares the top entry and never writes past the stack.
    for (int i = 0; i < 8; ++i) push_token();
    for (int i = 0; i < 9; ++i) pop_token();
    EXPECT_EQ(tokstackptr, 0);
}

TEST_F(LexerTest, KeyhashsrhFindsOnlyWordsInTheirBucket) {
    EXPECT_EQ(keyhashsrh("REPEAT"), K_REPEAT);
    EXPECT_EQ(keyhashsrh("IS"), T_EQ);
    EXPECT_EQ(keyhashsrh("DIVIDE"), K_DIVIDE);
    EXPECT_EQ(keyhashsrh("TIMES"), T_IDENT);
    EXPECT_EQ(keyhashsrh("repeat"), T_IDENT);
    // A word placed in a bucket that is not its own is not found.
    FILE* f = std::tmpfile();
    int wrong = (hashval("PUT") + 1) % kHashBuckets;
    for (int b = 0; b < kHashBuckets; ++b) std::fprintf(f, b == wrong ? "1 PUT 233\n" : "0\n");
    std::rewind(f);
    vocaidxrd(f);
    EXPECT_EQ(keyhashsrh("PUT"), T_IDENT);
}

}  // namespace
