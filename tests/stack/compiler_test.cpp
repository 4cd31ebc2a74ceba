// compiler_test.cpp: stackc and stackdump: round trips to the same bytes, the record layout
// the compiler writes, its errors, the picture encoder, and the bundled world end to end.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <png.h>

#include <filesystem>
#include <fstream>

#include "display/pcx.h"
#include "host/byteorder.h"
#include "script/store_scan.h"
#include "tests/stack/stack_fixture.h"
#include "tools/lib/picture_encode.h"
#include "tools/lib/stack_reader.h"
#include "tools/lib/stack_source.h"

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace {

// The world's stacks find the pictures drawn at build time and the atlas's maps there.
stackwrite::Files compile_file(const std::string& path) {
    return compile(read_file(path), fs::path(path).parent_path().string(), path,
                   {WORLD_STACK_PICTURES, ATLAS_PICTURES, GAME_PICTURES});
}

// Compile, dump, compile the dump: the same bytes in every file.
void round_trip(const std::string& source) {
    SCOPED_TRACE(source);
    TempDir built, dumped;
    stackwrite::Files first = compile_file(source);
    write_files(built, first);
    std::string fname;
    for (const auto& [name, bytes] : first)
        if (name.size() > 4 && name.substr(name.size() - 4) == ".stk")
            fname = name.substr(0, name.size() - 4);
    stackread::Result r;
    std::string error;
    ASSERT_TRUE(stackread::read(built.path, fname, "pics", r, error)) << error;
    for (const auto& [path, pic] : r.pictures) {
        fs::create_directories(fs::path(dumped.file(path)).parent_path());
        if (pic.png) {
            ASSERT_TRUE(
                picture::write_png(dumped.file(path), {pic.width, pic.height, pic.pixels}, error));
        } else {
            dumped.write(path, std::string(pic.raw.begin(), pic.raw.end()));
        }
    }
    dumped.write("again.src", stacksrc::write(r.stack));
    stackwrite::Files second = compile_file(dumped.file("again.src"));
    ASSERT_EQ(first.size(), second.size());
    for (const auto& [name, bytes] : first) EXPECT_TRUE(second[name] == bytes) << name;
}

TEST(RoundTrip, WorldShowcaseAndFixtures) {
    round_trip(CONTENT_STACKS "/game/roamways.src");
    round_trip(CONTENT_STACKS "/nation/nation.src");
    round_trip(SHOWCASE_STACKS "/roamways.src");
    round_trip(STACK_FIXTURES "/sources/tour.src");
}

// A PCX picture that our encoder would not write is kept as it is, byte for byte.
TEST(RoundTrip, ForeignPcxKeptAsItIs) {
    TempDir dir;
    picture::Image img{16, 2, std::vector<uint8_t>(32, 15)};
    std::vector<uint8_t> pcx;
    std::string error;
    ASSERT_TRUE(picture::encode_pcx(img, {}, pcx, error));
    pcx[1] = 3;   // another version byte: not what we write
    pcx.push_back(0x55);
    dir.write("odd.pcx", std::string(pcx.begin(), pcx.end()));
    dir.write("s.src", "stack \"S\"\nfile S\nbackground 1\n  picture \"odd.pcx\"\ncard 2\n");
    stackwrite::Files files = compile_file(dir.file("s.src"));
    EXPECT_TRUE(files["S.grp"] == pcx);
    round_trip(dir.file("s.src"));
}

TEST(Layout, RecordsAsThePlayerReadsThem) {
    stackwrite::Files f =
        compile(read_file(STACK_FIXTURES "/sources/tour.src"), STACK_FIXTURES "/sources");
    const std::vector<uint8_t>& stk = f["TOUR.stk"];
    const uint8_t* s = stk.data();
    std::string script = "on startTour\r  pass startTour\rend startTour\rfunction lastLine";
    EXPECT_EQ(be32(s), 1536 + script.size());
    EXPECT_EQ(be32(s + 8), 305419896u);
    EXPECT_EQ(be16(s + 38), 2);
    EXPECT_EQ(be32(s + 40), 7u);
    EXPECT_EQ(be16(s + 46), 3);
    EXPECT_EQ(be32(s + 48), 8u);
    EXPECT_EQ(std::string(s + 1536, s + 1536 + script.size()), script);

    // The first background's record follows the stack block; its first part is button 1.
    const uint8_t* cdx = f["TOUR.bdx"].data();
    EXPECT_EQ(le16(cdx), 2);
    EXPECT_EQ(le32(cdx + 2), 7u);
    uint32_t loc = le32(cdx + 10 + 4);
    EXPECT_EQ(loc, be32(s));
    EXPECT_EQ(int16_t(le16(cdx + 10 + 8)), 3);   // bmpflag as given
    const uint8_t* b = s + loc;
    EXPECT_EQ(be32(b + 8), 7u);
    EXPECT_EQ(be16(b + 26), 2);   // cards of background 7
    EXPECT_EQ(be16(b + 36), 2);
    const uint8_t* p = b + 50;
    std::string name = "\xA5 Back \xA5";
    std::string bscript = "on mouseUp\r  go back";
    EXPECT_EQ(be16(p), 30 + name.size() + 1 + bscript.size());
    const uint8_t expect[30] = {0,    0,    0x00, 0x01, 0x01, 0x85, 0x01, 0x2C, 0xFF, 0xFC,
                                0x01, 0x55, 0x02, 0x58, 0xC3, 9,    0x12, 0x34, 0x75, 0x31,
                                0xFF, 0xFF, 0,    21,   0,    9,    1,    0,    0,    11};
    for (int i = 2; i < 30; ++i) EXPECT_EQ(p[i], expect[i]) << "byte " << i;
    EXPECT_EQ(std::string(p + 30, p + 30 + name.size() + 1), name + '\0');

    // Card 1: contents entries padded to even lengths, then the name and the script.
    const uint8_t* c = f["TOUR.cdx"].data();
    const uint8_t* card = s + le32(c + 2 + 12 + 4);
    EXPECT_EQ(be32(card + 8), 1u);
    EXPECT_EQ(be32(card + 36), 7u);
    EXPECT_EQ(be16(card + 40), 1);
    EXPECT_EQ(be16(card + 48), 3);
    const uint8_t* contents = card + 54 + be16(card + 54);
    // Card field 2's empty text (owner -2: a 0 byte, padded), background field 2's styled
    // contents as given, card field 5's odd-length text.
    const uint8_t want[] = {0xFF, 0xFE, 0,   1,   0,   0,   0,    2,    0, 10, 0x80, 4,   1,   2,
                            's',  't',  'y', 'l', 'e', 'd', 0xFF, 0xFB, 0, 4,  0,    'o', 'd', 'd'};
    EXPECT_EQ(be16(card + 52), sizeof want);
    EXPECT_TRUE(std::equal(std::begin(want), std::end(want), contents));
    EXPECT_EQ(std::string(contents + 28, contents + 28 + 11), std::string("First card\0", 11));

    EXPECT_EQ(std::string(f["TOUR.nme"].begin(), f["TOUR.nme"].end()),
              "1 FIRST CARD\n8 SECOND\n9 \n");
    EXPECT_EQ(std::string(f["TOUR.tdx"].begin(), f["TOUR.tdx"].end()), "2\n0\nEMPTY\n1\nMulti\n");
    EXPECT_EQ(std::string(f["TOUR.txt"].begin(), f["TOUR.txt"].end()),
              std::string("\0line one\rline two\r\0", 20));
    EXPECT_EQ(f["TOUR.cgx"].size(), 848u);
    EXPECT_EQ(f["TOUR.bgx"].size(), 88u);
    EXPECT_EQ(int32_t(le32(f["TOUR.cgx"].data())), -99);       // card 1 has no picture
    int32_t card8 = int32_t(le32(f["TOUR.cgx"].data() + 4));   // the badge again, at 0 0
    EXPECT_GT(card8, int32_t(le32(f["TOUR.bgx"].data() + 4)));
    EXPECT_LT(size_t(card8), f["TOUR.grp"].size());
    EXPECT_EQ(std::string(f["stacktab"].begin(), f["stacktab"].end()), "1\nTour Fixture\nTOUR\n");
    EXPECT_EQ(std::string(f["start"].begin(), f["start"].end()), "1\n");
}

TEST(Layout, FunctionIndexBucketsByHash) {
    stackwrite::Files f =
        compile(read_file(STACK_FIXTURES "/sources/tour.src"), STACK_FIXTURES "/sources");
    std::string fun(f["TOUR.fun"].begin(), f["TOUR.fun"].end());
    std::istringstream in(fun);
    int found = 0;
    for (int b = 0; b < 32; ++b) {
        int n;
        ASSERT_TRUE(in >> n);
        for (int i = 0; i < n; ++i) {
            std::string name;
            int start;
            in >> name >> start;
            EXPECT_EQ(store_scan::hash_of(name.c_str()), b);
            if (name == "STARTTOUR" || name == "LASTLINE") {
                EXPECT_EQ(start, name == "STARTTOUR" ? 1 : 45);
                ++found;
            }
        }
    }
    EXPECT_EQ(found, 2);
    EXPECT_EQ(fun.find("0\n0\n"), 0u);   // empty buckets are a lone 0
}

struct ErrorCase {
    const char* source;
    const char* error;
};

TEST(Errors, FileLineAndMessage) {
    const std::string head = "stack \"S\"\nfile S\n";
    const ErrorCase cases[] = {
        {"stack \"S\"\nfile S\nbogus 1\n", "test.src:3: unknown word 'bogus'"},
        {"stack \"S\nfile S\n", "test.src:1: unterminated string"},
        {"stack \"S\"\nfile S\ncard 1\n", "test.src:3: a card needs a background"},
        {"stack \"S\"\nfile S\nbackground 1\ncard 2\ncard 2\n", "test.src:5: card id 2 used twice"},
        {"stack \"S\"\nfile S\nbackground 1\n  rect 1 2 3 4\n",
         "test.src:4: 'rect' outside a button or field"},
        {"stack \"S\"\nfile S\nbackground 1\nbutton 1\n  rect 1 2 3\n",
         "test.src:5: 'rect' takes 4 values"},
        {"stack \"S\"\nfile S\nbackground 1\nbutton 1\n  style 256\n",
         "test.src:5: style must be a number"},
        {"stack \"S\"\nfile S\n| loose\n", "test.src:3: a text line outside"},
        {"stack \"S\"\nfile S\nscript\n: a\n| b\n", "test.src:5: a text line outside"},
        {"stack \"S\"\nfile S\nbackground 1\ncard 2 background 3\n", "test.src:4: no background 3"},
        {"stack \"A very long stack name\"\nfile S\n", "test.src:1: the stack needs a name"},
        {"stack \"S\"\nfile ../S\n", "test.src:1: a file name has no"},
        {"stack \"S\"\nfile S\nbackground 1\n  picture \"x.png\" at 600 0\n",
         "test.src:4: x must be a number from 0 to 511"},
        {"stack \"S\"\nfile S\nbackground 1\n  picture \"x.png\" packed at 1 0\n",
         "test.src:4: a packed picture lies at 0 0"},
        {"stack \"S\"\nfile S\nbackground 1\n  picture \"missing.png\"\n",
         "test.src:4: missing.png: cannot read PNG"},
        {"stack \"S\"\nfile S\nbackground 1\ncard 2\n  text 3 \"\\q\"\n",
         "test.src:5: unknown escape \\q"},
        {"stack \"S\"\nfile S\nbackground 1\nbutton 1\nbutton 1\n",
         "test.src:5: part id 1 used twice"},
        {"stack \"S\"\nfile S\nbackground 1\ncard 2 \"a name that is much longer than "
         "thirty-eight\"\n",
         "test.src:4: a card name has at most 38 characters"},
    };
    for (const ErrorCase& c : cases) {
        stacksrc::Stack s;
        std::string error;
        std::vector<std::string> warnings;
        stackwrite::Files files;
        bool ok = stacksrc::parse(c.source, "test.src", s, error) &&
                  stackwrite::build(s, "", files, warnings, error);
        EXPECT_FALSE(ok) << c.source;
        EXPECT_THAT(error, HasSubstr(c.error)) << c.source;
    }
}

// A source split into included files compiles to the bytes of the same source in one file:
// includes nest, pictures are named from the including file's folder, and the lines after an
// include go on outside any card.
TEST(Include, SplitSourceGivesTheBytesOfOneFile) {
    TempDir dir;
    fs::create_directories(dir.file("groups/pics"));
    picture::Image img{8, 2, std::vector<uint8_t>(16, 4)};
    std::string error;
    ASSERT_TRUE(picture::write_png(dir.file("groups/pics/red.png"), img, error)) << error;
    const std::string head = "stack \"S\"\nfile S\nscript \"on s\"\n";
    const std::string bkgd = "background 1\n  field 1 \"F\"\n    rect 1 2 3 4\n";
    const std::string cards = "card 2 \"Two\"\n  bgtext 1\n  : two\n";
    const std::string more = "card 3\n  picture \"pics/red.png\" at 10 20\n";
    dir.write("main.src", "include \"head.src\"\ninclude \"groups/cards.src\"\n"
                          "card 4\nresource \"R\" \"r\"\n");
    dir.write("head.src", head + bkgd);
    dir.write("groups/cards.src", cards + "include \"more.src\"\n");
    dir.write("groups/more.src", more);
    dir.write("one.src", head + bkgd + cards +
                             "card 3\n  picture \"groups/pics/red.png\" at 10 20\n"
                             "card 4\nresource \"R\" \"r\"\n");
    stackwrite::Files split = compile_file(dir.file("main.src"));
    stackwrite::Files one = compile_file(dir.file("one.src"));
    ASSERT_EQ(split.size(), one.size());
    for (const auto& [name, bytes] : one) EXPECT_TRUE(split[name] == bytes) << name;
    round_trip(dir.file("main.src"));
}

// Errors and warnings name the included file and its line; a missing or circular include is
// placed at the line that names it.
TEST(Include, ErrorsNameTheIncludedFile) {
    TempDir dir;
    dir.write("bad.src", "card 2\n  nonsense\n");
    dir.write("loop.src", "include \"loop.src\"\n");
    dir.write("warn.src", "card 2\n  text 9 \"x\"\n");
    dir.write("dup.src", "card 2\n");
    dir.write("late.src", "script \"on x\"\n");
    const std::string head = "stack \"S\"\nfile S\nbackground 1\n";
    struct Case {
        std::string main, error;
    } cases[] = {
        {head + "include \"bad.src\"\n", dir.file("bad.src") + ":2: unknown word 'nonsense'"},
        {head + "include \"none.src\"\n", dir.file("main.src") + ":4: cannot read '" +
                                              dir.file("none.src") + "'"},
        {head + "include \"loop.src\"\n", dir.file("loop.src") + ":1: 'loop.src' includes itself"},
        {head + "card 2\ninclude \"dup.src\"\n",
         dir.file("dup.src") + ":1: card id 2 used twice"},
        {head + "include \"late.src\"\n",
         dir.file("late.src") + ":1: 'script' outside a card, background or part"},
        {head + "include\n", dir.file("main.src") + ":4: 'include' takes 1 values"},
        {head + "include \"/dev/zero\"\n", dir.file("main.src") + ":4: cannot read '/dev/zero'"},
        {head + "include \"dup.src\"\nfile T\n",
         dir.file("main.src") + ":5: 'file' belongs before the first background"},
    };
    for (const Case& c : cases) {
        stacksrc::Stack s;
        std::string error;
        EXPECT_FALSE(stacksrc::parse(c.main, dir.file("main.src"), s, error)) << c.main;
        EXPECT_THAT(error, HasSubstr(c.error)) << c.main;
    }
    stacksrc::Stack s;
    std::string error;
    std::vector<std::string> warnings;
    stackwrite::Files files;
    ASSERT_TRUE(stacksrc::parse(head + "include \"warn.src\"\n", dir.file("main.src"), s, error))
        << error;
    ASSERT_TRUE(stackwrite::build(s, dir.path, files, warnings, error)) << error;
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], dir.file("warn.src") + ":2: warning: no card field 9 for this text");
}

