// gamec_test.cpp: the game file's sources: what the compiler refuses, the bytes it writes, the
// lines each section needs, and the way back from a built file to the same bytes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "tests/support/test_support.h"
#include "tools/gamec/gamefile_source.h"

namespace {

std::vector<std::string> compile(const std::string& text, std::string* dat = nullptr,
                                 std::string* idx = nullptr) {
    std::vector<gfsrc::Section> sections;
    std::vector<std::string> errors;
    gfsrc::parse(text, "t.gf", sections, errors);
    gfsrc::check(sections, errors);
    if (dat && idx) {
        std::vector<GameFileSection> built;
        for (const auto& s : sections) built.push_back(s.data);
        gamefile_write(built, *dat, *idx);
    }
    return errors;
}

std::string lines(const std::string& line, int n) {
    std::string t;
    for (int i = 0; i < n; i++) t += line + "\n";
    return t;
}

// Enough valid lines for each section's minimum, one per line number.
std::string free_text(int n) {
    std::string t;
    for (int i = 1; i <= n; i++) t += "Question " + std::to_string(i) + ", really?;a;b;c;d;" + std::to_string(1 + i % 4) + "\n";
    return t;
}

TEST(Gamec, LayoutOfTheBuiltFiles) {
    // Sections come out by id whatever their order in the sources; lines end in a lone CR;
    // UTF-8 letters become the game's 8-bit set ("é" is 0x8E); blanks at either end are kept.
    std::string src = "# routes come last\nsection 61 free\n" + free_text(3) +
                      " Montréal?;a;b;c;d;1 \r\n"
                      "\n"
                      "section 31 hidden\r\nCUBA,CUBAXYZWQ\nPERU,PERUABCDE\nOHIO,OHIOABCDE\n";
    std::string dat, idx;
    EXPECT_EQ(compile(src, &dat, &idx), std::vector<std::string>{});
    const std::string hidden = "CUBA,CUBAXYZWQ\rPERU,PERUABCDE\rOHIO,OHIOABCDE\r";
    ASSERT_GT(dat.size(), hidden.size());
    EXPECT_EQ(dat.substr(0, hidden.size()), hidden);
    EXPECT_EQ(dat.substr(dat.size() - 22), " Montr\x8E" "al?;a;b;c;d;1 \r");
    EXPECT_EQ(idx, "2\n31 hidden 0 3\n61 free 45 4\n");
}

TEST(Gamec, RefusesWithFileAndLine) {
    const std::string ok61 = free_text(4);
    struct { std::string src; std::string says; } cases[] = {
        {"x\nsection 40 p\n", "t.gf:1: a line before the first section line"},
        {"section 39 x\n", "t.gf:1: no game type and level reads section 39"},
        {"section 40\n", "t.gf:1: a section line is \"section ID NAME\""},
        {"section 40 a_name_of_twenty_chars\n", "t.gf:1: the section name"},
        {"section 40 p\nA,1,2000\n", "t.gf:1: section 40 has 1 line; a question's four answers needs at least 4"},
        {"section 40 p\n", "t.gf:1: section 40 has no lines"},
        {"section 40 p\n" + lines("A,,2001", 4) + "section 40 q\n" + lines("A,,2001", 4), "t.gf:6: section 40 is given again (first at t.gf:1)"},
        {"section 40 p\n" + lines("A,,2001", 256), "t.gf:1: section 40 has 256 lines; at most 255"},
        {"section 40 p\n" + lines("A,,2001", 3) + std::string(355, 'x') + ",,1\n", "t.gf:5: the line is 358 characters long; section 40 takes at most 354"},
        {"section 40 p\n" + lines("A,,2001", 3) + std::string(145, 'x') + ",,1\n", "t.gf:5: item 1 is 145 characters long; at most 144"},
        {"section 40 p\n" + lines("A,,2001", 3) + "Ŀ,,1\n", "t.gf:5: the letter \"Ŀ\" (U+013F) is not in the game's character set"},
        {"section 40 p\n" + lines("A,,2001", 3) + "a\tb,,1\n", "t.gf:5: a control character (U+0009)"},
        {"section 40 p\n" + lines("A,,2001", 3) + "\xC3(,,1\n", "t.gf:5: the text is not UTF-8"},
        {"section 40 p\n" + lines("A,,2001", 3) + "   \n", "t.gf:5: the line holds only blanks"},
        {"section 40 p\n" + lines("A,,2001", 3) + "A,,pic\n", "t.gf:5: item 3 (a picture id) is not a number"},
        {"section 61 f\n" + ok61 + "Q,a,b,c,d,1\n", "t.gf:6: a comma where this free-text section separates its items with semicolons"},
        {"section 61 f\n" + ok61 + "Q;a;b;c;d\n", "t.gf:6: the line has 5 items"},
        {"section 61 f\n" + ok61 + "Q;a;b;c;d; 1\n", "t.gf:6: item 6, the number of the right answer, is not a digit 1 to 4: \" 1\""},
        {"section 61 f\n" + ok61 + "Q;a;b;c;d;5\n", "is not a digit 1 to 4"},
        {"section 61 f\n" + ok61 + "Q;a;;c;d;2\n", "t.gf:6: the right answer, item 3, is empty"},
        {"section 31 h\n" + lines("CUBA,CUBAXYZWQ", 2) + "CANADA,CANDXYZW\n", "are not nine letters"},
        {"section 31 h\n" + lines("CUBA,CUBAXYZWQ", 2) + "PANAMA1,PANAMXYZ1\n", "is not 1 to 6 letters"},
        {"section 31 h\n" + lines("CUBA,CUBAXYZWQ", 2) + "Cuba,CUBAXYZWQ\n", "t.gf:4: the letter \"u\" of \"Cuba\" is not among the letters offered (case counts)"},
        {"section 31 h\n" + std::string(80, 'x') + "\n", "section 31 takes at most 79"},
        {"section 51 m\n" + lines("Ottawa,300,100", 4) + "Far,178,100\n", "t.gf:6: item 2 (x on the map) is 178, outside 179 to 500"},
        {"section 51 m\n" + lines("Ottawa,300,100", 4) + "Far,300,296\n", "item 3 (y on the map) is 296, outside 9 to 295"},
        {"section 51 m\n" + lines("Ottawa,300,100", 4) + "Ottawa, ON,300,100\n", "the line has 4 items"},
        {"section 10 m\n1001\n1002\n1003\n1001\n", "t.gf:5: picture 1001 is in this group of four already (line 2)"},
        {"section 10 m\n" + lines(std::string(145, '1'), 1), "section 10 takes at most 144"},
        {"section 100 r\n" + lines("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18", 15) + "1,2,3\n", "t.gf:17: the line has 3 items"},
        {"section 100 r\n" + lines("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18", 15) + std::string(20, '1') + ",2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18\n", "item 1 is 20 characters long; at most 19"},
        {"section 20 w\n" + lines("cat,2100,gato,Katze,gato,,paka,,,popoki,chat", 44) + "dog,2101,perro\n", "t.gf:46: the line has 3 items"},
        // What would leave a question with its right answer missing or given twice.
        {"section 20 w\nsun,2100,sol,Sonne,sol,2200,jua,2300,2400,la,soleil\nsea,2101,mar,,mar,2201,bahari,2301,2401,kai,mer\n", "t.gf:3: item 4 (the word in a language) is empty"},
        {"section 20 w\nsun,2100,sol,Sonne,sol,2200,jua,2300,2400,la,soleil\nsoil,2101,Sol,Erde,solo,2201,udongo,2301,2401,lepo,sol\n", "t.gf:3: item 3 \"Sol\" is the answer of line 2 already"},
        {"section 40 p\nChile,,2001\nPeru,,2002\nCuba,,2003\nperu ,,2004\n", "t.gf:5: item 1 \"peru \" is the answer of line 3 already"},
        {"section 51 m\nOttawa,300,100\nDenver,310,120\nBoston,320,140\nOttawa,330,160\n", "t.gf:5: item 1 \"Ottawa\" is the answer"},
        {"section 53 m\nBuenos Aires,336,201\nLima,264,113\nMontevideo,344,201\nQuito,255,66\n",
         "t.gf:4: section 53: \"Montevideo\" (344, 201) and \"Buenos Aires\" (336, 201, line 2) are 8.0 pixels apart: "
         "markers on them would overlap (the marker is 14 by 13 pixels)"},
        {"section 61 f\n" + ok61 + "Q;Lima;Quito;lima;Cusco;1\n", "t.gf:6: item 4 is the right answer \"Lima\" again"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> errors = compile(c.src);
        std::string all;
        for (const auto& e : errors) all += e + "\n";
        EXPECT_NE(all.find(c.says), std::string::npos) << "wanted: " << c.says << "\ngot:\n" << all;
    }
}

TEST(Gamec, MapPlacesAMarkerApartAreTakenCloserAreNot) {
    // A marker is 14 pixels wide and 13 high: places that far apart across or up and down are
    // told apart; a pixel closer, they are not.
    EXPECT_EQ(compile("section 51 m\nA,300,100\nB,314,112\nC,287,113\nD,300,126\nE,400,100\n"),
              std::vector<std::string>{});
    const std::vector<std::string> errors =
        compile("section 51 m\nA,300,100\nB,313,112\nC,400,100\nD,413,88\nE,300,200\n");
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("\"B\" (313, 112) and \"A\""), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("\"D\" (413, 88) and \"C\""), std::string::npos) << errors[1];
}

TEST(Gamec, LinesEachSectionNeeds) {
    // Worked out by hand from the deals of each level (level 9 tiles take levels 2 to 8), the
    // debug deal (3,4,3,4,3,4,3,3,3), the four answers, six memory groups, 45 words, 16 steps.
    struct { int id, lines; } cases[] = {
        {10, 24}, {20, 45}, {31, 3}, {33, 4}, {36, 4}, {38, 3}, {40, 4}, {51, 5}, {52, 8},
        {58, 8}, {61, 4}, {62, 5}, {68, 5}, {71, 3}, {72, 5}, {78, 5}, {80, 0}, {91, 6},
        {92, 5}, {93, 6}, {100, 16},
    };
    for (const auto& c : cases) EXPECT_EQ(gfsrc::minimum_lines(c.id).lines, c.lines) << c.id;
}

TEST(Gamec, NoSourcesGiveAnEmptyGameFile) {
    std::string dat = "x", idx;
    EXPECT_TRUE(compile("", &dat, &idx).empty());
    EXPECT_EQ(dat, "");
    EXPECT_EQ(idx, "0\n");
}

int run(const std::string& args) { return std::system((std::string(GAMEC_BIN) + " " + args + " 2>&1").c_str()); }

TEST(Gamec, BuiltFileTurnsBackIntoTheSameBytes) {
    TempDir dir;
    dir.write("a.gf", "section 61 free\n" + free_text(4) + "# a note\n Ça va?;oui;non;peut-être;jamais;3 \n");
    dir.write("b.gf", std::string("section 40 pictures\r\nFlag of Perú,,2002\r\nFlag of Chile,,2003\r\n"
                          "Flag of Cuba,,2004\r\nFlag of Mali,,2005\r\n") +
                          "section 31 hidden\n" + lines("LIMA,LIMABCDEF", 3));
    ASSERT_EQ(run(dir.file("a.gf") + " " + dir.file("b.gf") + " -o " + dir.file("one")), 0);
    ASSERT_EQ(run("--sources " + dir.file("src") + " -d " + dir.file("one")), 0);
    std::vector<std::string> back;
    for (const auto& e : std::filesystem::directory_iterator(dir.file("src"))) back.push_back(e.path().string());
    std::sort(back.begin(), back.end());
    ASSERT_EQ(back.size(), 3u);
    std::string args;
    for (const auto& b : back) args += b + " ";
    ASSERT_EQ(run(args + "-o " + dir.file("two")), 0);
    for (const char* f : {"/gamefile.dat", "/gamefile.idx"})
        EXPECT_EQ(dir.read(std::string("one") + f), dir.read(std::string("two") + f)) << f;
    EXPECT_NE(dir.read("src/section61.gf").find(" Ça va?;oui;non;peut-être;jamais;3 \n"), std::string::npos);
    ASSERT_EQ(run("--list -d " + dir.file("one") + " > " + dir.file("list.txt")), 0);
    EXPECT_NE(dir.read("list.txt").find("section 40 pictures: 4 lines at offset 45\n  1: Flag of Perú,,2002\n"),
              std::string::npos) << dir.read("list.txt");
    // A faulty source fails the run with its message.
    dir.write("bad.gf", "section 40 p\nA,,x\n");
    EXPECT_NE(run(dir.file("bad.gf") + " -o " + dir.file("three")), 0);
}

TEST(Gamec, ReadingABuiltFileChecksItsIndex) {
    std::vector<GameFileSection> s;
    std::string error;
    EXPECT_FALSE(gfsrc::read_built("a\rb\r", "1\n40 p 0 3\n", s, error));
    EXPECT_NE(error.find("ends before line 3 of section 40"), std::string::npos) << error;
    EXPECT_FALSE(gfsrc::read_built("a\r", "1\n40 p 99 1\n", s, error));
    EXPECT_FALSE(gfsrc::read_built("", "", s, error));
    GameFileSection odd{40, "p", {"#not a comment"}};
    std::string text;
    EXPECT_FALSE(gfsrc::to_source(odd, text, error));
}

}  // namespace
