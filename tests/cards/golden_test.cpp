// golden_test.cpp: whole cards of the test stack against golden pictures that a person has
// looked at: every button style and look, every field style, scrolling, a picture over a picture.
#include "events/queue.h"
#include "stack/card.h"
#include "stack/field.h"
#include "stack/hittest.h"
#include "tests/cards/cards_fixture.h"
#include "tests/stack/stack_fixture.h"
#include "tools/lib/picture_encode.h"
#include "display/video.h"

TEST_F(CardsTest, GoldenButtonsInEveryStyle) {
    start(kCardsStack);
    expect_golden("buttons");
}

TEST_F(CardsTest, GoldenFieldsInEveryStyle) {
    start(kCardsStack);
    go(200);
    expect_golden("fields");
    // Three presses on the down arrow of the scrolling field.
    uint32_t loc, len;
    for (int i = 0; i < 3; i++) {
        queue[q_head] = kEvMouseDown;
        ASSERT_EQ(objectcapture(kEvMouseDown, 232, 245, &loc, &len), -99);
    }
    EXPECT_EQ(vscroll, 3);
    expect_golden("fields_scrolled");
}

TEST_F(CardsTest, GoldenTransparentPictureOverTheBackgroundPicture) {
    start(kCardsStack);
    go(300);
    expect_golden("picture");
}

TEST_F(CardsTest, GoldenCardsOfTheShowcaseStack) {
    start_world();
    ASSERT_GT(Ncard, 0);
    for (int i = 0; i < Ncard; i++) {
        const uint32_t id = get_cardid(i);
        go(id);
        expect_golden("world_" + std::to_string(id));
    }
}

// A picture 322 pixels wide at x 179 (the region maps): its columns stay upright and nothing is
// drawn right of its last column, copied (transparent) or ANDed onto the card.
TEST_F(CardsTest, GoldenPictureOfAnOddWidthIsDrawnUpright) {
    picture::Image img{322, 287, {}};
    for (int y = 0; y < img.height; y++)
        for (int x = 0; x < img.width; x++)
            img.pixels.push_back(x % 50 == 0 || x == 321 ? 0 : (y / 20) % 2 ? 14 : 11);
    std::string error;
    ASSERT_TRUE(picture::write_png(dir.file("wide.png"), img, error)) << error;
    write_files(dir, compile("stack \"Wide\"\nfile WIDE\nstart 0\nbackground 10\n"
                             "card 1 \"Copied\" background 10\n"
                             "  picture \"wide.png\" at 179 9 transparent\n"
                             "card 2 \"Anded\" background 10\n"
                             "  picture \"wide.png\" at 179 9\n",
                             dir.path));
    start("");
    for (uint32_t id : {1u, 2u}) {
        go(id);
        for (int y = 9; y < 9 + 287; y++) {
            for (int x : {179, 229, 479, 500}) ASSERT_EQ(pixel(x, y), 0) << id << ": " << x << "," << y;
            ASSERT_NE(pixel(499, y), 0) << id << ": row " << y;
            for (int x = 501; x < kCardWidth; x++) ASSERT_EQ(pixel(x, y), 15) << id << ": " << x << "," << y;
        }
    }
    go(1);
    expect_golden("wide_picture");
}