TEST(Errors, LimitsOfTheTables) {
    auto fails = [](const std::string& src, const char* message) {
        stacksrc::Stack s;
        std::string error;
        std::vector<std::string> warnings;
        stackwrite::Files files;
        ASSERT_TRUE(stacksrc::parse(src, "t.src", s, error)) << error;
        EXPECT_FALSE(stackwrite::build(s, "", files, warnings, error));
        EXPECT_THAT(error, HasSubstr(message));
    };
    std::string src = "stack \"S\"\nfile S\n";
    for (int i = 1; i <= 23; ++i) src += "background " + std::to_string(i) + "\n";
    fails(src, "t.src:25: more than 22 backgrounds");
    src = "stack \"S\"\nfile S\nbackground 1\n";
    for (int i = 1; i <= 213; ++i) src += "card " + std::to_string(i) + "\n";
    fails(src, "t.src:216: more than 212 cards");
    src = "stack \"S\"\nfile S\nbackground 1\ncard 1\n";
    for (int i = 1; i <= 151; ++i) src += "button " + std::to_string(i) + "\n";
    fails(src, "t.src:4: a card holds at most 150 parts");
    src = "stack \"S\"\nfile S\nbackground 1\ncard 1\n";
    for (int i = 1; i <= 51; ++i) src += "field " + std::to_string(i) + "\n";
    fails(src, "t.src:4: more than 50 fields");
    src =
        "stack \"S\"\nfile S\nbackground 1\ncard 1\n  text 1 \"" + std::string(14000, 'x') + "\"\n";
    fails(src, "t.src:4: part contents longer than 13900 bytes");
}

