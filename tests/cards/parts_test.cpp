// parts_test.cpp: buttons, fields and hit testing on the test stack: the records as read,
// rectangles kept on the card, names, patches under icons, texts, scrolling and targets.
#include <cstring>

#include "base/arena.h"
#include "display/text.h"
#include "display/video.h"
#include "events/queue.h"
#include "game/game.h"
#include "host/byteorder.h"
#include "script/store.h"
#include "stack/button.h"
#include "stack/card.h"
#include "stack/field.h"
#include "stack/hittest.h"
#include "stack/paint.h"
#include "stack/stack_dump.h"
#include "tests/cards/cards_fixture.h"
#include "tools/drawcard/card_png.h"

namespace {

struct Hit {
    int result, type, num;
};

Hit hit(int x, int y, int code = kEvMouseUp) {
    queue[q_head] = uint8_t(code);
    uint32_t loc = 0, len = 0;
    int r = objectcapture(code, x, y, &loc, &len);
    return Hit{r, targettype, targetnum};
}

}  // namespace

TEST_F(CardsTest, ButtonRecordsAsStoredAndRectanglesKeptOnTheCard) {
    start(kCardsStack);
    go(400);
    const but1& wide = Cbutton[get_but_number(kCardButtons, 7)];
    EXPECT_EQ(wide.rectlux, 450);
    EXPECT_EQ(wide.rectrlx, 511);  // stored as 600, kept at 511 once drawn
    EXPECT_EQ(button_style(&wide), kStyleRectangle);
    const but1& ghost = Cbutton[get_but_number(kCardButtons, 4)];
    EXPECT_FALSE(is_button_visible(&ghost));
    EXPECT_EQ(buttonsrh(kCardButtons, "SECOND"), 1);
    EXPECT_EQ(buttonsrh(kCardButtons, "Second"), -99);  // callers pass capitals
    EXPECT_STREQ(hptr(get_but_name(kCardButtons, 2)), "SECOND");
    EXPECT_EQ(get_button_hilite("HILITED"), 1);
    EXPECT_EQ(get_button_hilite("NOBODY"), 0);
    EXPECT_EQ(get_butlocx(kCardButtons, 0), 55 - 16);
}

TEST_F(CardsTest, MarkedNameShowsTheWordAlone) {
    start(kCardsStack);
    go(400);
    // The marked button and the plain "Word" button are drawn 40 pixels apart, alike.
    int differ = 0;
    for (int y = 100; y <= 130; y++)
        for (int x = 10; x <= 110; x++) differ += pixel(x, y) != pixel(x, y + 40);
    EXPECT_EQ(differ, 0);
    int ink = 0;
    for (int y = 100; y <= 130; y++)
        for (int x = 12; x <= 108; x++) ink += pixel(x, y) == 0;
    EXPECT_GT(ink, 40);  // the word is there
}

TEST_F(CardsTest, HidingAnIconButtonRestoresThePictureAndShowingSavesItAgain) {
    start(kCardsStack);
    go(400);
    const int n = get_but_number(kCardButtons, 10);
    const std::vector<uint8_t> with_icon = card_indexes(dspbuf);
    set_button_visible(kCardButtons, n, 0);
    EXPECT_GT(changed(with_icon, 150, 250, 200, 300), 50);
    // Under the icon is the background picture again: as on a card without the button.
    const std::vector<uint8_t> hidden = card_indexes(dspbuf);
    go(300);
    int differ = 0;
    const std::vector<uint8_t> plain = card_indexes(dspbuf);
    for (int y = 259; y < 291; y++)
        for (int x = 159; x < 191; x++)
            differ += hidden[size_t(y) * 512 + x] != plain[size_t(y) * 512 + x];
    EXPECT_EQ(differ, 0);
    go(400);
    set_button_visible(kCardButtons, n, 0);
    set_button_visible(kCardButtons, n, 1);
    EXPECT_EQ(changed(with_icon, 0, 0, 511, 341), 0);
}

TEST_F(CardsTest, HitsGoFrontToBackOverBothLayers) {
    start(kCardsStack);
    go(400);
    struct Case {
        int x, y, type, num;
        const char* what;
    } cases[] = {
        {60, 30, 4, 1, "the later of two overlapping buttons"},
        {20, 30, 4, 0, "the earlier where only it lies"},
        {150, 50, 4, 1, "the right and bottom edges count inside"},
        {310, 210, 5, get_fld_number(3, 0), "a card field over a background button"},
        {380, 230, 6, 0, "a hidden card button lets the click through"},
        {500, 120, 4, get_but_number(kCardButtons, 7), "a rectangle kept at 511"},
    };
    for (const Case& c : cases) {
        Hit h = hit(c.x, c.y);
        EXPECT_EQ(h.result, 1) << c.what;
        EXPECT_EQ(h.type, c.type) << c.what;
        EXPECT_EQ(h.num, c.num) << c.what;
    }
    hit(60, 30);
    EXPECT_EQ(std::string(target), "SECOND");
    Hit miss = hit(480, 20);
    EXPECT_EQ(miss.result, -99);
    EXPECT_EQ(clicklocx, 480);
    EXPECT_EQ(clicklocy, 20);
    EXPECT_EQ(miss.type, 4);  // the previous target stays
    EXPECT_EQ(miss.num, 1);
    EXPECT_EQ(targetrlx, 150);
}

