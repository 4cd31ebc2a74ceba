// gamefile_test.cpp: the game's readers of gamefile.idx and gamefile.dat: section ids, lines,
// items and numbers, and what missing, cut or over-long data gives.
#include <gtest/gtest.h>

#include <cstring>

#include "game/gamefile.h"
#include "tests/support/test_support.h"

namespace {

// A world holding a game file of these sections (written by the shared writer).
struct GameFileTest : ::testing::Test {
    TempDir dir;
    void write(const std::vector<GameFileSection>& sections) {
        std::string dat, idx;
        gamefile_write(sections, dat, idx);
        dir.write("GAMEFILE.DAT", dat);   // found whatever the case
        dir.write("gamefile.idx", idx);
    }
    void SetUp() override { gameTypes = 0; }
    void TearDown() override { host_close(); }
};

TEST(GameFileIds, EveryTypeAndLevel) {
    // Rows: game types 0 to 9; columns: levels 1 to 9.
    const int ids[10][9] = {
        {10, 10, 10, 10, 10, 10, 10, 10, 10},
        {20, 20, 20, 20, 20, 20, 20, 20, 20},
        {31, 32, 33, 34, 35, 36, 37, 38, 38},
        {40, 40, 40, 40, 40, 40, 40, 40, 40},
        {51, 52, 53, 54, 55, 56, 57, 58, 58},
        {61, 62, 63, 64, 65, 66, 67, 68, 68},
        {71, 72, 73, 74, 75, 76, 77, 78, 78},
        {80, 80, 80, 80, 80, 80, 80, 80, 80},
        {91, 91, 91, 92, 92, 93, 93, 93, 93},
        {100, 100, 100, 100, 100, 100, 100, 100, 100},
    };
    TempDir dir;   // an empty index: every look-up loads it again, and finds nothing
    dir.write("gamefile.idx", "0\n");
    open_headless(dir);
    gameTypes = 0;
    for (int t = 0; t < 10; t++)
        for (int l = 1; l <= 9; l++) EXPECT_EQ(GetGameTypeID(t, l), ids[t][l - 1]) << t << "," << l;
    host_close();
}

TEST_F(GameFileTest, LinesOfASection) {
    write({{31, "hidden", {"ONE,a", "TWO,b", "THREE,c"}}, {40, "pictures", {"P1", "P2"}}});
    open_headless(dir);
    EXPECT_EQ(GetGameTypeLineCount(2, 1), 3);
    EXPECT_EQ(GetGameTypeLineCount(3, 5), 2);
    EXPECT_EQ(GetGameTypeStartPos(3, 5), 20u);   // after the three lines and their returns
    struct { int lnum, type, level; const char* line; } cases[] = {
        {0, 2, 1, "ONE,a"}, {1, 2, 1, "ONE,a"}, {3, 2, 1, "THREE,c"},
        {4, 2, 1, "P1"},   // past the section: the next section's lines, as the file runs on
        {2, 3, 9, "P2"},
        {3, 3, 9, ""},     // past the end of the file
        {99, 3, 9, ""},
        {2, 4, 1, "TWO,b"},   // a section not in the index reads from the file's start
    };
    for (const auto& c : cases) {
        char buf[kGameLineBuf];
        std::strcpy(buf, "old");
        EXPECT_EQ(getline(c.lnum, c.type, c.level, buf), 1);
        EXPECT_STREQ(buf, c.line) << c.lnum << " " << c.type << " " << c.level;
    }
    EXPECT_EQ(GetGameTypeLineCount(4, 1), 0);
    EXPECT_EQ(GetGameTypeStartPos(4, 1), 0u);
}

TEST_F(GameFileTest, CutAndOverlongLinesStayInTheirBuffer) {
    write({{40, "pictures", {"0123456789", "second"}}});
    dir.write("GAMEFILE.DAT", "0123456789\rsec");   // cut inside the second line
    open_headless(dir);
    char buf[8 + 4];
    std::memset(buf, '#', sizeof buf);
    testing::internal::CaptureStderr();
    getline(1, 3, 1, buf, 8);
    EXPECT_STREQ(buf, "0123456");
    EXPECT_EQ(buf[8], '#');
    EXPECT_NE(testing::internal::GetCapturedStderr().find("longer than 7"), std::string::npos);
    testing::internal::CaptureStderr();
    getline(2, 3, 1, buf, 8);
    EXPECT_STREQ(buf, "sec");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("ends inside line 2"), std::string::npos);
}

TEST_F(GameFileTest, MissingFilesSayWhichAndChangeNothing) {
    open_headless(dir);
    testing::internal::CaptureStderr();
    EXPECT_EQ(loadGameFileIndex(), 0);
    EXPECT_EQ(gameTypes, 0);
    char buf[kGameLineBuf] = "kept";
    EXPECT_EQ(getline(1, 0, 1, buf), 0);
    EXPECT_STREQ(buf, "kept");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Error: I could not find the file gamefile.idx in this directory\n"), std::string::npos) << err;
    EXPECT_NE(err.find("Error: I could not find the file gamefile.dat in this directory\n"), std::string::npos) << err;
}