TEST(Warnings, HandlersThePlayerCannotKeep) {
    stacksrc::Stack s;
    std::string error;
    std::vector<std::string> warnings;
    stackwrite::Files files;
    std::string script;
    for (int i = 0; i < 41; ++i) script += "on h" + std::to_string(i) + "\r";
    std::string src =
        "stack \"S\"\nfile S\nscript \"on aNameLongerThanNineteen\"\nbackground 1\ncard 2\n  "
        "script \"" +
        script + "\"\n  text 4 \"x\"\n";
    ASSERT_TRUE(stacksrc::parse(src, "w.src", s, error)) << error;
    ASSERT_TRUE(stackwrite::build(s, "", files, warnings, error)) << error;
    std::string all;
    for (const auto& w : warnings) all += w + "\n";
    EXPECT_THAT(all,
                HasSubstr("w.src:1: warning: stack handler ANAMELONGERTHANNINETEEN cannot go"));
    EXPECT_THAT(all, HasSubstr("w.src:5: warning: 41 handlers: the player keeps the first 40"));
    EXPECT_THAT(all, HasSubstr("w.src:7: warning: no card field 4"));
    std::string fun(files["S.fun"].begin(), files["S.fun"].end());
    EXPECT_EQ(fun.find("ANAME"), std::string::npos);
}

