// damage_test.cpp: truncated and corrupt pictures, fonts, icon files and resource files give
// messages and never read or write out of bounds: a short mutation loop over fixtures.
#include <cstring>
#include <random>

#include "display/font.h"
#include "display/pcx.h"
#include "display/picindex.h"
#include "display/primitives.h"
#include "display/resfile.h"
#include "display/text.h"
#include "display/video.h"
#include "host/byteorder.h"
#include "stack/objects.h"
#include "tests/display/display_fixture.h"

namespace {

struct Damage : DisplayTest {
    std::mt19937 rng{20261222};
    std::vector<uint8_t> mutate(std::vector<uint8_t> b) {
        const int kind = int(rng() % 3);
        if (kind == 0) {
            b.resize(rng() % (b.size() + 1));   // cut short
        } else {
            for (int n = 1 + int(rng() % 6); n > 0 && !b.empty(); n--) {
                const size_t at = rng() % (kind == 1 ? std::min<size_t>(b.size(), 140) : b.size());
                b[at] = uint8_t(rng());
            }
        }
        return b;
    }
    static FILE* open_bytes(const std::vector<uint8_t>& b) {
        FILE* f = tmpfile();
        if (!b.empty()) fwrite(b.data(), 1, b.size(), f);
        rewind(f);
        return f;
    }
};

TEST_F(Damage, Pictures) {
    std::vector<std::vector<uint8_t>> fixtures = {
        pcx_bytes(make_image(77, 30, [](int x, int y) { return (x ^ y) % 16; }), 4, 5, 9),
        pcx_bytes(make_image(100, 40, [](int x, int y) { return (x / 4 + y) % 2 ? 15 : 0; }), 1, 30,
                  2, true),
    };
    std::vector<uint8_t> packed;
    std::string error;
    ASSERT_TRUE(picture::encode_packed(
        make_image(512, 342, [](int x, int) { return x % 2 ? 15 : 0; }), false, packed, error));
    fixtures.push_back(packed);
    testing::internal::CaptureStderr();
    for (int round = 0; round < 300; round++) {
        const std::vector<uint8_t> bytes = mutate(fixtures[size_t(round) % fixtures.size()]);
        FILE* f = open_bytes(bytes);
        pcxtodisplay_at(f, 0, imgbuf);
        if (graph_find && !pict_flag) {
            putimageand(locx, locy, imgbuf);
            putmaskxor(locx, locy, imgbuf);
            putimagetrn(locx, locy, imgbuf);
            putimagecpy(locx, locy, imgwidth, imgheight, imgbuf);
        }
        rewind(f);
        pcxtodisplay_at(f, 0, icnimgbuf);   // a small destination
        fclose(f);
    }
    testing::internal::GetCapturedStderr();
}

TEST_F(Damage, TruncatedPictureSaysSo) {
    std::vector<uint8_t> b =
        pcx_bytes(make_image(64, 64, [](int x, int y) { return (x * y) % 16; }), 4);
    b.resize(b.size() / 2);
    FILE* f = open_bytes(b);
    testing::internal::CaptureStderr();
    pcxtodisplay_at(f, 0, imgbuf);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("ends early"), std::string::npos);
    fclose(f);
}

TEST_F(Damage, DamagedFontFileSaysSo) {
    std::vector<uint8_t> file =
        font_file({{1, box_font(9, 4, 5)}, {2, box_font(12, 5, 6)}, {3, box_font(10, 5, 6)}});
    std::vector<uint8_t> cut(file.begin(),
                             file.begin() + long(file.size()) - 40);   // the map is at the end
    put("f.fnt", cut);
    testing::internal::CaptureStderr();
    EXPECT_EQ(InitFont("f.fnt"), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("/f.fnt is damaged"),
              std::string::npos);
    EXPECT_LT(Nfont, 3);
    font_close();
    std::vector<uint8_t> glyphless(file.begin(),
                                   file.begin() + 400);   // directory intact, glyphs gone
    glyphless.insert(glyphless.end(), file.size() - 400, 0);
    put_be32(&glyphless[0], 20000);   // the data area now lies past the end
    put("g.fnt", glyphless);
    testing::internal::CaptureStderr();
    InitFont("g.fnt");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("damaged"), std::string::npos);
}

TEST_F(Damage, ColourIcons) {
    const std::vector<uint8_t> icon =
        pcx_bytes(make_image(32, 32, [](int x, int) { return x % 16; }), 4);
    testing::internal::CaptureStderr();
    for (int round = 0; round < 200; round++) {
        cicnf = open_bytes(mutate(icon));
        Ncicn = 1;
        cicnidx[0] = s1{int32_t(round), round % 7 ? 0 : int32_t(rng() % 4000) - 100};
        pcxtodisplay3(round, icnimgbuf);
        fclose(cicnf);
        cicnf = nullptr;
    }
    testing::internal::GetCapturedStderr();
}

TEST_F(Damage, FontsAndTheirText) {
    const std::vector<uint8_t> file =
        font_file({{1, box_font(9, 4, 5)}, {2, box_font(12, 5, 6)}, {3, box_font(10, 5, 6)}});
    testing::internal::CaptureStderr();
    for (int round = 0; round < 200; round++) {
        put("f.fnt", mutate(file));
        InitFont("f.fnt");
        for (int id : {1, 2, 3}) {
            SetFont(id, 0);
            SetLineHeight(12);
            SetActiveRect(0, 0, 200, 100);
            int x = 3, y = 5;
            DrawText(x, y, "Wrapped text with \x8E and more words to go", dspbuf, 4);
            std::string t = "field\rtext\x80\x03Zok";
            DrawfldText(reinterpret_cast<uint8_t*>(t.data()), x, y, 0, int(t.size()), 1, 1, dspbuf,
                        4);
        }
        font_close();
    }
    testing::internal::GetCapturedStderr();
}

TEST_F(Damage, IconFiles) {
    std::vector<ResData> icons;
    for (int i = 0; i < 4; i++)
        icons.push_back(ResData{uint16_t(10 + i), std::vector<uint8_t>(kIconBytes, uint8_t(i))});
    const std::vector<uint8_t> file = res_write_file("ICON", icons);
    testing::internal::CaptureStderr();
    for (int round = 0; round < 200; round++) {
        put("i.icn", mutate(file));
        InitIcon("i.icn");
        for (int id = 10; id < 14; id++) geticon(id, 0, icnimgbuf);
        font_close();
    }
    testing::internal::GetCapturedStderr();
}

TEST_F(Damage, FieldTextAtItsEdges) {
    put("f.fnt",
        font_file({{1, box_font(9, 4, 5)}, {2, box_font(12, 5, 6)}, {3, box_font(10, 5, 6)}}));
    InitFont("f.fnt");
    SetLineHeight(12);
    SetActiveRect(0, 0, 100, 60);
    // A block whose length runs past the text, a zero length, a mark as the last byte.
    for (std::string t : {std::string("ab\x80", 3), std::string("ab\x80\x00zz", 5),
                          std::string("a\x80\xFF", 3), std::string(60, 'w')}) {
        std::vector<uint8_t> area(t.begin(), t.end());
        int x = 0, y = 0;
        DrawfldText(area.data(), x, y, 0, int(area.size()), 0, 1, dspbuf, 4);
        FindLineNumber(area.data(), 0, int(area.size()), "x");
    }
}

}   // namespace