TEST_F(CardsTest, PressOnTheScrollBarScrollsAndSendsNothing) {
    start(kCardsStack);
    go(400);
    fld1& f = Cfield[get_fld_number(6, 0)];
    EXPECT_EQ(Scroll_check(295, 65, &f), kScrollUp);
    EXPECT_EQ(Scroll_check(295, 150, &f), kScrollDown);
    EXPECT_EQ(Scroll_check(295, 80, &f), kScrollPageUp);
    EXPECT_EQ(Scroll_check(295, 140, &f), kScrollPageDown);
    EXPECT_EQ(Scroll_check(250, 100, &f), kScrollNone);
    const std::vector<uint8_t> before = card_indexes(dspbuf);
    // A press on the down arrow: one line, no target, even with a button behind the field.
    EXPECT_EQ(hit(295, 155, kEvMouseDown).result, -99);
    EXPECT_EQ(vscroll, 1);
    EXPECT_GT(changed(before, 200, 60, 284, 160), 0);
    EXPECT_EQ(hit(295, 130, kEvMouseDown).result, -99);
    EXPECT_EQ(vscroll, 1 + int(page));
    hit(295, 130, kEvMouseDown);  // page down stops at the last page
    EXPECT_EQ(vscroll, int(Nline) - int(page));
    EXPECT_EQ(hit(295, 155, kEvMouseDown).result, -99);
    EXPECT_EQ(vscroll, int(Nline) - int(page));
    EXPECT_EQ(hit(295, 70, kEvMouseDown).result, -99);
    EXPECT_EQ(vscroll, int(Nline) - int(page) - 1);
    // A release on the bar is an ordinary click on the field.
    EXPECT_EQ(hit(295, 155, kEvMouseUp).type, 5);
}

TEST_F(CardsTest, ShortScrollingFieldDoesNotScroll) {
    start(kCardsStack);
    go(200);
    fld1& f = Cfield[get_fld_number(5, 0)];
    f.rectrly = 330;  // room for every line
    hit(235, 325, kEvMouseDown);
    EXPECT_EQ(vscroll, 0);
    hit(235, 300, kEvMouseDown);  // page down
    EXPECT_EQ(vscroll, 0);
}

TEST_F(CardsTest, FieldTextsFromTheContentsArea) {
    start(kCardsStack);
    go(400);
    EXPECT_STREQ(hptr(get_field_data("FRONT", 0)), "front");
    EXPECT_STREQ(hptr(get_field_data("LABEL", 1)), "label of the hits card");
    EXPECT_STREQ(hptr(get_field_data("NOBODY", 0)), "");
    EXPECT_STREQ(hptr(get_field_data1(get_fld_number(3, 0), 0)), "front");
    go(500);
    // Odd length and a leading 0 byte: the text starts after it.
    int idx, len;
    ASSERT_EQ(Getflddata(2, 1, swab16(wrkcard.Nflddata), &idx, &len), 1);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(flddataptr) + idx, 4), "odd!");
    EXPECT_STREQ(hptr(get_field_data("LABEL", 1)), "odd!");
    // A card without text for a field: nothing is found, not the previous card's text.
    go(300);
    EXPECT_EQ(Getflddata(2, 1, swab16(wrkcard.Nflddata), &idx, &len), 0);
}

TEST_F(CardsTest, FieldVisibilityAndLabelSearch) {
    start(kCardsStack);
    go(400);
    const int front = get_fld_number(3, 0);
    const std::vector<uint8_t> shown = card_indexes(dspbuf);
    set_field_visible(kCardFields, front, 0);
    EXPECT_EQ(find_field_visible(kCardFields, front), 0);
    EXPECT_EQ(changed(shown, 300, 200, 350, 230), 0);  // pixels stay until the next paint
    EXPECT_EQ(hit(310, 210).type, 6);
    hideCdFlds("fronts", 1);
    EXPECT_EQ(find_field_visible(kCardFields, front), 1);
    EXPECT_EQ(isXinY("ABC", "XXABCX"), 1);
    EXPECT_EQ(isXinY("ABD", "XXABCX"), 0);
}

TEST_F(CardsTest, FieldExportBreaksLongLines) {
    start(kCardsStack);
    go(200);
    const int n = get_fld_number(5, 0);
    ASSERT_EQ(writefld("out.txt", 0, n, swab16(wrkcard.Nflddata)), 1);
    EXPECT_EQ(dir.read("out.txt"),
              "one\ntwo\nthree\nfour\nfive\nsix\nseven\neight\nnine\nten\neleven");
    ASSERT_EQ(writefld("", 0, n, swab16(wrkcard.Nflddata)), 1);
    EXPECT_EQ(std::string(quoteFld, 9), " one\rtwo\r");
    EXPECT_EQ(writefld("../escape.txt", 0, n, swab16(wrkcard.Nflddata)), -99);
}