// ---- pictures -----------------------------------------------------------------------------

TEST(Pictures, PcxHeaderAndRunLength) {
    // 16 x 2: the top row white, the bottom row yellow (14 = planes 1, 2, 3).
    picture::Image img{16, 2, std::vector<uint8_t>(32, 15)};
    for (int x = 0; x < 16; ++x) img.pixels[16 + size_t(x)] = 14;
    std::vector<uint8_t> out;
    std::string error;
    ASSERT_TRUE(picture::encode_pcx(img, {4, 100, 40, true}, out, error)) << error;
    ASSERT_EQ(out.size(), 128u + 16u);
    EXPECT_EQ(out[0], 0x0A);
    EXPECT_EQ(le16(&out[4]), 100);
    EXPECT_EQ(le16(&out[6]), 40);
    EXPECT_EQ(le16(&out[8]), 115);   // the last column
    EXPECT_EQ(le16(&out[10]), 41);
    EXPECT_EQ(out[12], 1);   // transparent
    EXPECT_EQ(out[65], 4);
    EXPECT_EQ(le16(&out[66]), 2);
    const uint8_t data[] = {0xC2, 0xFF, 0xC2, 0xFF, 0xC2, 0xFF, 0xC2, 0xFF,    // row 0, planes 0-3
                            0xC2, 0x00, 0xC2, 0xFF, 0xC2, 0xFF, 0xC2, 0xFF};   // row 1
    EXPECT_TRUE(std::equal(std::begin(data), std::end(data), out.begin() + 128));

    // One plane at x 100: xmax holds the width (the player takes xmax as the width).
    picture::Image bw{200, 3, std::vector<uint8_t>(600, 0)};
    bw.pixels[0] = bw.pixels[1] = 15;
    ASSERT_TRUE(picture::encode_pcx(bw, {1, 100, 0, false}, out, error));
    EXPECT_EQ(le16(&out[8]), 200);
    EXPECT_EQ(le16(&out[10]), 3);
    EXPECT_EQ(out[65], 1);
    EXPECT_EQ(le16(&out[66]), 26);   // 200 pixels in an even number of bytes
    EXPECT_EQ(out[12], 0);
    EXPECT_EQ(out[128], 0xC1);   // a byte of 0xC0 or above goes as a run of one
    EXPECT_EQ(out[129], 0xC0);
    EXPECT_EQ(out[130], 0xD9);   // then 25 black bytes
    EXPECT_EQ(out[131], 0x00);
    picture::Decoded d;
    ASSERT_TRUE(picture::decode_picture(out.data(), out.size(), d, error)) << error;
    EXPECT_EQ(d.image.pixels, bw.pixels);
    EXPECT_EQ(d.options.x, 100);
    EXPECT_EQ(d.consumed, out.size());
}

