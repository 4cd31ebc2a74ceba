// dumper_test.cpp: what the stack compiler would refuse, the dumper refuses too (with the
// offset and the reason) or mends with a warning, so that every source it writes compiles.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "host/byteorder.h"
#include "stack/stackfmt.h"
#include "tests/stack/stack_fixture.h"
#include "tools/lib/stack_reader.h"
#include "tools/lib/stack_source.h"

using testing::HasSubstr;

namespace {

constexpr const char* kOne = R"(stack "S"
file S
start 0
background 1
card 2 "ONE"
  button 5 "B"
  button 6 "C"
card 3 "TWO"
)";

constexpr const char* kTwo = R"(stack "S"
file S
background 1
background 4
card 2 "ONE"
card 3 "TWO" background 4
)";

std::vector<uint8_t>& stk(stackwrite::Files& f) { return f["S.stk"]; }

// The offset of card number n's record (from F.cdx).
size_t card_loc(stackwrite::Files& f, int n) {
    const std::vector<uint8_t>& cdx = f["S.cdx"];
    const size_t count = le16(cdx.data());
    return le32(&cdx[2 + 4 * count + stackfmt::kObjEntry * size_t(n) + 4]);
}

size_t bkgd_loc(stackwrite::Files& f) {
    const std::vector<uint8_t>& bdx = f["S.bdx"];
    const size_t count = le16(bdx.data());
    return le32(&bdx[2 + 4 * count + 4]);
}

void set_text(stackwrite::Files& f, const std::string& name, const std::string& text) {
    f[name] = std::vector<uint8_t>(text.begin(), text.end());
}

struct Case {
    const char* what;
    const char* source;
    std::function<void(stackwrite::Files&)> damage;
    const char* refusal;   // empty: read, with this warning
    const char* warning;
};

TEST(Dumper, RefusesOrMendsWhatTheCompilerWouldRefuse) {
    const Case cases[] = {
        {"card id 0", kOne, [](auto& f) { put_be32(&stk(f)[card_loc(f, 0) + stackfmt::kCardId], 0); },
         "card at 00000", ""},
        {"background id 0", kOne, [](auto& f) { put_be32(&stk(f)[bkgd_loc(f) + stackfmt::kBkgdId], 0); },
         "background at 00000", ""},
        {"part id above 32767", kOne,
         [](auto& f) { put_be16(&stk(f)[card_loc(f, 0) + stackfmt::kCardParts + stackfmt::kPartId], 40000); },
         "part id 40000 at 00000", ""},
        {"part id twice in a layer", kOne,
         [](auto& f) {
             const size_t first = card_loc(f, 0) + stackfmt::kCardParts;
             const size_t second = first + be16(&stk(f)[first]);
             put_be16(&stk(f)[second + stackfmt::kPartId], 5);
         },
         "used twice in one layer", ""},
        {"card name with a line end", kOne,
         [](auto& f) {
             std::vector<uint8_t>& s = stk(f);
             const size_t at = card_loc(f, 1);
             const size_t end = at + be32(&s[at]);
             auto name = std::search(s.begin() + long(at), s.begin() + long(end), "TWO", "TWO" + 3);
             name[1] = '\r';
         },
         "holds a line end", ""},
        {"link to a missing background, two backgrounds", kTwo,
         [](auto& f) { put_be32(&stk(f)[card_loc(f, 0) + stackfmt::kCardBkgd], 9); },
         "names background 9, which the stack does not have", ""},
        {"link to a missing background, one background", kOne,
         [](auto& f) { put_be32(&stk(f)[card_loc(f, 1) + stackfmt::kCardBkgd], 9); }, "",
         "it gets the stack's one background 1"},
        {"card id twice in F.cdx", kOne, [](auto& f) { put_le32(&f["S.cdx"][2 + 4], 2); }, "",
         "S.cdx: id 2 is listed twice"},
        {"empty stack name", kOne, [](auto& f) { set_text(f, "stacktab", "1\n\nS\n"); }, "",
         "the stack's name is empty; it is named S"},
        {"stack name over 19 characters", kOne,
         [](auto& f) { set_text(f, "stacktab", "1\nA name of more than nineteen\nS\n"); }, "",
         "is cut to 19 characters"},
        {"first card out of range", kOne, [](auto& f) { set_text(f, "start", "70000"); }, "",
         "start: the first card's number 70000 is left out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stackwrite::Files files = compile(c.source);
        set_text(files, "stacktab", "1\nS\nS\n");
        set_text(files, "start", "0");
        c.damage(files);
        TempDir dir;
        write_files(dir, files);
        stackread::Result r;
        std::string error;
        const bool read = stackread::read(dir.path, "S", "pics", r, error);
        if (*c.refusal) {
            EXPECT_FALSE(read);
            EXPECT_THAT(error, HasSubstr(c.refusal));
            continue;
        }
        ASSERT_TRUE(read) << error;
        std::string warnings;
        for (const std::string& w : r.warnings) warnings += w + "\n";
        EXPECT_THAT(warnings, HasSubstr(c.warning));
        stacksrc::Stack again;
        EXPECT_TRUE(stacksrc::parse(stacksrc::write(r.stack), "again.src", again, error)) << error;
        EXPECT_TRUE(compile(stacksrc::write(r.stack)).count("S.stk"));
    }
}

// A card naming a background the stack does not have is shown on the stack's one background,
// and the state dump names that one.
TEST(StateDump, BackgroundInForce) {
    TempDir world, out;
    copy_world(world);
    const std::string source = "stack \"S\"\nfile ROAMWAYS\nstart 0\nbackground 1\ncard 2 \"ONE\"\n";
    compile_world(world, source);
    stackwrite::Files files = compile(source);
    std::vector<uint8_t>& s = files["ROAMWAYS.stk"];
    const std::vector<uint8_t>& cdx = files["ROAMWAYS.cdx"];
    const size_t card = le32(&cdx[2 + 4 * le16(cdx.data()) + 4]);
    put_be32(&s[card + stackfmt::kCardBkgd], 9);
    world.write("ROAMWAYS.stk", std::string(s.begin(), s.end()));
    out.write("events.txt", "break\n");
    RunResult r = run_roamways("'!' --headless --data " + world.path + " --events " +
                               out.file("events.txt") + " --dump-state " + out.file("dump.json"));
    ASSERT_EQ(r.status, 0) << r.output;
    nlohmann::json dump = nlohmann::json::parse(out.read("dump.json"));
    EXPECT_EQ(dump["card"]["id"], 2);
    EXPECT_EQ(dump["background"]["id"], 1);
}

}   // namespace