TEST_F(GameFileTest, IndexKeepsFortyEntriesAndStopsAtNonsense) {
    std::string idx = "45\n";
    for (int i = 0; i < 45; i++) idx += std::to_string(200 + i) + " s" + std::to_string(i) + " 0 1\n";
    dir.write("gamefile.idx", idx);
    open_headless(dir);
    testing::internal::CaptureStderr();
    EXPECT_EQ(loadGameFileIndex(), 1);
    EXPECT_EQ(gameTypes, 40);
    EXPECT_EQ(indexFile[39].ID, 239);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("gamefile.idx holds 45 entries; only the first 40"),
              std::string::npos);

    // A short or broken index keeps the entries before the fault.
    for (const char* text : {"3\n31 a 0 2\n40 b 6", "2\n31 a 0 2\n40 b x 1\n", "x\n", ""}) {
        gameTypes = 0;
        dir.write("gamefile.idx", text);
        testing::internal::CaptureStderr();
        EXPECT_EQ(loadGameFileIndex(), 1) << text;
        EXPECT_EQ(gameTypes, text[0] == '3' || text[0] == '2' ? 1 : 0) << text;
        EXPECT_NE(testing::internal::GetCapturedStderr().find("gamefile.idx"), std::string::npos) << text;
    }
    // Offsets past the file's end read empty lines.
    gameTypes = 0;
    dir.write("gamefile.idx", "1\n40 far 4000000000 3\n");
    dir.write("gamefile.dat", "x\r");
    char buf[kGameLineBuf] = "old";
    getline(2, 3, 1, buf);
    EXPECT_STREQ(buf, "");
}

TEST(GameFileItems, CommaAndSemicolonItems) {
    struct { int inum; const char* line; int ret; const char* item; } commas[] = {
        {1, "Ottawa, 300,120", 1, "Ottawa"},
        {2, "Ottawa, 300,120", 1, " 300"},   // blanks are kept
        {3, "Ottawa, 300,120", 1, "120"},
        {0, "a,b", 1, "a"},
        {3, "a,b", -1, "unchanged"},   // one comma: no third item
        {2, "a,", 1, ""},
        {1, "", 1, ""},
    };
    for (const auto& c : commas) {
        char item[kGameItemBuf] = "unchanged";
        EXPECT_EQ(getitem(c.inum, c.line, item), c.ret) << c.line;
        EXPECT_STREQ(item, c.item) << c.inum << " of " << c.line;
    }
    char item[kGameItemBuf] = "unchanged";
    EXPECT_EQ(getHitem(6, "Q?;a, b;c;d;e;2", item), 1);
    EXPECT_STREQ(item, "2");
    EXPECT_EQ(getHitem(2, "Q?;a, b;c", item), 1);
    EXPECT_STREQ(item, "a, b");
    EXPECT_EQ(getHitem(4, "Q?;a, b;c", item), -1);
    EXPECT_STREQ(item, "a, b");

    // An item longer than its buffer is cut, never written past it.
    char small[6 + 2];
    std::memset(small, '#', sizeof small);
    testing::internal::CaptureStderr();
    EXPECT_EQ(getitem(2, "a,abcdefghij,c", small, 6), 1);
    EXPECT_STREQ(small, "abcde");
    EXPECT_EQ(small[6], '#');
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cut"), std::string::npos);
}

TEST(GameFileNumbers, MyfscanfAndStr2num) {
    struct { const char* text; std::vector<int> numbers; } cases[] = {
        {"12,34\n", {12, 34}},
        {"x=5;y=6 ", {5, 6}},
        {"12,34", {12}},   // the last number ends with the file: not returned
        {"no digits", {}},
        {"", {}},
        {"99999999999999 1\n", {2147483647, 1}},
    };
    for (const auto& c : cases) {
        FILE* f = fmemopen(const_cast<char*>(c.text), std::strlen(c.text), "r");
        if (!*c.text) f = std::tmpfile();
        ASSERT_NE(f, nullptr);
        std::vector<int> got;
        int n = -1;
        while (myfscanf(f, &n) == 1) got.push_back(n);
        EXPECT_EQ(got, c.numbers) << c.text;
        EXPECT_EQ(myfscanf(f, &n), 0);
        std::fclose(f);
    }
    struct { const char* s; int n; } nums[] = {{"2", 2}, {"42x", 42}, {" 3", 0}, {"", 0}, {"x1", 0}};
    for (const auto& c : nums) {
        int n = -1;
        EXPECT_EQ(i_str2num(c.s, &n), c.n) << c.s;
        EXPECT_EQ(n, c.n);
    }
}

}  // namespace