TEST(Pictures, EveryWidthDecodesToTheSamePixels) {
    // Widths around the encoder's and decoder's eight pixels at a time, every colour in turn.
    for (int planes : {1, 4})
        for (int w : {1, 7, 8, 9, 15, 16, 17, 63, 512}) {
            picture::Image img{w, 3, std::vector<uint8_t>(size_t(w) * 3)};
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < w; ++x) {
                    const int c = (x * 7 + y * 3) % 16;
                    img.pixels[size_t(y * w + x)] = uint8_t(planes == 1 ? (c % 3 ? 15 : 0) : c);
                }
            std::vector<uint8_t> out;
            std::string error;
            ASSERT_TRUE(picture::encode_pcx(img, {planes, 0, 0, false}, out, error)) << error;
            picture::Decoded d;
            ASSERT_TRUE(picture::decode_picture(out.data(), out.size(), d, error)) << error;
            EXPECT_EQ(d.image.pixels, img.pixels) << planes << " planes, width " << w;
        }
}

TEST(Pictures, Refusals) {
    std::vector<uint8_t> out;
    std::string error;
    picture::Image img{8, 8, std::vector<uint8_t>(64, 4)};
    EXPECT_FALSE(picture::encode_pcx(img, {1, 0, 0, false}, out, error));
    EXPECT_THAT(error, HasSubstr("black and white"));
    EXPECT_FALSE(picture::encode_pcx(img, {4, 505, 0, false}, out, error));
    EXPECT_THAT(error, HasSubstr("does not lie on the 512 x 342 card"));
    EXPECT_FALSE(picture::encode_packed(img, false, out, error));
    EXPECT_THAT(error, HasSubstr("whole card"));
    picture::Image card{512, 342, std::vector<uint8_t>(512 * 342, 4)};
    EXPECT_FALSE(picture::encode_packed(card, false, out, error));
    EXPECT_THAT(error, HasSubstr("colour 4 at (0, 0) has no code in the packed form"));
}

