// readers_test.cpp: the stack store's readers on compiled stacks and on damaged files: the
// stack table, loading rules, handler scans, lock messages, and every limit of the tables.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>

#include "display/picindex.h"
#include "display/video.h"
#include "host/byteorder.h"
#include "script/store.h"
#include "stack/button.h"
#include "stack/card.h"
#include "stack/objects.h"
#include "stack/stack_dump.h"
#include "stack/stackfile.h"
#include "stack/stacktab.h"
#include "stack/textrsc.h"
#include "tests/stack/stack_fixture.h"

using testing::HasSubstr;

namespace {

std::string captured_load(const TempDir& dir) {
    testing::internal::CaptureStderr();
    load_world(dir);
    return testing::internal::GetCapturedStderr();
}

struct TabCase {
    const char* text;
    int nstack;
    const char* name0;
    const char* file0;
    const char* message;   // part of what is printed, or "" for silence
};

TEST(StackTable, ReadsNamesAndFileNames) {
    const TabCase cases[] = {
        {"2\nNation Stack\nSMALL extra words\nSecond\n  OTHER\n", 2, "Nation Stack", "SMALL", ""},
        {"1\r\nWith CR LF\r\nSMALL\r\n", 1, "With CR LF", "SMALL", ""},
        {"3 stacks\nA\nSMALL\nB\nB\nC\nC\n", 2, "A", "SMALL", "stacktab: 3 stacks, only 2 kept"},
        {"1\nA name of twenty-five ch\nSMALL\n", 1, "A name of twenty-fi", "SMALL",
         "longer than 19"},
        {"1\nA\nLONGFILENAME\n", 1, "A", "LONGFILEN", "longer than 9"},
        {"2\nOnly one\nSMALL\n", 1, "Only one", "SMALL", "cut short after 1 of 2"},
    };
    for (const TabCase& c : cases) {
        TempDir dir;
        dir.write("stacktab", c.text);
        open_headless(dir);
        testing::internal::CaptureStderr();
        stacktabin();
        std::string said = testing::internal::GetCapturedStderr();
        SCOPED_TRACE(c.text);
        EXPECT_EQ(nstack, c.nstack);
        EXPECT_STREQ(stacktab[0].stakname, c.name0);
        EXPECT_STREQ(stacktab[0].filename, c.file0);
        if (*c.message)
            EXPECT_THAT(said, HasSubstr(c.message));
        else
            EXPECT_EQ(said, "");
        host_close();
    }
}

TEST(StackTable, MissingTableAndExactNames) {
    TempDir dir;
    open_headless(dir);
    testing::internal::CaptureStderr();
    EXPECT_EQ(stacktabin(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error opening StackTab\a\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(stackret(), nullptr);   // nothing to load: a message, no crash
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("no stack 0"));

    dir.write("stacktab", "2\nNATION\nA\nNation\nB\n");
    stacktabin();
    EXPECT_EQ(get_stackidx("Nation"), 1);
    EXPECT_EQ(get_stackidx("NATION"), 0);
    EXPECT_EQ(get_stackidx("nation"), 99);
    EXPECT_STREQ(get_stack_fname(1), "B");
}

// `start`: the number that begins the file; anything else keeps the card number in force.
TEST(StackTable, TheFirstCardsNumberFromStart) {
    struct Case {
        const char* text;   // nullptr: no file
        int card;
        const char* message;
    };
    const Case cases[] = {
        {"2\n", 2, ""},
        {" 3 cards", 3, ""},
        {"-1", -1, ""},
        {"cards", 7, "start: no card number"},
        {"", 7, "start: no card number"},
        {"99999999999", 7, "start: no card number"},   // past an int: no number
        {nullptr, 7, "start: the first card is card 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(no file)");
        TempDir dir;
        if (c.text) dir.write("start", c.text);
        open_headless(dir);
        currentcard = 7;
        testing::internal::CaptureStderr();
        read_start();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(currentcard, c.card);
        if (*c.message) EXPECT_THAT(said, HasSubstr(c.message));
        else EXPECT_EQ(said, "");
        host_close();
    }
}

TEST(StackLoading, FirstStackNotHomeStartsAtCardZero) {
    TempDir dir;
    compile_world(dir, kSmallStack);
    dir.write("start", "2\n");
    EXPECT_EQ(captured_load(dir), "");
    EXPECT_EQ(hkstart, 0);
    EXPECT_EQ(currentcard, 0);
    EXPECT_EQ(wrkcard.cardid, 100u);
    EXPECT_EQ(funhashsrh("HELLO"), -99);   // the function index is the home stack's only
    EXPECT_NE(graphfile, nullptr);

    nlohmann::json dump;
    stack_dump_state(dump);
    EXPECT_EQ(dump["stack"], "Small World");
    EXPECT_EQ(dump["card"]["number"], 0);
    EXPECT_EQ(dump["card"]["id"], 100);
    EXPECT_EQ(dump["card"]["name"], "ONE");
    EXPECT_EQ(dump["background"]["id"], 10);
}

TEST(StackLoading, MissingStackFileSaysSoAndReadsNoCard) {
    TempDir dir;
    compile_world(dir, kSmallStack);
    std::remove(dir.file("SMALL.stk").c_str());
    std::remove(dir.file("SMALL.bdx").c_str());
    std::string said = captured_load(dir);
    EXPECT_THAT(said, HasSubstr("cannot open " + dir.file("SMALL.stk") + ": the stack's cards cannot be read"));
    EXPECT_THAT(said, HasSubstr("cannot open " + dir.file("SMALL.bdx") + ": the stack's backgrounds will be missing"));
    EXPECT_EQ(ip1, nullptr);
    EXPECT_EQ(wrkcard.available, 0);
    EXPECT_EQ(NxtCardExecute(), 1);   // the index still says three cards; nothing is read
    EXPECT_EQ(wrkcard.available, 0);
}

// Switching stacks keeps the card number: the other stack shows its card of that number.
TEST(StackLoading, SwitchingStacksAndBack) {
    TempDir dir;
    copy_handmade(dir);
    write_files(dir, compile(kSmallStack));
    dir.write("stacktab", "2\nRoam Home\nROAMWAYS\nSmall World\nSMALL\n");
    dir.write("start", "1\n");
    load_world(dir);
    ASSERT_EQ(wrkcard.cardid, 65039u);
    setcurrentstack(get_stackidx("Small World"));
    stackret();
    EXPECT_EQ(oldstack, 0);
    EXPECT_EQ(currentstack, 1);
    EXPECT_EQ(wrkcard.cardid, 200u);
    EXPECT_EQ(Ncard, 3);
    EXPECT_EQ(namecardsrh("three"), 300u);
    EXPECT_EQ(namecardsrh("first"), 0u);
    EXPECT_EQ(funhashsrh("HI"), 1);   // the home stack's index stays in force
    PrevCardExecute();
    setcurrentstack(0);
    stackret();
    EXPECT_EQ(hkstart, 2);
    EXPECT_EQ(wrkcard.cardid, 8001u);
    EXPECT_EQ(stack.length, 1542u);
}

TEST(CardReading, LockMessagesKeepsTheOldCardsHandlers) {
    TempDir dir;
    compile_world(dir, kSmallStack);
    load_world(dir);
    ASSERT_EQ(cfunsrh("OPENCARD"), 5);   // after the name "One" and its zero byte
    uint32_t loc = scriptloc;
    lockmessages = 1;
    NxtCardExecute();
    EXPECT_EQ(wrkcard.cardid, 200u);
    EXPECT_STREQ(cardname, "TWO");
    EXPECT_EQ(cfunsrh("OPENCARD"), 5);
    EXPECT_EQ(cfunsrh("MOUSEUP"), -99);
    EXPECT_EQ(scriptloc, loc);
    lockmessages = 0;
    PrevCardExecute();
    NxtCardExecute();
    EXPECT_EQ(cfunsrh("MOUSEUP"), 5);
    EXPECT_EQ(cfunsrh("OPENCARD"), -99);
}

TEST(CardReading, BackgroundsAndPartOrder) {
    TempDir dir;
    compile_world(dir, kSmallStack);
    load_world(dir);
    cardidret(&wrkcard, 300);
    EXPECT_EQ(wrkcard.Nfld, 1);
    EXPECT_EQ(wrkcard.Nbut, 1);
    EXPECT_EQ(card_order[0], 0);
    EXPECT_EQ(card_order[1], 0x4000);
    bkgdidret(&wrkbkgd, 20);
    EXPECT_EQ(wrkbkgd.bkgdid, 20u);
    EXPECT_EQ(bfunsrh("BKGDTWO"), 1);
    EXPECT_EQ(get_bkgdnum(20), 1);
    EXPECT_EQ(get_cardnum(300), 2);
    EXPECT_EQ(get_cardnum(301), -99);
    testing::internal::CaptureStderr();
    bkgdidret(&wrkbkgd, 99);   // not in the stack: the background stays
    cardidret(&wrkcard, 999);
    EXPECT_EQ(get_cardid(7), 0u);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(wrkbkgd.bkgdid, 20u);
    EXPECT_EQ(wrkcard.cardid, 300u);
    EXPECT_THAT(said, HasSubstr("ERROR: Could not get id in Card: cardidret\n"));
    EXPECT_THAT(said, HasSubstr("ERROR: cardnumret\n"));
    EXPECT_EQ(currentcard, 7);
}

TEST(CardReading, TwoCardsFreezeTheScreen) {
    TempDir dir;
    compile_world(dir, "stack \"S\"\nfile S\nbackground 1\ncard 118478\ncard 65039\ncard 7\n");
    load_world(dir);
    EXPECT_EQ(gFreeze, 1);
    gFreeze = 0;
    NxtCardExecute();
    EXPECT_EQ(gFreeze, 1);
    gFreeze = 0;
    NxtCardExecute();
    EXPECT_EQ(wrkcard.cardid, 7u);
    EXPECT_EQ(gFreeze, 0);
}

// Parts are read from the copy of the stack file taken at its opening; a file changed since
// (here a button renamed, the same length) is read as it is now from the next card on.
TEST(CardReading, AChangedStackFileIsReadAsItIsNowFromTheNextCard) {
    TempDir dir;
    compile_world(dir, kSmallStack);
    load_world(dir);
    cardidret(&wrkcard, 300);
    get_butname(&Cbutton[0]);
    EXPECT_STREQ(buttonname, "Go");
    std::string src = kSmallStack;
    src.replace(src.find("\"Go\""), 4, "\"Up\"");
    const auto path = std::filesystem::path(dir.file("SMALL.stk"));
    const auto when = std::filesystem::last_write_time(path);
    write_files(dir, compile(src));
    // A later time than the first file's, whatever the clock's grain.
    std::filesystem::last_write_time(path, when + std::chrono::seconds(2));
    cardidret(&wrkcard, 100);
    cardidret(&wrkcard, 300);
    get_butname(&Cbutton[0]);
    EXPECT_STREQ(buttonname, "Up");
}

struct ScanCase {
    const char* script;   // lines joined with carriage returns
    std::vector<std::pair<const char*, int>> handlers;
};

// The card's script area begins with its name "N" and the zero byte: text starts at 3.
TEST(HandlerScan, FindsHandlersAsTheScannerReadsWords) {
    const ScanCase cases[] = {
        {"on mouseUp", {{"MOUSEUP", 3}}},
        {"ON MOUSEUP", {{"MOUSEUP", 3}}},
        {"  On MouseUp", {{"MOUSEUP", 5}}},
        {"-- on mouseUp", {}},
        {"--note on mouseUp", {{"MOUSEUP", 10}}},
        {"function total", {{"TOTAL", 3}}},
        {"put 1 into x\ron a\rfunction b", {{"A", 16}, {"B", 21}}},
        {"on function x", {{"FUNCTION", 3}, {"X", 6}}},
        {"-- comment\r-- on x\ron y", {{"Y", 22}}},
        {"say (on) \"on\" on", {}},
    };
    for (const ScanCase& c : cases) {
        SCOPED_TRACE(c.script);
        std::string script = c.script;
        std::string src = "stack \"S\"\nfile S\nbackground 1\ncard 2 \"N\"\n  script " +
                          stacksrc::quote(script) + "\n";
        TempDir dir;
        compile_world(dir, src);
        load_world(dir);
        ASSERT_EQ(ncidx, int16_t(c.handlers.size()));
        for (size_t i = 0; i < c.handlers.size(); ++i) {
            EXPECT_STREQ(cfunc[i].dname, c.handlers[i].first);
            EXPECT_EQ(cfunc[i].start, c.handlers[i].second);
        }
        host_close();
    }
}

TEST(HandlerScan, TablesDoNotOverflow) {
    std::string script;
    for (int i = 0; i < 45; ++i) script += "on h" + std::to_string(i) + "\r";
    script += "on averyveryverylonghandlername\r";
    std::string src = "stack \"S\"\nfile S\nbackground 1\n  script " + stacksrc::quote(script) +
                      "\ncard 2 \"N\"\n  script " + stacksrc::quote(script) + "\n";
    TempDir dir;
    compile_world(dir, src);
    std::string said = captured_load(dir);
    EXPECT_EQ(ncidx, 40);
    EXPECT_THAT(said, HasSubstr("S.stk: 46 handlers in the script"));
    bkgdidret(&wrkbkgd, 1);
    EXPECT_EQ(nbidx, 40);
    EXPECT_STREQ(bfunc[39].dname, "H39");

    script = "on averyveryverylonghandlername\r";
    src = "stack \"S\"\nfile S\nbackground 1\ncard 2 \"N\"\n  script " + stacksrc::quote(script) +
          "\n";
    TempDir dir2;
    compile_world(dir2, src);
    host_close();
    said = captured_load(dir2);
    EXPECT_THAT(said, HasSubstr("longer than 19 characters, cut"));
    EXPECT_STREQ(cfunc[0].dname, "AVERYVERYVERYLONGHA");
}

TEST(FunctionIndex, ReadsBucketsAndRefusesBadOnes) {
    TempDir dir;
    open_headless(dir);
    std::string fun;
    for (int b = 0; b < 32; ++b) fun += b == 17 ? "2 HI 1 IH 9\n" : "0\n";
    dir.write("A.fun", fun);
    EXPECT_EQ(funidxrd("A"), 1);
    EXPECT_EQ(funhashsrh("HI"), 1);
    EXPECT_EQ(funhashsrh("IH"), 9);
    EXPECT_EQ(funhashsrh("Hi"), -99);

    struct Bad {
        const char* text;
        const char* message;
    };
    const Bad bad[] = {
        {"0\n-4\n", "bad item count in bucket 1"},
        {"1 TOOLONGNAMEOFAHANDLERX 5\n", "longer than 19 characters"},
        {"1 NAME 99999\n", "bad item 0 in bucket 0"},
        {"2 NAME 1\n", "bad item 1 in bucket 0"},
    };
    for (const Bad& c : bad) {
        dir.write("B.fun", c.text);
        testing::internal::CaptureStderr();
        EXPECT_EQ(funidxrd("B"), 1);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(c.message)) << c.text;
    }
    testing::internal::CaptureStderr();
    EXPECT_EQ(funidxrd("C"), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "roamways: cannot open " + dir.file("C.fun") +
                  ": the stack script's handlers will not be found\n");
}

// Index files whose counts pass the tables' capacities, or that end too soon.
TEST(Limits, IndexAndStackBlockCountsAreCut) {
    TempDir dir;
    compile_world(dir, kSmallStack);
    std::string cdx = dir.read("SMALL.cdx");
    std::string big = cdx;
    put_le16(reinterpret_cast<uint8_t*>(big.data()), 300);
    dir.write("SMALL.cdx", big);
    std::string stk = dir.read("SMALL.stk");
    put_be16(reinterpret_cast<uint8_t*>(stk.data()) + 38, 40);
    dir.write("SMALL.stk", stk);
    std::string said = captured_load(dir);
    EXPECT_THAT(said, HasSubstr("SMALL.cdx: 300 entries, only 212 kept"));
    EXPECT_THAT(said, HasSubstr("SMALL.cdx: cut short"));
    EXPECT_THAT(said, HasSubstr("SMALL.stk backgrounds: 40 entries, only 22 kept"));
    EXPECT_EQ(Nbkgd, 22);
    EXPECT_EQ(Ncard, 3);   // the stack block's count wins, but no entry was read
    EXPECT_EQ(wrkcard.available, 0);
    host_close();

    TempDir dir2;
    compile_world(dir2, kSmallStack);
    dir2.write("SMALL.cdx", cdx.substr(0, 2 + 12 + 12));   // the ids, one entry
    dir2.write("SMALL.cgx", "\x9d\xff");
    said = captured_load(dir2);
    EXPECT_THAT(said, HasSubstr("SMALL.cdx: cut short after 1 of 3 entries"));
    EXPECT_THAT(said, HasSubstr("SMALL.cgx: 2 bytes, expected 848"));
    EXPECT_EQ(cardloc[0], -99);
    EXPECT_EQ(wrkcard.cardid, 100u);
}

TEST(Limits, DamagedRecordsGiveMessages) {
    TempDir dir;
    compile_world(dir, kSmallStack);
    std::string cdx = dir.read("SMALL.cdx");
    uint8_t* entry = reinterpret_cast<uint8_t*>(cdx.data()) + 2 + 12;   // card 100's entry
    put_le16(entry + 10, 32000);   // a size past the end of the file
    dir.write("SMALL.cdx", cdx);
    std::string said = captured_load(dir);
    EXPECT_THAT(said, HasSubstr("card record at"));
    EXPECT_THAT(said, HasSubstr("runs past the end of the file"));

    // Card 300 claims 200 parts, the first with a length of 3.
    std::string stk = dir.read("SMALL.stk");
    uint32_t loc = le32(reinterpret_cast<uint8_t*>(cdx.data()) + 2 + 12 + 24 + 4);
    put_be16(reinterpret_cast<uint8_t*>(stk.data()) + loc + 40, 200);
    put_be16(reinterpret_cast<uint8_t*>(stk.data()) + loc + 54, 3);
    dir.write("SMALL.stk", stk);
    testing::internal::CaptureStderr();
    cardidret(&wrkcard, 300);
    said = testing::internal::GetCapturedStderr();
    EXPECT_THAT(said, HasSubstr("has 200 parts, only 150 kept"));
    EXPECT_THAT(said, HasSubstr("part 0 of the card at"));
    EXPECT_EQ(swab16(wrkcard.Norna), 0);
}

TEST(Limits, PictureIndexes) {
    TempDir dir;
    open_headless(dir);
    auto index = [](int n, int32_t dup) {
        std::string s(2 + 8 * size_t(n), '\0');
        uint8_t* p = reinterpret_cast<uint8_t*>(s.data());
        put_le16(p, uint16_t(n));
        for (int i = 0; i < n; ++i) {
            put_le32(p + 2 + 8 * i, uint32_t(i < 2 ? dup : i));
            put_le32(p + 6 + 8 * i, uint32_t(1000 + i));
        }
        return s;
    };
    dir.write("sbmp.idx", index(266, 7));
    dir.write("clricons.idx", index(201, 5));
    testing::internal::CaptureStderr();
    EXPECT_EQ(bmpidxrd(), 266);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(fnd_bmp_loc(7), 1000);   // the first of two equal ids
    EXPECT_EQ(fnd_bmp_loc(265), 1265);
    EXPECT_EQ(fnd_bmp_loc(266), -99);
    testing::internal::CaptureStderr();
    EXPECT_EQ(cicnsidxrd(), 200);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "\a CICONS Overflow:  you have 201 and have allocated only 200 spaces!\n");
    EXPECT_EQ(fnd_cicn_loc(199), 1199);
    EXPECT_EQ(fnd_cicn_loc(200), -99);
    dir.write("sbmp.idx", index(3, 1).substr(0, 2 + 8 + 4));
    testing::internal::CaptureStderr();
    EXPECT_EQ(bmpidxrd(), 1);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("sbmp.idx: cut short"));
    std::remove(dir.file("sbmp.idx").c_str());
    EXPECT_EQ(bmpidxrd(), 0);
}

