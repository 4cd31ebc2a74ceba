// handmade_test.cpp: the stack written by hand from the record layouts is read as laid out:
// stack block, index tables, background and card records with their parts, handler tables,
// the function index, names, text resources, and what a second load reads again.
#include <gtest/gtest.h>

#include <cstring>

#include "base/arena.h"
#include "display/video.h"
#include "host/byteorder.h"
#include "script/store.h"
#include "stack/card.h"
#include "stack/objects.h"
#include "stack/stacktab.h"
#include "stack/textrsc.h"
#include "tests/stack/stack_fixture.h"

namespace {

class Handmade : public ::testing::Test {
protected:
    void SetUp() override {
        copy_handmade(dir);
        load_world(dir);
    }
    TempDir dir;
};

TEST_F(Handmade, StackTableAndStackBlock) {
    EXPECT_EQ(nstack, 1);
    EXPECT_STREQ(stacktab[0].stakname, "Roam Home");
    EXPECT_STREQ(stacktab[0].filename, "ROAMWAYS");
    EXPECT_EQ(stack.length, 1542u);
    EXPECT_EQ(stack.Nbkgd, 1);
    EXPECT_EQ(stack.Ncard, 2);
    EXPECT_EQ(Ncard, 2);
    EXPECT_EQ(NumberCard, 2);
    EXPECT_EQ(hkstart, 2);
    EXPECT_EQ(Nsortcard[0], 8001u);
    EXPECT_EQ(Nsortcard[1], 65039u);
    EXPECT_EQ(objsrh(cardobjtab, 8001, Ncard), 1);   // entries stand in another order
    EXPECT_EQ(cardloc[0], -99);
    EXPECT_EQ(cardloc[1], 0);
    EXPECT_EQ(bkgdloc[0], -99);
    EXPECT_EQ(funhashsrh("HI"), 1);
    EXPECT_EQ(funhashsrh("hi"), -99);
    ASSERT_EQ(Ntext, 1u);
    EXPECT_STREQ(textidx[0].name, "HELP");
}

// `start` names card 1: card 65039, whose reading freezes the screen; its background id 999
// is not in the stack, but with one background that one is read without looking.
TEST_F(Handmade, FirstCardFromStartAndTheOnlyBackground) {
    EXPECT_EQ(currentcard, 1);
    EXPECT_EQ(wrkcard.cardid, 65039u);
    EXPECT_EQ(wrkcard.bkgdlnk, 999u);
    EXPECT_EQ(gFreeze, 1);
    EXPECT_STREQ(cardname, "LAST");
    EXPECT_EQ(swab16(wrkcard.Norna), 0);
    EXPECT_EQ(ncidx, 0);

    bkgdidret(&wrkbkgd, wrkcard.bkgdlnk);
    EXPECT_EQ(wrkbkgd.bkgdid, 1000u);
    EXPECT_EQ(currentbkgdid, 1000u);
    EXPECT_EQ(oldbkgdid, 1000u);
    EXPECT_EQ(swab16(wrkbkgd.Ncard), 2);
    EXPECT_EQ(swab16(wrkbkgd.Norna), 1);
    EXPECT_EQ(wrkbkgd.Nbut, 1);
    EXPECT_EQ(bkgd_order[0], 0x4000);
    EXPECT_EQ(bkgd_scriptloc, 0x664);
    ASSERT_EQ(nbidx, 1);
    EXPECT_STREQ(bfunc[0].dname, "OPENBACKGROUND");
    EXPECT_EQ(bfunsrh("OPENBACKGROUND"), 1);
}

TEST_F(Handmade, CardRecordPartsAndHandlers) {
    EXPECT_EQ(PrevCardExecute(), 1);
    EXPECT_EQ(currentcard, 0);
    EXPECT_EQ(wrkcard.cardid, 8001u);
    EXPECT_EQ(wrkcard.bkgdlnk, 1000u);
    EXPECT_EQ(wrkcard.bmpflag, 1);
    EXPECT_EQ(swab16(wrkcard.Norna), 1);
    EXPECT_EQ(swab16(wrkcard.Nflddata), 1);
    EXPECT_EQ(wrkcard.Nfld, 1);
    EXPECT_EQ(wrkcard.Nbut, 0);
    EXPECT_EQ(card_order[0], 0);
    EXPECT_EQ(scriptloc, 0x6D8u);
    EXPECT_EQ(card_scriptloc, 0x6D8u);
    EXPECT_EQ(scriptlen, 52);
    EXPECT_STREQ(cardname, "FIRST");
    ASSERT_EQ(ncidx, 2);   // "-- on mouseDown" is a comment, "--note on mouseUp" is not
    EXPECT_EQ(cfunsrh("OPENCARD"), 7);
    EXPECT_EQ(cfunsrh("MOUSEUP"), 26);
    EXPECT_EQ(cfunsrh("MOUSEDOWN"), -99);
    EXPECT_EQ(cfunsrh("mouseup"), -99);

    initmem();
    int16_t h = find_card_script(0);
    ASSERT_NE(h, kNoHandle);
    EXPECT_STREQ(hptr(h), "on openCard\r--note on mouseUp\r-- on mouseDown\r");
    EXPECT_EQ(find_card_script(1), kNoHandle);
}

TEST_F(Handmade, PreviousAtCardZeroAndNextAtTheLastCard) {
    EXPECT_EQ(NxtCardExecute(), 99);   // at card 1 of 2: nothing read
    EXPECT_EQ(currentcard, 1);
    EXPECT_EQ(wrkcard.cardid, 65039u);
    PrevCardExecute();
    EXPECT_EQ(PrevCardExecute(), 1);
    EXPECT_EQ(currentcard, 0);
    EXPECT_EQ(wrkcard.cardid, 8001u);
    EXPECT_EQ(oldcardid, 8001u);
    EXPECT_EQ(NxtCardExecute(), 1);
    EXPECT_EQ(wrkcard.cardid, 65039u);
}

TEST_F(Handmade, NamesWhateverTheCaseOfTheRequest) {
    EXPECT_EQ(namecardsrh("first"), 8001u);
    EXPECT_EQ(namecardsrh("FiRsT"), 8001u);
    EXPECT_EQ(namecardsrh("last"), 0u);   // its line is written in lower case
    EXPECT_EQ(namecardsrh("none"), 0u);
}

// The second load of ROAMWAYS reads neither its function index nor `start`: it shows the
// card whose number is current.
TEST_F(Handmade, SecondLoadKeepsIndexAndCardNumber) {
    PrevCardExecute();
    dir.write("start", "1\n");
    dir.write("ROAMWAYS.fun", "garbage");
    dir.write("ROAMWAYS.grp", "");   // the handmade stack has no pictures, and says so
    testing::internal::CaptureStderr();
    setcurrentstack(0);
    stackret();
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "");
    EXPECT_EQ(currentcard, 0);
    EXPECT_EQ(wrkcard.cardid, 8001u);
    EXPECT_EQ(funhashsrh("HI"), 1);
    EXPECT_EQ(oldstack, 0);
}

}  // namespace