TEST(Pictures, PackedRowsAndColours) {
    picture::Image card{512, 342, std::vector<uint8_t>(512 * 342, 15)};
    const uint8_t colours[] = {0, 2, 6, 7, 8, 9, 10, 11, 12, 14, 15};
    for (size_t i = 0; i < 512; ++i) card.pixels[i] = colours[i % 11];
    std::vector<uint8_t> out;
    std::string error;
    ASSERT_TRUE(picture::encode_packed(card, true, out, error)) << error;
    EXPECT_NE(out[0], 0x0A);
    EXPECT_EQ(out[12], 1);
    EXPECT_EQ(out[65], 4);
    // Row 1 is white: stored nibble 0 (the map's 15, plane bits 1111), 256 bytes in two runs.
    size_t row1 = 128 + 2 + be16(&out[128]);
    EXPECT_EQ(be16(&out[row1]), 4);
    const uint8_t run[] = {0x81, 0x00, 0x81, 0x00};   // 257 - 0x81 = 128 repeats
    EXPECT_TRUE(std::equal(std::begin(run), std::end(run), out.begin() + long(row1) + 2));
    picture::Decoded d;
    ASSERT_TRUE(picture::decode_picture(out.data(), out.size(), d, error)) << error;
    EXPECT_TRUE(d.packed);
    EXPECT_EQ(d.image.pixels, card.pixels);
    EXPECT_EQ(d.consumed, out.size());

    // The decoder takes 0x80 as 129 repeats, as the player does: 0x80 0x11 and 0x82 0x22 make
    // 129 + 127 bytes, pixels 0 to 257 of nibble 1 (colour 7), the rest of nibble 2 (colour 8).
    std::vector<uint8_t> hand(out.begin(), out.begin() + 128);
    const uint8_t row[] = {0x80, 0x11, 0x82, 0x22, 0x00, 0x04};
    hand.push_back(0x00);
    hand.push_back(0x04);
    for (int r = 0; r < 342; ++r) hand.insert(hand.end(), std::begin(row), std::end(row));
    ASSERT_TRUE(picture::decode_picture(hand.data(), hand.size(), d, error)) << error;
    EXPECT_EQ(d.image.pixels[257], 7);
    EXPECT_EQ(d.image.pixels[258], 8);
    EXPECT_EQ(d.image.pixels[512 * 341 + 511], 8);
}

