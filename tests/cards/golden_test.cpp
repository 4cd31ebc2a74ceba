// golden_test.cpp: whole cards of the test stack against golden pictures that a person has
// looked at: every button style and look, every field style, scrolling, a picture over a picture.
#include "events/queue.h"
#include "stack/card.h"
#include "stack/field.h"
#include "stack/hittest.h"
#include "tests/cards/cards_fixture.h"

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
