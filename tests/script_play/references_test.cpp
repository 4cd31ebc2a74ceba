// references_test.cpp: object references of every kind and the properties THE reads of them.
#include "play_fixture.h"

namespace {

struct Case {
    const char* body;
    const char* r;
};

TEST_F(PlayTest, PropertiesOfReferencedObjects) {
    const Case cases[] = {
        {"put the name of card button \"Next\" into r", "NEXT"},
        {"put the name of button id 4 into r", "QUIZ"},
        {"put the name of this card into r", "INTRO"},
        {"put the short name of card \"Intro\" into r", "INTRO"},
        {"put the abbreviated name of this card into r", "CARD \"INTRO\""},
        // the current card's name, whichever card is named
        {"put the long name of card 2 into r", "CARD \"INTRO\" OF STACK \"Home\""},
        {"put the id of this card into r", "CARD ID 100"},
        {"put the id of this background into r", "1"},
        {"put the id of card 2 into r", ""},
        {"put the loc of card button \"Next\" into r", "30, 30"},   // rect 10 20 50 41
        {"put the loc of button id 3 into r", "30, 30"},
        {"put the loc of card field 1 into r", "70, 215"},
        {"put the rect of card into r", "0,0,512,342"},
        {"put the rect of the target into r", "400,300,500,330"},
        {"put the name of the target into r", "RUN"},
        {"put the name target into r", "RUN"},
        {"put the name of me into r", "INTRO"},
        {"put the name of card field 1 into r", "SCORE"},
        {"put the name of card field \"Lines\" into r", "LINES"},
        {"put the visible of card field \"Score\" into r", "TRUE"},
        {"put the textfont of card field 2 into r", "FALSE"},   // Lines is hidden
        {"put the visible of field \"Notes\" into r", "TRUE"},
        {"put the visible of me into r", "TRUE"},
        {"put the visible of card button \"Quiz\" into r", "FALSE"},
        {"put the hilite of button \"Next\" into r", "FALSE"},
        {"put \"Quiz\" into v\nput the name of card button v into r", "QUIZ"},
        {"put 4 into v\nput the name of button id v into r", "QUIZ"},
        {"if the script of card button \"Quiz\" contains \"INTO R\" then put 1 into r", "1"},
        {"put word 1 of the script of this card into r", "on"},   // after the card's name
        {"put the script of card 2 into r", ""},
        {"put the name of card button \"Nothing\" into r", ""},
        {"put the loc of card field \"Nothing\" into r", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(r(c.body), c.r) << c.body;
}

TEST_F(PlayTest, HiliteAndCardNameAfterGoing) {
    EXPECT_EQ(r("go to card \"Map\"\nput the hilite of button \"Pin\" into r\n"
                "put r && the name of this card into r"),
              "TRUE MAP");
}

}  // namespace