TEST_F(CardsTest, StateDumpListsPartsOfBothLayers) {
    start(kCardsStack);
    go(400);
    nlohmann::json dump;
    stack_dump_state(dump);
    ASSERT_EQ(dump["buttons"].size(), 10u) << dump["buttons"].dump();
    const auto& second = dump["buttons"][1];
    EXPECT_EQ(second["layer"], "card");
    EXPECT_EQ(second["number"], 2);
    EXPECT_EQ(second["name"], "Second");
    EXPECT_EQ(dump["buttons"][2]["visible"], false);
    EXPECT_EQ(dump["buttons"][8]["hilite"], true);
    EXPECT_EQ(dump["buttons"][9]["layer"], "background");
    EXPECT_EQ(dump["buttons"][5]["name"], "\u2022 Word \u2022");
    EXPECT_EQ(dump["fields"][0]["text"], "front");
    EXPECT_EQ(dump["fields"][2]["name"], "Label");
    EXPECT_EQ(dump["fields"][2]["text"], "label of the hits card");
}

TEST_F(CardsTest, RepaintingAsTheRecordsStandGivesTheSamePlanes) {
    start(kCardsStack);
    go(400);
    const std::vector<uint8_t> first = card_indexes(dspbuf);
    ASSERT_EQ(showcard(1), 1);
    EXPECT_EQ(changed(first, 0, 0, 511, 341), 0);
}

TEST_F(CardsTest, OpeningSequenceWaitsUnlessEventsCutItShort) {
    start(kCardsStack);
    auto opening_ms = [] {
        Galloc = 0;
        debugMode = 0;
        const uint64_t t0 = host_ms();
        EXPECT_EQ(showcard(1), 1);
        return host_ms() - t0;
    };
    const uint64_t full_ms = opening_ms();
    EXPECT_GT(full_ms, 200u * 55u);  // 32 + 47 bands of 3 + 40 ticks
    for (int i = 0; i < 3; i++) Send_Msg(kEvNothing);
    const uint64_t cut_ms = opening_ms();
    EXPECT_LT(cut_ms, full_ms - 30u * 55u);  // three events end the first wait at once
    EXPECT_TRUE(queue_empty() || queue[q_head] == kEvNothing);  // and are emptied away
}

TEST_F(CardsTest, IconChangesAndMovesPutThePictureBack) {
    start(kCardsStack);
    go(300);
    const std::vector<uint8_t> plain = card_indexes(dspbuf);
    go(400);
    const int n = get_but_number(kCardButtons, 10);
    set_button_icon(kCardButtons, n, 0);  // the patch goes back: no icon left
    EXPECT_EQ(changed(plain, 159, 259, 190, 290), 0);
    set_button_icon(kCardButtons, n, 22650);
    EXPECT_GT(changed(plain, 159, 259, 190, 290), 50);
    set_button_loc(kCardButtons, n, 400, 20);
    EXPECT_EQ(changed(plain, 159, 259, 190, 290), 0);
    EXPECT_GT(changed(plain, 409, 29, 440, 60), 50);
    EXPECT_EQ(Cbutton[n].rectrlx, 450);
    EXPECT_EQ(Cbutton[n].rectrly, 70);
    set_button_hilite(kCardButtons, n, 1);
    EXPECT_EQ(Cbutton[n].flag & kHilite, kHilite);
}

TEST_F(CardsTest, FortyOnePatchSlotsAtMost) {
    start(kCardsStack);
    topButtonSaveIndex = 0;
    but1 b{};
    uint8_t* seventh = nullptr;
    for (int i = 1; i <= kPatchSlots; i++) {
        b.id = uint16_t(i);
        uint8_t* slot = GetSaveButtonRegionPtr(&b, 1);
        ASSERT_NE(slot, nullptr) << i;
        if (i == 7) seventh = slot;
    }
    b.id = kPatchSlots + 1;
    EXPECT_EQ(GetSaveButtonRegionPtr(&b, 1), nullptr);   // a button beyond them gets none
    b.id = 7;
    EXPECT_EQ(GetSaveButtonRegionPtr(&b, 0), seventh);   // an owner finds its own slot
    EXPECT_EQ(seventh + kPatchSlotBytes * 34 + 4 * kPatchPlaneBytes, bkgdbuf[0] + 21274);
}

TEST_F(CardsTest, ButtonScriptReadAndFlashesLeaveTheCard) {
    start(kCardsStack);
    go(400);
    // Only the part's own script: the next part's bytes are not taken for script text.
    EXPECT_STREQ(hptr(find_cd_button_script(1, 0)), "ON MOUSEUP\r  BEEP\rEND MOUSEUP\r");
    EXPECT_EQ(find_cd_button_script(1, 1), 1);
    EXPECT_STREQ(quoteFld, "ON MOUSEUP\r  BEEP\rEND MOUSEUP\r");
    const std::vector<uint8_t> before = card_indexes(dspbuf);
    const uint64_t t0 = host_ms();
    flashbuttons();
    EXPECT_EQ(changed(before, 0, 0, 511, 341), 0);
    EXPECT_GE(host_ms() - t0, 9u * 3u * 55u);   // nine visible buttons, 3 ticks each
}
