// script_check_test.cpp: the stack compiler's check of scripts: each kind of mistake gives its
// warning at the source line of the script, a sound script gives none, and --strict refuses.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/stack/stack_fixture.h"
#include "tools/lib/script_check.h"
#include "tools/lib/stack_source.h"

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace {

const scriptcheck::Vocabulary& vocabulary() {
    static scriptcheck::Vocabulary words = [] {
        scriptcheck::Vocabulary w;
        std::string error;
        EXPECT_TRUE(scriptcheck::read_vocabulary(KEYWORDS, w, error)) << error;
        return w;
    }();
    return words;
}

// A stack of two cards; the card "Home" has a card field and a button, whose script is the
// lines given (from line 14 of the source).
std::vector<std::string> warnings_of(const std::string& script_lines) {
    std::string text =
        "stack \"Chk\"\nfile CHK\n"                           // 1-2
        "background 1\n  field 1 \"Notes\"\n    rect 0 0 9 9\n"  // 3-5
        "card 10 \"Home\"\n  field 2 \"Mine\"\n    rect 0 0 9 9\n"  // 6-8
        "  button 3 \"Go\"\n    rect 0 0 9 9\n"               // 9-10
        "    script\n    | on mouseUp\n    |   beep\n" +      // 11-13
        script_lines + "    | end mouseUp\ncard 11 \"Other\"\n";
    stacksrc::Stack s;
    std::string error;
    EXPECT_TRUE(stacksrc::parse(text, "chk.src", s, error)) << error;
    std::vector<std::string> w;
    scriptcheck::check(s, {&s}, vocabulary(), w);
    return w;
}

TEST(ScriptCheck, SoundScriptsSayNothing) {
    EXPECT_THAT(warnings_of("    |   if the hilite of me then\n"
                            "    |     put 1 into card field \"Mine\"\n"
                            "    |   else if x = 2 then put 2 into field \"Notes\"\n"
                            "    |   if y then beep\n"
                            "    |   else\n"
                            "    |     repeat with i = 1 to 3\n"
                            "    |       put i into field 1 -- a comment: ((( ?\n"
                            "    |     end repeat\n"
                            "    |   end if\n"
                            "    |   go to card id 11\n"
                            "    |   go to card \"other\"\n"
                            "    |   go next card\n"
                            "    |   doSomething 5, \"x\"\n"
                            "    |   select\n"),
                testing::IsEmpty());
}

TEST(ScriptCheck, EachMistakeAtItsLine) {
    struct Case {
        const char* lines;
        const char* warning;
    } cases[] = {
        {"    |   go to to card (((\n", "chk.src:14: warning: GO 'TO'"},
        {"    |   blah ( 3\n    |   ( 3\n", "chk.src:15: warning: '(' begins no statement"},
        {"    |   then beep\n", "chk.src:14: warning: THEN without its IF"},
        {"    |   put 1 into x\n    |   end if\n", "chk.src:15: warning: END IF without its IF"},
        {"    |   if x then\n    |     beep\n", "chk.src:14: warning: IF without END IF"},
        {"    |   repeat 3\n    |     beep\n", "chk.src:14: warning: REPEAT without END REPEAT"},
        {"    |   if x\n    |   beep\n", "chk.src:15: warning: IF without THEN"},
        {"    |   else beep\n", "chk.src:14: warning: ELSE without an IF"},
        {"    |   of the card\n", "chk.src:14: warning: 'OF' is a keyword that begins no statement"},
        {"    |   put 1 into card field \"Missing\"\n", "chk.src:14: warning: card field \"MISSING\""},
        {"    |   put 1 into field \"Mine\"\n", "chk.src:14: warning: background field \"MINE\""},
        {"    |   hide button id 9\n", "chk.src:14: warning: card button id 9"},
        {"    |   put 1 into field 2\n", "chk.src:14: warning: background field 2"},
        {"    |   go to card id 12\n", "chk.src:14: warning: GO to card id 12: stack \"Chk\" has"},
        {"    |   go to card \"Away\"\n", "chk.src:14: warning: GO to card \"AWAY\""},
        {"    |   go card \"Home\" of stack \"Far\"\n", "chk.src:14: warning: GO to stack \"FAR\""},
        {"    |   pass the\n", "chk.src:14: warning: PASS 'THE'"},
        {"    |   select\n    |   beep\n", "chk.src:15: warning: after SELECT (line 14)"},
        {"    |   put \"open into x\n", "chk.src:14: warning: a quoted text that does not end"},
        {"    |   put 1 into x!\n", "chk.src:14: warning: the character '!'"},
        {"    | on mouseDown\n", "chk.src:14: warning: handler MOUSEUP has no END"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        std::vector<std::string> w = warnings_of(c.lines);
        ASSERT_FALSE(w.empty());
        EXPECT_THAT(w[0], HasSubstr(c.warning));
    }
}

TEST(ScriptCheck, LinesOfIncludedFilesAndInlineScripts) {
    TempDir dir;
    dir.write("main.src", "stack \"M\"\nfile M\nbackground 1\ninclude \"cards.src\"\n");
    dir.write("cards.src", "# cards\ncard 5\n  script \"on openCard\\r  of\\rend openCard\"\n"
                           "  button 1\n    script\n    | on mouseUp\n    |\n    |   of\n");
    stacksrc::Stack s;
    std::string error;
    ASSERT_TRUE(stacksrc::parse(read_file(dir.file("main.src")), dir.file("main.src"), s, error))
        << error;
    std::vector<std::string> w;
    scriptcheck::check(s, {&s}, vocabulary(), w);
    ASSERT_EQ(w.size(), 3u);
    EXPECT_THAT(w[0], HasSubstr("cards.src:3: warning: 'OF'"));
    EXPECT_THAT(w[1], HasSubstr("cards.src:8: warning: 'OF'"));
    EXPECT_THAT(w[2], HasSubstr("cards.src:8: warning: handler MOUSEUP has no END"));
}

// Runs stackc with the options on a source of the folder; its stderr is in the folder's "err".
int run_stackc(TempDir& dir, const std::string& options, const std::string& source) {
    const std::string bin = fs::path(ROAMWAYS_BIN).parent_path().string();
    const std::string cmd = bin + "/stackc " + options + " " + dir.file(source) + " 2>" + dir.file("err");
    return std::system(cmd.c_str());
}

TEST(ScriptCheck, StrictRefusesAndWritesNothing) {
    TempDir dir;
    dir.write("s.src", "stack \"S\"\nfile S\nbackground 1\ncard 1\n  script\n  | on openCard\n"
                       "  |   go to card id 2\n  | end openCard\n");
    EXPECT_EQ(run_stackc(dir, "-o " + dir.file("out"), "s.src"), 0);
    EXPECT_THAT(dir.read("err"), HasSubstr("s.src:7: warning: GO to card id 2"));
    EXPECT_TRUE(dir.exists("out/S.stk"));
    EXPECT_NE(run_stackc(dir, "--strict -o " + dir.file("strict"), "s.src"), 0);
    EXPECT_THAT(dir.read("err"), HasSubstr("s.src:7: error: GO to card id 2"));
    EXPECT_THAT(dir.read("err"), HasSubstr("1 script error (--strict): nothing written"));
    EXPECT_FALSE(dir.exists("strict/S.stk"));
}

// A letter typed in UTF-8 is stored as its two bytes, which the game shows as two other signs:
// stackc names the line (an error under --strict); the dumper writes such bytes as \xHH, which
// read back to the same bytes.
TEST(ScriptCheck, RawBytesAboveAsciiAreNamedAndWrittenEscaped) {
    TempDir dir;
    dir.write("u.src", "stack \"U\"\nfile U\nbackground 1\ncard 1\n  script\n  | on openCard\n"
                       "  |   put \"Mor\xC3\xA9\" into x\n  | end openCard\n");
    EXPECT_EQ(run_stackc(dir, "-o " + dir.file("out"), "u.src"), 0);
    EXPECT_THAT(dir.read("err"), HasSubstr("u.src:7: warning: a byte above 127 (column 15)"));
    EXPECT_NE(run_stackc(dir, "--strict -o " + dir.file("strict"), "u.src"), 0);
    EXPECT_FALSE(dir.exists("strict/U.stk"));

    stacksrc::Stack s, back;
    std::string error;
    ASSERT_TRUE(stacksrc::parse("stack \"U\"\nfile U\nbackground 1\ncard 1\n", "u.src", s, error));
    s.cards[0].script = "on openCard\rput \"Mor\x82\" into x\rend openCard\r";
    const std::string text = stacksrc::write(s);
    EXPECT_THAT(text, HasSubstr("\\x82"));
    for (char c : text) EXPECT_LT(uint8_t(c), 0x80);
    ASSERT_TRUE(stacksrc::parse(text, "u.src", back, error)) << error;
    EXPECT_EQ(back.cards[0].script, s.cards[0].script);
}

}  // namespace

namespace {

// The player's side: a handler that stops early is named on stderr with --trace-scripts, and
// the run is the same with it as without.
TEST(ScriptTrace, BrokenHandlerNamedAndRunUnchanged) {
    TempDir world, out;
    for (const char* f : {"voca.has", "sysfont.fnt", "iconlib.icn"})
        fs::copy_file(fs::path(ROAMWAYS_WORLD) / f, world.file(f));
    compile_world(world, "stack \"Traced\"\nfile TRACED\nbackground 1\ncard 5 \"Start\"\n"
                         "  button 7 \"Go\"\n    rect 10 10 90 40\n    script\n"
                         "    | on mouseUp\n    |   global g\n    |   put \"three\" into g\n"
                         "    |   go to card id 6\n    |   go to to card (((\n"
                         "    |   put \"four\" into g\n    | end mouseUp\n"
                         "card 6 \"Next\"\n  script\n  | on openCard\n  |   global g\n"
                         "  |   put \"one\" into g\n  |   of the card\n  |   put \"two\" into g\n"
                         "  | end openCard\n");
    out.write("events.txt", "click 50 25\n");
    std::string common = "--headless --data " + world.path + " --events " + out.file("events.txt");
    RunResult plain = run_roamways(common + " --dump-state " + out.file("plain.json"));
    RunResult traced = run_roamways(common + " --trace-scripts --dump-state " + out.file("traced.json"));
    EXPECT_EQ(plain.status, 0) << plain.output;
    EXPECT_EQ(traced.status, 0) << traced.output;
    EXPECT_EQ(plain.output.find("stopped at"), std::string::npos) << plain.output;
    EXPECT_THAT(traced.output,
                HasSubstr("roamways: stack \"Traced\", the script of card \"NEXT\" (id 6), handler "
                          "OPENCARD, line 4 of its script: stopped at \"OF\": a keyword that begins "
                          "no statement\n"));
    EXPECT_THAT(traced.output,
                HasSubstr("roamways: stack \"Traced\", card button \"Go\" (id 7) on card \"START\" "
                          "(id 5), handler MOUSEUP, line 5 of its script: stopped at \"(\": no "
                          "statement begins with this\n"));
    EXPECT_EQ(out.read("plain.json"), out.read("traced.json"));
    EXPECT_THAT(out.read("traced.json"), HasSubstr("\"G\": \"ONE\""));
}

}  // namespace
