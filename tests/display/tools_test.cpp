// tools_test.cpp: the content tools' files as the system reads them: picture libraries with
// their indexes, the icon library, fonts rendered from DejaVu, and the headers our tools write.
#include <cstring>
#include <fstream>

#include "display/font.h"
#include "display/pcx.h"
#include "display/picindex.h"
#include "display/resfile.h"
#include "display/text.h"
#include "display/video.h"
#include "stack/objects.h"
#include "tests/display/display_fixture.h"
#include "tools/drawcard/card_png.h"
#include "tools/fontc/font_build.h"
#include "tools/piclib/piclib_build.h"

namespace {

struct ContentTools : DisplayTest {};

TEST_F(ContentTools, PictureLibraryIsReadThroughItsIndex) {
    dir.write("a.txt", "0123\n4567\n89ab\n");
    dir.write("b.txt", "#..#\n.##.\n");
    dir.write("list.txt",
              "# pictures\n3001 a.txt at 20,30\n3002 b.txt planes 1 transparent at 100,5\n");
    std::vector<LibEntry> entries;
    std::string error;
    ASSERT_TRUE(read_lib_list(dir.file("list.txt"), entries, error)) << error;
    std::vector<uint8_t> data, index;
    ASSERT_TRUE(build_picture_library(entries, 266, data, index, error)) << error;
    put("sbmp", data);
    put("sbmp.idx", index);
    ASSERT_TRUE(bmpidxrd());
    sbmpf = host_fopen("sbmp", "rb");
    ASSERT_EQ(pcxtodisplay2(3001, imgbuf), 0);
    EXPECT_EQ(imgwidth, 4);
    EXPECT_EQ(locx, 20);
    EXPECT_EQ(locy, 30);
    EXPECT_EQ(transparent, 0);
    EXPECT_EQ(plane_pixel(imgbuf, 4, realSize, 2, 2), 10);
    ASSERT_EQ(pcxtodisplay2(3002, imgbuf), 0);   // the one-plane size as this system reads it
    EXPECT_EQ(imgwidth, 4);
    EXPECT_EQ(imgheight, 2);
    EXPECT_EQ(locx, 100);
    EXPECT_EQ(transparent, 1);
    EXPECT_EQ(nplane, 1);
    fclose(sbmpf);
    sbmpf = nullptr;
}

TEST_F(ContentTools, LibraryRefusesMorePicturesThanTheIndexHolds) {
    dir.write("a.txt", "0123\n");
    std::vector<LibEntry> entries(kMaxCicns + 1);
    for (int i = 0; i <= kMaxCicns; ++i) entries[size_t(i)].id = i + 1, entries[size_t(i)].path = dir.file("a.txt");
    std::vector<uint8_t> data, index;
    std::string error;
    const LibEntry last = entries.back();
    entries.pop_back();
    EXPECT_TRUE(build_picture_library(entries, kMaxCicns, data, index, error)) << error;
    entries.push_back(last);
    EXPECT_FALSE(build_picture_library(entries, kMaxCicns, data, index, error));
    EXPECT_EQ(error, "201 pictures; the index holds 200");
}

TEST_F(ContentTools, ListErrorsNameTheLine) {
    dir.write("list.txt", "1 a.txt\n1 b.txt\n");
    std::vector<LibEntry> entries;
    std::string error;
    EXPECT_FALSE(read_lib_list(dir.file("list.txt"), entries, error));
    EXPECT_NE(error.find("list.txt:2: id 1 is already used at " + dir.file("list.txt") + ":1"),
              std::string::npos)
        << error;
    dir.write("list.txt", "7 a.txt planes 3\n");
    entries.clear();
    EXPECT_FALSE(read_lib_list(dir.file("list.txt"), entries, error));
    EXPECT_NE(error.find(":1: planes is 1 or 4"), std::string::npos) << error;
}

TEST_F(ContentTools, IconLibrary) {
    std::string art;
    for (int y = 0; y < 32; y++)
        art += std::string(size_t(y), '#') + std::string(size_t(32 - y), '.') + "\n";
    dir.write("tri.txt", art);
    dir.write("icons.txt", "22642 tri.txt\n");
    std::vector<LibEntry> entries;
    std::vector<uint8_t> file;
    std::string error;
    ASSERT_TRUE(read_lib_list(dir.file("icons.txt"), entries, error));
    ASSERT_TRUE(build_icon_library(entries, file, error)) << error;
    put("iconlib.icn", file);
    ASSERT_EQ(InitIcon("iconlib.icn"), 1);
    ASSERT_EQ(geticon(22642, 0, icnimgbuf), 1);
    EXPECT_EQ(icnimgbuf[0][0], 0xFF);       // row 0 all white
    EXPECT_EQ(icnimgbuf[0][4 * 9], 0x00);   // row 9: 9 black pixels
    EXPECT_EQ(icnimgbuf[0][4 * 9 + 1], 0x7F);
    dir.write("bad.txt", "#.\n");
    dir.write("icons.txt", "5 bad.txt\n");
    entries.clear();
    ASSERT_TRUE(read_lib_list(dir.file("icons.txt"), entries, error));
    EXPECT_FALSE(build_icon_library(entries, file, error));
    EXPECT_NE(error.find("32 x 32"), std::string::npos);
}

TEST_F(ContentTools, FontsRenderedFromDejaVu) {
    std::vector<ResData> res;
    for (auto [n, s] : {std::pair{21, 9}, {3, 10}, {3, 12}, {2, 24}}) {
        BuiltFont f;
        std::string error;
        ASSERT_TRUE(build_font(FontRequest{n, s, DEJAVU_DIR "/DejaVuSans.ttf"}, f, error)) << error;
        EXPECT_EQ(f.id, n * 128 + s);
        res.push_back(ResData{f.id, f.resource});
    }
    put("sysfont.fnt", res_write_file("FONT", res));
    ASSERT_EQ(InitFont("sysfont.fnt"), 1);
    EXPECT_EQ(fonttab[currentfontidx].id, 396);
    for (int id : {2697, 394, 396, 280}) {
        SetFont(id, 0);
        ASSERT_EQ(current_font().id, id) << "not loadable";
        EXPECT_GT(char_advance('m'), char_advance('i'));
        EXPECT_GT(GetStringWidth("Zürich"), 0);
        EXPECT_EQ(char_advance(7), 0);
    }
    SetFont(2697, 0);
    EXPECT_LE(current_font().frectheight, 13);
    EXPECT_GT(current_font().frectheight, 5);
    std::string error;
    BuiltFont bad;
    EXPECT_FALSE(build_font(FontRequest{3, 12, dir.file("none.ttf")}, bad, error));
    EXPECT_FALSE(build_font(FontRequest{3, 64, DEJAVU_DIR "/DejaVuSans.ttf"}, bad, error));
}

TEST_F(ContentTools, FontListErrors) {
    dir.write("fonts.txt", "3 12,x DejaVuSans.ttf\n");
    std::vector<FontRequest> out;
    std::string error;
    EXPECT_FALSE(read_font_list(dir.file("fonts.txt"), DEJAVU_DIR, out, error));
    EXPECT_NE(error.find("fonts.txt:1: not a number"), std::string::npos) << error;
    dir.write("fonts.txt", "# comment\n3 12,9 DejaVuSans.ttf  # two sizes\n");
    out.clear();
    ASSERT_TRUE(read_font_list(dir.file("fonts.txt"), DEJAVU_DIR, out, error));
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1].size, 9);
    EXPECT_EQ(out[1].ttf_path, DEJAVU_DIR "/DejaVuSans.ttf");
    // SIZE@PIXELS keeps the id of SIZE, drawn smaller; a size or pixel count that is not a whole
    // number is refused.
    dir.write("fonts.txt", "16 18@13 DejaVuSansMono-Bold.ttf\n");
    out.clear();
    ASSERT_TRUE(read_font_list(dir.file("fonts.txt"), DEJAVU_DIR, out, error));
    ASSERT_EQ(out.size(), 1u);
    BuiltFont small, full;
    ASSERT_TRUE(build_font(out[0], small, error)) << error;
    ASSERT_TRUE(build_font(FontRequest{16, 18, out[0].ttf_path}, full, error)) << error;
    EXPECT_EQ(small.id, 16 * 128 + 18);
    EXPECT_LT(small.resource.size(), full.resource.size());
    for (const char* bad :
         {"16 18@ X.ttf\n", "16 18@x X.ttf\n", "16 18x X.ttf\n", "16 18@0 X.ttf\n"}) {
        dir.write("fonts.txt", bad);
        EXPECT_FALSE(read_font_list(dir.file("fonts.txt"), DEJAVU_DIR, out, error)) << bad;
    }
}

}   // namespace

