// expr_test.cpp: expressions and their texts: precedence, 16-bit arithmetic, comparisons,
// concatenation, truth texts and the operands.
#include <climits>
#include <string>

#include "base/arena.h"
#include "script/expr.h"
#include "script/lexer.h"
#include "script_fixture.h"

namespace {

struct ExprCase {
    const char* source;
    const char* value;
};

using ExprTest = ScriptTest;

TEST_F(ExprTest, Table) {
    const ExprCase cases[] = {
        // precedence and grouping: each level takes its right operand whole
        {"2 + 3 * 4", "14"},
        {"(2 + 3) * 4", "20"},
        {"10 - 3 - 2", "9"},
        {"12 / 2 * 3", "2"},
        {"-5 + 2", "7"},
        {"2 + 3 & 4", "54"},
        // 16-bit integers on texts
        {"32767 + 1", "-32768"},
        {"300 * 300", "24464"},
        {"0 + 0", "0"}, {"9 + 0", "9"}, {"10 + 0", "10"}, {"99 + 1", "100"},
        {"1000 * 10", "10000"}, {"0 - 10", "-10"}, {"0 - 12345", "-12345"},
        {"\"3.50\" + 1", "4"},
        {"\"12abc\" * 2", "24"},
        {"\"abc\" + 1", "1"},
        {"3.50", "3.50"},
        {"7 mod 3", "1"},
        {"7 div 3", "1"},
        {"-7 mod 3", "1"},
        {"(0 - 7) mod 3", "-1"},
        {"7 / 2", "3"},
        {"(0 - 7) / 2", "-3"},
        {"5 / 0", "0"},
        {"5 mod 0", "0"},
        {"pi", "3.1415926"},
        {"pi * 2", "6"},
        // comparisons
        {"\"abc\" = \"ABC\"", "TRUE"},
        {"\"abc\" <> \"ABC\"", "FALSE"},
        {"\"x \" = \"x\"", "TRUE"},
        {"\"x  \" = \"x\"", "FALSE"},
        {"\"a\" < \"b\"", "TRUE"},
        {"\"b\" < \"a\"", "FALSE"},
        {"\"ab\" < \"ac\"", "FALSE"},
        {"3 < 10", "TRUE"},
        {"10 <= 10", "TRUE"},
        {"9 > 10", "FALSE"},
        {"10 >= 9", "TRUE"},
        {"1 is 1", "TRUE"},
        {"1 is not 2", "TRUE"},
        {"\"cd\" is in \"abcd\"", "TRUE"},
        {"\"abcd\" is in \"abcd\"", "TRUE"},
        {"\"abcd\" is not in \"ab\"", "FALSE"},
        {"\"abcd\" contains \"cd\"", "TRUE"},
        {"\"abcd\" contains \"x\"", "FALSE"},
        // truth texts
        {"true and false", "FALSE"},
        {"true or false", "TRUE"},
        {"1 = 1 and 2 = 2", "TRUE"},
        {"not true", "FALSE"},
        {"not 5", "TRUE"},
        {"true and true and false", "TRUE"},
        // concatenation and constants
        {"\"a\" && \"b\"", "A B"},
        {"\"a\" & \"b\"", "AB"},
        {"\"a\" & space & quote & \"b\"", "A \"B"},
        {"empty & \"x\"", "X"},
        {"()", ""},
        {"up & down", "UPDOWN"},
        {"first", "1"},
        {"last", "999"},
        {"tenth + 1", "11"},
        {"dialog", "TRUE"},
    };
    for (const ExprCase& c : cases) EXPECT_EQ(eval(c.source), c.value) << c.source;
}

// Numbers are texts in blocks of 20 bytes, cut to 19 characters; around the edges of the short
// form (five digits) and of a long's range.
TEST_F(ExprTest, NumbersAreTheirDecimalTextsInTwentyByteBlocks) {
    for (long n : {0L, 7L, -7L, 10L, 99L, 100L, -999L, 9999L, 10000L, 99999L, -99999L, 100000L,
                   -100000L, 1234567890L, LONG_MAX, LONG_MIN}) {
        const int16_t h = mknum(n);
        EXPECT_EQ(flen(h), 20) << n;
        EXPECT_EQ(htext(h), std::to_string(n).substr(0, 19)) << n;
    }
}

TEST_F(ExprTest, ControlCharacterConstants) {
    EXPECT_EQ(eval("return & tab & formfeed & linefeed"), "\r\t\f\n");
}

TEST_F(ExprTest, VariablesAndIt) {
    set("X", "41");
    set("IT", "it-value");
    EXPECT_EQ(eval("x + 1"), "42");
    EXPECT_EQ(eval("it"), "it-value");
    EXPECT_EQ(eval("unknown"), "");
    EXPECT_EQ(get("UNKNOWN"), "");   // reading a name made it a local
}

TEST_F(ExprTest, EqualityFoldsCaseOnlyUnderFiftyCharacters) {
    std::string lower(50, 'a'), upper(50, 'A');
    set("L", lower);
    set("U", upper);
    EXPECT_EQ(eval("l = u"), "FALSE");
    set("L", lower.substr(1));
    set("U", upper.substr(1));
    EXPECT_EQ(eval("l = u"), "TRUE");
    set("L", "true");
    EXPECT_EQ(eval("l and true"), "FALSE");   // only "TRUE" in capitals counts as true
}

TEST_F(ExprTest, ExpressionEndsOnTheTokenAfterIt) {
    read_text("1 + 2 into x");
    int16_t h = expression();
    EXPECT_EQ(htext(h), "3");
    EXPECT_EQ(tokenval, K_INTO);
    // A second logical or relational operator is not consumed.
    read_text("1 = 1 = 1");
    ffarfree(expression());
    EXPECT_EQ(tokenval, T_EQ);
}

TEST_F(ExprTest, BuiltInFunctionsThroughTheMessagePath) {
    EXPECT_EQ(eval("abs(0 - 7)"), "7");
    EXPECT_EQ(eval("abs(-7)"), "7");
    EXPECT_EQ(eval("offset(\"cd\", \"abcd\")"), "3");
    EXPECT_EQ(eval("offset(\"x\", \"abc\")"), "0");
    EXPECT_EQ(eval("round(\"2.6\")"), "2.6");
    EXPECT_EQ(eval("random(1)"), "1");
    EXPECT_EQ(eval("random(2)"), "1");
    EXPECT_EQ(eval("abs(3) + 1"), "4");
}

TEST_F(ExprTest, TextFunctions) {
    EXPECT_EQ(tst_number(""), 1);
    EXPECT_EQ(tst_number("123"), 1);
    EXPECT_EQ(tst_number("-1"), 0);
    int16_t a = s2h("-12"), b = s2h("1-2"), c = s2h("");
    EXPECT_EQ(chk_num(a), 1);
    EXPECT_EQ(chk_num(b), 0);
    EXPECT_EQ(chk_num(c), 0);
    EXPECT_EQ(strIN("", "x"), 1);
}

}  // namespace
