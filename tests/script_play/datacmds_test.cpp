// datacmds_test.cpp: PUT, GET, ADD, CONVERT into containers and fields; SET, SHOW and HIDE of
// buttons and fields; the commands accepted with no effect.
#include "play_fixture.h"

namespace {

struct Case {
    const char* body;
    const char* r;
};

TEST_F(PlayTest, ContainersAndConvert) {
    const Case cases[] = {
        {"put 5 into r\nput 3 after r\nput 1 before r", "153"},
        {"put 40 into r\nadd 2 to r", "42"},
        {"put empty into r\nadd 2 to r", "2"},
        {"get \"abc\"\nput it into r", "ABC"},
        {"put \"1:02:03\" into r\nconvert r to seconds", "3723"},
        {"put 3600 into r\nconvert r to long time", "01:00:00 AM"},
        {"put 50709 into r\nconvert r to long time", "02:05:09 PM"},
        {"put 45000 into r\nconvert r to long time", "12:30:00 PM"},
        {"put \"x\" into r\nconvert r to something", "X"},
        {"put card field \"Score\" into r", "12"},
        {"put field \"Notes\" into r", "intro notes"},
        {"put field 1 into r", "intro notes"},
        {"type \"abc\"\nput 1 into r", "1"},
        {"drag from 10, 10 to 100, 100\nput 1 into r", "1"},
        {"put 1 into r\ndrag to 100, 100\nput 2 into r", "1"},
        {"put 1 into r\nset userlevel to 5\nput 2 into r", "1"},
        {"put 1 into r\nset cursor to 4\nput r & 2 into r", "12"},
        {"hide msg\nanswer \"hello\" with \"OK\"\nsort lines of v\nput 1 into r", "1"},
    };
    for (const Case& c : cases) EXPECT_EQ(r(c.body), c.r) << c.body;
}

TEST_F(PlayTest, PutIntoAFieldKeepsItsFldVariable) {
    nlohmann::json d = run("put 5 into field \"Notes\"\nput 7 into card field \"Score\"");
    EXPECT_EQ(d["globals"]["FLD1"], "5");   // Notes is the background's first field
    EXPECT_EQ(d["globals"]["CDFLD1"], "7");
    for (const auto& f : d["fields"]) {   // the stored texts stay as they were
        if (f["name"] == "Notes") {
            EXPECT_EQ(f["text"], "intro notes");
        }
    }
}

// The state of a part in the dump, by name.
nlohmann::json part(const nlohmann::json& d, const char* kind, const char* name) {
    for (const auto& p : d[kind])
        if (p["name"] == name) return p;
    return nlohmann::json::object();
}

TEST_F(PlayTest, SetShowAndHideChangeParts) {
    nlohmann::json d = run(
        "set loc of button 1 to 300, 4\n"   // Next, 40 by 21: its corner at 280, 0
        "put the loc of card button 1 into r\n"
        "set hilite of card button \"Next\" to true\n"
        "lock screen\n"
        "set visible of card field \"Lines\" to true\n"
        "set the visible of card field \"Score\" to false\n"
        "unlock screen\n"
        "show card button \"Quiz\" at 200, 100\n"
        "put r && the loc of card button \"Quiz\" into r\n"
        "set icon of card button \"Quiz\" to 1001\n"
        "hide card field 2\n"
        "show card field 2\n"
        "hide me\n"
        "put r && \"end\" into r");
    EXPECT_EQ(d["globals"]["R"], "300, 10 220, 110 END");
    EXPECT_EQ(part(d, "buttons", "Next")["hilite"], true);
    EXPECT_EQ(part(d, "buttons", "Quiz")["visible"], true);
    EXPECT_EQ(part(d, "buttons", "Run")["visible"], false);
    EXPECT_EQ(part(d, "fields", "Lines")["visible"], true);
    EXPECT_EQ(part(d, "fields", "Score")["visible"], false);
}

TEST_F(PlayTest, SetLocKeepsTheCornerOnTheCard) {
    // Next is 40 by 21; the loc is the new center, the corner is kept to 0..511 and 0..341 (the
    // button's far edge is cut at the card's).
    const Case cases[] = {
        {"set loc of button 1 to 600, 10", "511, 10"},
        {"set loc of button \"Next\" to 0, 500", "20, 341"},
        {"set loc of card button id 3 to 100, (50 + 50)", "100, 100"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(r(std::string(c.body) + "\nput the loc of card button 1 into r"), c.r) << c.body;
}

TEST_F(PlayTest, HideAndShowByIdAndNumber) {
    nlohmann::json d = run("hide button id 3\nhide card field \"Score\"\nshow button id 4\n"
                           "set hilite of me to true");
    EXPECT_EQ(part(d, "buttons", "Next")["visible"], false);
    EXPECT_EQ(part(d, "buttons", "Quiz")["visible"], true);
    EXPECT_EQ(part(d, "fields", "Score")["visible"], false);
    EXPECT_EQ(part(d, "buttons", "Run")["hilite"], true);
}

}  // namespace

// A field's text read by a script: by name from the text's position (a 0 byte there skipped),
// by number from one byte after it. The position of a background field's text is past a style
// block, and past the leading 0 byte of odd-length contents.
TEST_F(PlayTest, FieldTextByNameAndByNumber) {
    struct Case {
        const char* what;
        bool card;
        const char* contents;   // as stored, quoted for the source
        const char* by_name;
        const char* by_number;
    } cases[] = {
        {"background, odd", false, "\\x00Rome", "Rome", "ome"},
        {"background, even", false, "\\x00Paris", "Paris", "Paris"},
        {"background, style block of 2", false, "\\x80\\x02Oslo", "Oslo", "slo"},
        {"background, style block of 4", false, "\\x80\\x04\\x01\\x02Riga", "Riga", "iga"},
        {"card, odd", true, "\\x00Rome", "Rome", "Rome"},
        {"card, even", true, "\\x00Paris", "Paris", "Paris"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string ref = c.card ? "card field" : "field";
        const std::string home = std::string(R"(stack "Home"
file ROAMWAYS
start 0
background 1
  button 1 "Run"
    rect 400 300 500 330
    style rectangle
    showname
    script
    | on mouseUp
    |   global r, s
    |   put )") + ref + R"( "Text" into r
    |   put )" + ref + R"( 1 into s
    | end mouseUp
)" + (c.card ? "card 100 \"Intro\"\n  field 7 \"Text\"\n    rect 10 10 200 60\n  contents -7 \"" :
               "  field 2 \"Text\"\n    rect 10 10 200 60\ncard 100 \"Intro\"\n  contents 2 \"") +
                                 c.contents + "\"\n";
        nlohmann::json d = play(home, kClickRun, "");
        EXPECT_EQ(d["globals"]["R"], c.by_name) << output;
        EXPECT_EQ(d["globals"]["S"], c.by_number);
    }
}