TEST(Pictures, PngInAndOut) {
    TempDir dir;
    picture::Image img{3, 2, {0, 1, 2, 13, 14, 15}};
    std::string error;
    ASSERT_TRUE(picture::write_png(dir.file("a.png"), img, error)) << error;
    picture::Image back;
    ASSERT_TRUE(picture::read_png(dir.file("a.png"), back, error)) << error;
    EXPECT_EQ(back.pixels, img.pixels);
    EXPECT_EQ(back.width, 3);
    // A colour outside the palette is refused with its place.
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = 2;
    png.height = 1;
    png.format = PNG_FORMAT_RGB;
    const uint8_t rgb[] = {255, 255, 255, 0x12, 0x34, 0x56};
    ASSERT_TRUE(png_image_write_to_file(&png, dir.file("b.png").c_str(), 0, rgb, 0, nullptr));
    EXPECT_FALSE(picture::read_png(dir.file("b.png"), back, error));
    EXPECT_EQ(error, "pixel (1, 0) is #123456, not a colour of the standard palette");
}

// The player's own decoder reads our encodings back to the pictures' pixels: the packed
// form's colour map, the one-plane header and the place on the card.
TEST(Pictures, PlayerDecoderReadsWhatWeEncode) {
    TempDir dir;
    write_files(dir, compile_file(SHOWCASE_STACKS "/roamways.src"));
    open_headless(dir);
    FILE* grp = host_fopen("ROAMWAYS.grp", "rb");
    ASSERT_NE(grp, nullptr);
    struct Case {
        const char* png;
        long offset;
        int x, y;
        int planes;
        bool packed;
    };
    const std::string bgx = dir.read("ROAMWAYS.bgx"), cgx = dir.read("ROAMWAYS.cgx");
    auto at = [](const std::string& f, int i) {
        return long(int32_t(le32(reinterpret_cast<const uint8_t*>(f.data()) + 4 * i)));
    };
    const Case cases[] = {
        {"title.png", at(bgx, 0), 0, 0, 4, false},
        {"globe.png", at(bgx, 1), 0, 0, 4, true},
        {"compass.png", at(cgx, 0), 208, 96, 4, false},
        {"note.png", at(cgx, 1), 360, 40, 1, false},
    };
    std::vector<uint8_t> buf[4];
    uint8_t* planes[4];
    for (int k = 0; k < 4; ++k) planes[k] = (buf[k].assign(22000, 0), buf[k].data());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.png);
        picture::Image img;
        std::string error;
        ASSERT_TRUE(
            picture::read_png(SHOWCASE_STACKS "/pictures/" + std::string(c.png), img, error));
        for (auto& b : buf) std::fill(b.begin(), b.end(), 0);
        pcxtodisplay_at(grp, c.offset, planes);
        EXPECT_EQ(pict_flag, c.packed ? 1 : 0);
        EXPECT_EQ(nplane, c.planes);
        EXPECT_EQ(locx, c.x);
        EXPECT_EQ(locy, c.y);
        int stride = c.packed ? 64 : realSize;
        int wrong = 0;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) {
                int v = 0;
                for (int k = 0; k < c.planes; ++k)
                    if (buf[k][size_t(y * stride + x / 8)] & (0x80 >> (x % 8))) v |= 1 << k;
                if (c.planes == 1) v = v ? 15 : 0;
                wrong += v != img.pixels[size_t(y * img.width + x)];
            }
        EXPECT_EQ(wrong, 0);
    }
    std::fclose(grp);
}