TEST(Limits, TextResourceIndex) {
    TempDir dir;
    open_headless(dir);
    std::string tdx = "143\n";
    for (int i = 0; i < 143; ++i)
        tdx += std::to_string(i * 10) + "\nname " + std::to_string(i) + "\n";
    dir.write("T.tdx", tdx);
    testing::internal::CaptureStderr();
    rdtextidx("T.tdx");
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                HasSubstr("T.tdx: 143 text resources, only 142 kept"));
    EXPECT_EQ(Ntext, 142u);
    EXPECT_STREQ(textidx[141].name, "NAME 141");
    EXPECT_EQ(textidx[141].loc, 1410u);
    dir.write("U.tdx", "2\n5\nA name of well over thirty-nine characters in all\n");
    testing::internal::CaptureStderr();
    rdtextidx("U.tdx");
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_THAT(said, HasSubstr("longer than 39 characters"));
    EXPECT_THAT(said, HasSubstr("cut short after 1 of 2"));
    EXPECT_STREQ(textidx[0].name, "A NAME OF WELL OVER THIRTY-NINE CHARACT");
    rdtextidx("missing.tdx");   // the previous index stays
    EXPECT_EQ(Ntext, 1u);
}

}   // namespace

namespace {

// The menus save the scratch block to "grp002" and read it back; the planes go in order.
TEST(SavedPlanes, DumpAndRestore) {
    TempDir dir;
    open_headless(dir);
    std::vector<uint8_t> planes[4];
    for (int i = 0; i < 4; ++i) {
        planes[i].assign(kGrpBytes, uint8_t(0x11 * (i + 1)));
        dspbuf[i] = planes[i].data();
    }
    std::vector<uint8_t> block(kGrpBytes, 0x5A);
    bkgdbuf[0] = block.data();
    dump_grp(0, "grp000");
    dump_grp(2, "grp002");
    EXPECT_EQ(dir.read("grp000").size(), size_t(4 * kGrpBytes));
    EXPECT_EQ(uint8_t(dir.read("grp000")[3 * kGrpBytes]), 0x44);
    for (auto& p : planes) std::fill(p.begin(), p.end(), 0);
    std::fill(block.begin(), block.end(), 0);
    restore_grp(0);
    restore_grp(2);
    EXPECT_EQ(planes[2][kGrpBytes - 1], 0x33);
    EXPECT_EQ(block[100], 0x5A);
    for (auto& p : dspbuf) p = nullptr;
    bkgdbuf[0] = nullptr;
}

}   // namespace
