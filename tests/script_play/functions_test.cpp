// functions_test.cpp: the built-in functions, the THE functions and the order of the message
// path: game command names, then handlers, then built-in functions.
#include "play_fixture.h"

namespace {

struct Case {
    const char* body;
    const char* r;
};

TEST_F(PlayTest, BuiltinAndTheFunctions) {
    const Case cases[] = {
        {"put random(1) into r", "1"},
        {"put random(2) & random(2) & random(2) into r", "111"},
        {"put offset(\"cd\", \"abcd\") into r", "3"},
        {"put offset(\"x\", \"abc\") into r", "0"},
        {"put offset(empty, \"abc\") into r", "1"},
        {"put abs(-7) into r", "7"},
        {"put round(2.6) && trunc(2.6) into r", "2.6 2.6"},
        {"put length(\"abcd\") into r", "4"},
        {"put max(3, 9, 2) && min(3, 9, 2) into r", "9 2"},
        {"put the long time into r", "10:00:00"},   // the headless clock starts at 10:00
        {"put the short time into r", "10:00:00"},
        {"put the date into r", "00:00:00"},
        {"put the seconds into r", "36000"},
        {"put \"a\" & return & \"b\" & return & \"c\" into v\n"
         "put the number of lines in v into r",
         "3"},
        {"put empty into v\nput the number of lines of v into r", "1"},
        {"put \"a,b,c\" into v\nput the number of items of v into r", "3"},
        {"put the number of card fields && the number of card buttons into r", "2 2"},
        {"put the number of cards into r", "3"},
        {"put the clickloc into r", "450,315"},
        {"put the target into r", "RUN"},
        {"put the optionkey into r", "TRUE"},
        {"put the userlevel into r", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(r(c.body), c.r) << c.body;
}

TEST_F(PlayTest, RandomStaysInItsRange) {
    std::string body = "put empty into r\nrepeat 50\n  put r & random(10) & \",\" into r\n"
                       "end repeat";
    std::string got = r(body);
    size_t from = 0;
    for (int i = 0; i < 50; ++i) {
        size_t to = got.find(',', from);
        ASSERT_NE(to, std::string::npos);
        int n = std::stoi(got.substr(from, to - from));
        EXPECT_GE(n, 1);
        EXPECT_LE(n, 9);
        from = to + 1;
    }
}

TEST_F(PlayTest, SeedGivesTheSameRandomNumbersEveryRun) {
    const std::string body = "put empty into r\nrepeat 8\n  put r & random(1000) & \",\" into r\n"
                             "end repeat";
    const std::string headless = r(body);
    extra_args = "--seed 1";   // the headless default
    EXPECT_EQ(r(body), headless);
    extra_args = "--seed 2";
    const std::string two = r(body);
    EXPECT_NE(two, headless);
    EXPECT_EQ(r(body), two);
}

TEST_F(PlayTest, MessagePathOrder) {
    // A handler answers before a built-in function of the same name...
    EXPECT_EQ(r("put random(6) into r", "on random n\n  return \"mine\"\nend random"), "MINE");
    // ...but never before a game command name, which runs its own action (none yet) with its
    // operands passed.
    EXPECT_EQ(r("guess\nque \"Map\" now\nput r & 1 into r",
                "on guess\n  global r\n  put \"handler\" into r\nend guess"),
              "1");
    EXPECT_EQ(r("put 1 into r\nfreeheap\nglobal r\nput r & 2 into r"), "2");
}

}  // namespace