// ---- the bundled world --------------------------------------------------------------------

TEST(World, HeadlessRunDumpsTheFirstCard) {
    // A copy of the world: a run writes its scratch files into the data directory, which other
    // tests copy at the same time.
    TempDir world, out;
    copy_world(world);
    out.write("events.txt", "break\n");
    RunResult r = run_roamways("--headless --data " + world.path + " --events " +
                               out.file("events.txt") + " --dump-state " + out.file("dump.json"));
    EXPECT_EQ(r.status, 0) << r.output;
    nlohmann::json dump = nlohmann::json::parse(out.read("dump.json"));
    EXPECT_EQ(dump["stack"], "ROAMWAYS");
    EXPECT_EQ(dump["card"]["number"], 0);
    EXPECT_EQ(dump["card"]["id"], 2527);
    EXPECT_EQ(dump["card"]["name"], "HOME");
    EXPECT_EQ(dump["background"]["id"], 2500);
}

TEST(Tools, CommandLines) {
    std::string bin = fs::path(ROAMWAYS_BIN).parent_path().string();
    TempDir dir;
    dir.write("bad.src", "stack \"S\"\nfile S\nnonsense\n");
    std::string cmd =
        bin + "/stackc -o " + dir.path + " " + dir.file("bad.src") + " 2>" + dir.file("err");
    EXPECT_NE(std::system(cmd.c_str()), 0);
    EXPECT_EQ(dir.read("err"), dir.file("bad.src") + ":3: unknown word 'nonsense'\n");
    cmd = bin + "/stackc -o " + dir.path + " " STACK_FIXTURES "/sources/tour.src 2>" +
          dir.file("err");
    EXPECT_EQ(std::system(cmd.c_str()), 0) << dir.read("err");
    EXPECT_THAT(dir.read("err"), HasSubstr("tour.src:58: warning: no background field 9"));
    cmd = bin + "/stackdump -d " + dir.path + " TOUR --list >" + dir.file("list");
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_THAT(dir.read("list"), HasSubstr("00000600 stack script 61 bytes"));
    EXPECT_THAT(dir.read("list"), HasSubstr("0000000e TOUR.cdx entry 0: id 1 at 00000731 size 127"));
    cmd = bin + "/stackdump -d " + dir.path + " TOUR -o " + dir.file("dump/tour.src");
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_TRUE(dir.exists("dump/pictures/background-7.png"));
    EXPECT_THAT(dir.read("dump/tour.src"), HasSubstr("card 8 \"Second\" background 8\n"));
    cmd = bin + "/stackc --no-world -o " + dir.file("two") + " " SHOWCASE_STACKS "/roamways.src";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_FALSE(dir.exists("two/stacktab"));
    cmd = bin + "/stackc -o " + dir.file("two") + " " SHOWCASE_STACKS "/roamways.src " STACK_FIXTURES
                "/sources/tour.src 2>/dev/null";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_EQ(dir.read("two/stacktab"), "2\nRoam Ways\nROAMWAYS\nTour Fixture\nTOUR\n");
    EXPECT_EQ(dir.read("two/start"), "0\n");
    cmd = bin + "/stackc -o " + dir.file("two") + " " SHOWCASE_STACKS "/roamways.src " SHOWCASE_STACKS
                "/roamways.src 2>/dev/null";
    EXPECT_NE(std::system(cmd.c_str()), 0);
    EXPECT_EQ(std::system((bin + "/stackc --help >/dev/null").c_str()), 0);
    EXPECT_NE(std::system((bin + "/stackdump -d " + dir.path + " NONE 2>/dev/null").c_str()), 0);
}

}   // namespace
