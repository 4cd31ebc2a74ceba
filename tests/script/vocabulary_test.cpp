// vocabulary_test.cpp: the keyword list of the bundled world and the voca.has writer.
#include <string>

#include "script/lexer.h"
#include "script/store.h"
#include "script/vocab_write.h"
#include "script_fixture.h"

namespace {

using VocabularyTest = ScriptTest;

TEST_F(VocabularyTest, EveryWordLandsInItsBucket) {
    std::string out, error;
    ASSERT_TRUE(voca_compile("PUT 233\nIS 20  # a synonym of =\n\nABS 41\n", out, error)) << error;
    FILE* f = std::tmpfile();
    std::fputs(out.c_str(), f);
    std::rewind(f);
    vocaidxrd(f);
    EXPECT_EQ(keyhashsrh("PUT"), 233);
    EXPECT_EQ(keyhashsrh("IS"), 20);
    EXPECT_EQ(keyhashsrh("ABS"), 41);
    EXPECT_EQ(keyhashsrh("IF"), T_IDENT);
    int total = 0;
    for (const hash1& b : khash) total += b.Nitem;
    EXPECT_EQ(total, 3);
}

TEST_F(VocabularyTest, FaultsNameTheirLine) {
    const char* bad[][2] = {
        {"PUT 233\nput 234\n", "line 2"},   // lower case
        {"PUT\n", "line 1"},
        {"PUT 233\nPUT 234\n", "listed twice"},
        {"ABCDEFGHIJKLMNOPQRST 5\n", "line 1"},   // 20 characters
        {"X 0\n", "line 1"},
    };
    for (auto& b : bad) {
        std::string out, error;
        EXPECT_FALSE(voca_compile(b[0], out, error)) << b[0];
        EXPECT_NE(error.find(b[1]), std::string::npos) << error;
    }
}

TEST_F(VocabularyTest, BundledListKeepsTheFixedCodes) {
    // Loaded by the fixture from the bundled list.
    const std::pair<const char*, int> fixed[] = {
        {"ABBREVIATED", 40}, {"DIV", 101},    {"DIVIDE", 101}, {"IF", 147},   {"LENGTH", 157},
        {"SELECTION", 253},  {"TEXTSIZE", 290}, {"WRITE", 318}, {"MOUSEUP", 186}, {"IS", 20},
    };
    for (auto& [w, c] : fixed) EXPECT_EQ(keyhashsrh(w), c) << w;
}

TEST_F(VocabularyTest, MalformedFileKeepsWhatWasRead) {
    FILE* f = std::tmpfile();
    int b = hashval("GO");
    for (int i = 0; i < b; ++i) std::fputs("0\n", f);
    std::fputs("2 GO 139 BROKEN\n", f);
    std::rewind(f);
    vocaidxrd(f);
    EXPECT_EQ(keyhashsrh("GO"), 139);
    EXPECT_EQ(keyhashsrh("BROKEN"), T_IDENT);
}

}  // namespace