namespace {

TEST(DrawcardTool, DrawsAScriptAndFailsWithAMessage) {
    TempDir dir;
    dir.write("s.draw", "white\nbblock 10 10 20 20\n");
    const std::string ok = std::string(DRAWCARD_BIN) + " -d " + ROAMWAYS_WORLD + " -s " +
                           dir.file("s.draw") + " -o " + dir.file("card.png") + " --screenshot " +
                           dir.file("screen.png") + " 2>&1";
    EXPECT_EQ(std::system(ok.c_str()), 0);
    int w, h;
    std::vector<uint32_t> px;
    std::string error;
    ASSERT_TRUE(read_png_rgb(dir.file("card.png"), w, h, px, error)) << error;
    EXPECT_EQ(w, 512);
    EXPECT_EQ(px[15 * 512 + 15], 0x000000u);
    EXPECT_EQ(px[5 * 512 + 5], 0xFFFFFFu);
    EXPECT_TRUE(dir.exists("screen.png"));
    dir.write("bad.draw", "white\nnosuch 1 2\n");
    const std::string bad = std::string(DRAWCARD_BIN) + " -d " + ROAMWAYS_WORLD + " -s " +
                            dir.file("bad.draw") + " -o " + dir.file("x.png") + " > " +
                            dir.file("err.txt") + " 2>&1";
    EXPECT_NE(std::system(bad.c_str()), 0);
    EXPECT_NE(dir.read("err.txt").find("line 2: unknown command nosuch"), std::string::npos)
        << dir.read("err.txt");
}

}   // namespace
