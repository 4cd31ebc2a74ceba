// mapquiz_test.cpp: the map quiz: its data reader, the parts of its dialog, the list's
// scrolling and the title as tables; runs played in the test's own process on a small map
// card (the answers foreseen from the seed), seen as screenshots and through the card's parts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/random.h"
#include "display/font.h"
#include "display/text.h"
#include "display/video.h"
#include "events/drivers.h"
#include "events/queue.h"
#include "game/mapquiz.h"
#include "game/state.h"
#include "host/host.h"
#include "script/commands.h"
#include "script/lexer.h"
#include "stack/card.h"
#include "stack/field.h"
#include "stack/hittest.h"
#include "tests/cards/cards_fixture.h"
#include "tests/support/golden.h"
#include "tools/drawcard/card_png.h"

namespace {

// ---- the data, the dialog's parts, the list, the title -----------------------------------

TEST(QuizData, EntriesAreNameCommaXCommaYWithAnythingElseBetweenThemSkipped) {
    struct Case {
        const char* text;
        std::vector<std::string> names;
        int last_x, last_y;
    } cases[] = {
        {"", {}, 0, 0},
        {"Peru,10,20\rChile,30,40\r", {"Peru", "Chile"}, 30, 40},
        {"12 Peru,10,20  99\r\n\r7Chile,30,40", {"Peru", "Chile"}, 30, 40},   // digits, breaks
        {"Peru,10,20\rChile", {"Peru"}, 10, 20},           // no comma: the data ends
        {"Peru 10 20\r", {}, 0, 0},                        // no comma at all
        {"Saint Lucia,477,181", {"Saint Lucia"}, 477, 181},
        {"Peru,10", {"Peru"}, 10, 0},                      // the text ends in the place
    };
    for (const Case& c : cases) {
        const std::vector<QuizPlace> p = quiz_places(c.text);
        std::vector<std::string> names;
        for (const QuizPlace& q : p) names.push_back(q.name);
        EXPECT_EQ(names, c.names) << c.text;
        if (!p.empty()) {
            EXPECT_EQ(p.back().x, c.last_x) << c.text;
            EXPECT_EQ(p.back().y, c.last_y) << c.text;
        }
    }
    std::string many;
    for (int i = 0; i < 25; ++i) many += "Place" + std::string(1, char('a' + i)) + ",1,2\r";
    const std::vector<QuizPlace> kept = quiz_places(many.c_str());
    ASSERT_EQ(kept.size(), 20u);
    EXPECT_EQ(kept.back().name, "Placet");
}

TEST(QuizDialog, EveryRegionAndEdgeOfTheDialogIsItsPart) {
    struct Case {
        int x, y, part, choice;
    } cases[] = {
        {0, 50, kHitOutside, 99},   {50, 0, kHitOutside, 99},  {120, 50, kHitOutside, 99},
        {50, 239, kHitOutside, 99}, {1, 1, kHitTitle, 99},     {119, 18, kHitTitle, 99},
        {50, 19, kHitNothing, 99},  {50, 121, kHitNothing, 99}, {5, 150, kHitNothing, 99},
        {6, 122, kHitList, 0},      {99, 137, kHitList, 1},     {50, 185, kHitList, 4},
        {50, 202, kHitList, 5},     {115, 150, kHitNothing, 99}, {100, 122, kHitUp, -1},
        {114, 136, kHitUp, -1},     {100, 137, kHitPageUp, -2}, {100, 161, kHitPageUp, -2},
        {100, 162, kHitPageDown, 2}, {100, 187, kHitPageDown, 2}, {100, 188, kHitDown, 1},
        {114, 202, kHitDown, 1},    {100, 203, kHitNothing, 99}, {20, 214, kHitQuit, 99},
        {97, 229, kHitQuit, 99},    {19, 220, kHitNothing, 99}, {98, 220, kHitNothing, 99},
        {50, 230, kHitNothing, 99}, {119, 238, kHitNothing, 99},
    };
    for (const Case& c : cases) {
        int choice = 99;
        EXPECT_EQ(getHitItem(c.x, c.y, &choice), c.part) << c.x << "," << c.y;
        EXPECT_EQ(choice, c.choice) << c.x << "," << c.y;
    }
}

TEST(QuizDialog, TheListScrollsANameAtATimeWhileSixRemainAndNotAboveTheTop) {
    struct Case {
        int entries;
        int down_steps;   // offset reached scrolling down for ever
    } cases[] = {{5, 0}, {6, 1}, {8, 3}, {20, 15}};
    for (const Case& c : cases) {
        int offset = 0;
        EXPECT_EQ(scrllfn(-1, c.entries, &offset), 0);
        while (scrllfn(1, c.entries, &offset)) {}
        EXPECT_EQ(offset, c.down_steps) << c.entries;
        EXPECT_EQ(scrllfn(2, c.entries, &offset), 0);
        if (c.down_steps > 0) {
            EXPECT_EQ(scrllfn(-2, c.entries, &offset), 1);
            EXPECT_EQ(offset, c.down_steps - 1);
        }
    }
}

TEST(QuizDialog, ATitleIsLowerCasedAfterItsFirstLetterAndAShortOneCentredWithDots) {
    EXPECT_EQ(quiz_title("RIVERS"), "...Rivers...");        // 6 letters: three dots a side
    EXPECT_EQ(quiz_title("MOUNTAINS"), ".Mountains.");      // 9: one
    EXPECT_EQ(quiz_title("COUNTRIES!"), "Countries!");      // 10: none
    EXPECT_EQ(quiz_title("x"), ".....x.....");
    EXPECT_EQ(quiz_result_line(3, 5), "3 out of 5");
    EXPECT_EQ(quiz_percent_line(2, 3), "  = 66%");
    EXPECT_EQ(quiz_percent_line(0, 0), "  = 0%");
}

TEST(QuizDialog, AQuestionIsNeverAskedTwiceInARun) {
    for (unsigned seed = 1; seed <= 50; ++seed) {
        roam_srand(seed);
        int asked[kQuizQuestions] = {-1, -1, -1, -1, -1};
        for (int n = 0; n < 3; ++n) EXPECT_GE(getQtn(3, asked), 0);
        std::vector<int> got(asked, asked + 3);
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, (std::vector<int>{0, 1, 2})) << seed;
        EXPECT_EQ(asked[3], -1);
        EXPECT_EQ(getQtn(3, asked), -1);   // none left
    }
}

// ---- runs --------------------------------------------------------------------------------

const char* const kPlaces[] = {"Peru,120,200", "Chile,110,250", "Brazil,200,180",
                               "Bolivia,140,230", "Uruguay,190,260", "Paraguay,170,240",
                               "Ecuador,100,170", "Colombia,120,150"};

std::string field(int id, const std::string& name, int x, int y, const std::string& text,
                  bool hidden) {
    return "  field " + std::to_string(id) + " \"" + name + "\"\n    rect " + std::to_string(x) +
           " " + std::to_string(y) + " " + std::to_string(x + 80) + " " + std::to_string(y + 14) +
           "\n    style transparent\n    font 3\n    size 9\n    height 11\n" +
           (hidden ? "    hidden\n" : "") + "  text " + std::to_string(id) + "\n  : " + text + "\n";
}

// Background 82000: the data fields; card 500 with eight places and names of them, card 501
// with three capitals only, card 502 with no places, card 503 on background 4244.
std::string quiz_stack() {
    std::string s = "stack \"Quiz\"\nfile ROAMWAYS\nstart 0\nbackground 82000\n"
                    "  field 1 \"QUIZ DATA\"\n    rect 0 0 5 5\n    hidden\n"
                    "  field 2 \"QUIZDATA2\"\n    rect 0 0 5 5\n    hidden\n"
                    "background 4244\n  field 1 \"QUIZ DATA\"\n    rect 0 0 5 5\n    hidden\n";
    s += "card 500 \"Places\" background 82000\n  bgtext 1\n";
    for (const char* p : kPlaces) s += std::string("  | ") + p + "\n";
    s += "  : \n";
    s += field(10, "LAB Peru", 100, 190, "Peru", false) +
         field(11, "LAB Chile", 90, 240, "Chile", false) +
         field(12, "TAG Lima", 80, 205, "Lima", true);
    s += "card 501 \"Capitals\" background 82000\n  bgtext 2\n  | Lima,100,200\n"
         "  | Santiago,110,250\n  : Quito,100,170\n";
    s += "card 502 \"Empty\" background 82000\n";
    s += "card 503 \"Elsewhere\" background 4244\n  bgtext 1\n  : Peru,120,200\n";
    return s;
}

constexpr unsigned kSeed = 7;

// The places a run asks, foreseen from the seed as the run will draw them.
std::vector<int> foreseen(unsigned seed, int entries, int questions) {
    roam_srand(seed);
    int asked[kQuizQuestions] = {-1, -1, -1, -1, -1};
    std::vector<int> out;
    for (int n = 0; n < questions; ++n) out.push_back(getQtn(entries, asked));
    roam_srand(seed);
    return out;
}

// Card coordinates of the dialog at its start: a list row's middle, a scroll bar press.
std::string row_at(int row) { return std::to_string(3 + 50) + " " + std::to_string(79 + 129 + 16 * row); }
const std::string kBarDown = std::to_string(3 + 107) + " " + std::to_string(79 + 195);

// The events that answer place e of the list: right there, or scrolled down to it first.
std::string answer(int e) {
    if (e < kListRows) return "click " + row_at(e) + "\n";
    std::string s = "down " + kBarDown + "\n";
    for (int i = 1; i < e - kListRows + 1; ++i) s += "wait 1\n";
    return s + "up " + kBarDown + "\nclick " + row_at(kListRows - 1) + "\n";
}

// Any other place than e.
std::string miss(int e) { return "click " + row_at(e == 0 ? 1 : 0) + "\n"; }

struct MapQuizTest : CardsTest {
    void begin(const std::string& events, uint32_t card = 500) {
        oldbkgdid = 0;
        start(quiz_stack(), events);
        mouse_chk();
        MMouseEventSet();
        vocaidxrd(host_fopen("voca.has", "rb"));
        ssloc_alloc();
        FindFont(current_font().id);
        ASSERT_EQ(dlgimg_alloc(), 1);
        go(card);
        memblt1(0, kCardHeight);
        soundOn = 0;
        ctrl_break = 0;
        endtime = 0;
    }
    // MAPMASTER as the Quiz button's last line runs it, the button clicked at x.
    static void quiz(const std::string& rest = "", int x = 30) {
        targettype = 4;
        targetlux = 8;
        targetrlx = 88;
        clicklocx = x;
        do_message(("mapmaster" + rest + "\nend").c_str());
    }
    std::string shot(const std::string& name) const { return dir.file(name + ".png"); }
    static std::string golden(const std::string& shot, const std::string& name) {
        return check_golden_shot(shot, {CARDS_GOLDEN_DIR, CARDS_DIFF_DIR}, name);
    }
};

TEST_F(MapQuizTest, AFiveQuestionRunTakesRightAndWrongAnswersAndShowsItsResult) {
    const std::vector<int> asked = foreseen(kSeed, 8, 5);
    std::string ev = "shot " + shot("first") + "\n" + answer(asked[0]) + miss(asked[1]) +
                     answer(asked[2]) + miss(asked[3]) + answer(asked[4]) + "shot " +
                     shot("result") + "\n";
    begin(ev);
    roam_srand(kSeed);
    quiz();
    EXPECT_EQ(golden(shot("first"), "quiz_first_question"), "");
    EXPECT_EQ(golden(shot("result"), "quiz_three_of_five"), "");
    EXPECT_EQ(endtime, 0u);   // the result's hold is over and the board takes tiles again
    EXPECT_TRUE(is_field_visible(&Cfield[0]));
    EXPECT_TRUE(is_field_visible(&Cfield[1]));
    EXPECT_FALSE(is_field_visible(&Cfield[2]));
}

TEST_F(MapQuizTest, AllRightAndNoneRightEndWithTheirAnimations) {
    const std::vector<int> asked = foreseen(kSeed, 8, 5);
    std::string all, none;
    for (int e : asked) all += answer(e), none += miss(e);
    begin(all + "shot " + shot("all") + "\n");
    roam_srand(kSeed);
    quiz();
    EXPECT_EQ(golden(shot("all"), "quiz_all_right"), "");
    host_close();
    begin(none + "shot " + shot("none") + "\n");
    roam_srand(kSeed);
    quiz();
    EXPECT_EQ(golden(shot("none"), "quiz_none_right"), "");
}

TEST_F(MapQuizTest, TheDialogDragsToTheRightEdgeAndItsListScrolls) {
    begin("down 60 88\nmove 300 88\nmove 630 120\nshot " + shot("dragged") + "\nup 630 120\n" +
          "down 490 296\nwait 1\nup 490 296\nshot " + shot("scrolled") + "\nclick 443 324\n");
    roam_srand(kSeed);
    quiz();
    EXPECT_EQ(golden(shot("dragged"), "quiz_dragged_right"), "");
    EXPECT_EQ(golden(shot("scrolled"), "quiz_list_scrolled"), "");
}

TEST_F(MapQuizTest, QuittingMidRunShowsNoResultStartsNoTimerAndShowsTheNamesAgain) {
    const std::vector<int> asked = foreseen(kSeed, 8, 5);
    begin(answer(asked[0]) + "shot " + shot("labels_hidden") + "\nclick 60 301\n");
    const std::vector<uint8_t> before = card_indexes(dspbuf);
    roam_srand(kSeed);
    quiz();
    EXPECT_EQ(endtime, 0u);
    EXPECT_EQ(card_indexes(dspbuf), before);   // no dialog, no marker, the names back
    EXPECT_EQ(golden(shot("labels_hidden"), "quiz_second_question"), "");
}

TEST_F(MapQuizTest, TheRightHalfAsksCapitalsAndThreePlacesMakeARunOfThree) {
    const std::vector<int> asked = foreseen(kSeed, 3, 3);
    begin(answer(asked[0]) + answer(asked[1]) + answer(asked[2]) + "shot " + shot("capitals") +
              "\n",
          501);
    roam_srand(kSeed);
    quiz("", 70);
    EXPECT_EQ(golden(shot("capitals"), "quiz_capitals_three"), "");
}

TEST_F(MapQuizTest, NoQuizWithoutPlacesOnTheBackgroundOf4244OrWithoutTheField) {
    begin("");
    const std::vector<uint8_t> before = card_indexes(dspbuf);
    struct Case {
        uint32_t card;
        int x;
        const char* said;
    } cases[] = {
        {502, 30, "mmaster: the bg fld QUIZ DATA holds no places\n"},
        {503, 30, ""},                                   // background 4244
    };
    for (const Case& c : cases) {
        go(c.card);
        const std::vector<uint8_t> card = card_indexes(dspbuf);
        testing::internal::CaptureStderr();
        quiz("", c.x);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.said) << c.card;
        EXPECT_EQ(card_indexes(dspbuf), card) << c.card;
    }
    (void)before;
}

// Every name of every quiz list of the world shows whole in the list's font and box.
TEST_F(CardsTest, EveryNameOfTheWorldsQuizListsFitsTheList) {
    start_game_world();
    FindFont(current_font().id);
    int lists = 0, names = 0;
    std::vector<std::string> wide;
    for (int n = 0; n < Ncard; ++n) {
        go(get_cardid(n));   // the card with its background's fields
        for (const char* data : {"QUIZ DATA", "QUIZDATA2"}) {
            std::vector<QuizPlace> places;
            if (getFldnum(data, kBkgdLayer) == -99 || getList(data, places) != 0 || places.empty())
                continue;
            ++lists;
            SetFont(kQuizListFont, 0);
            for (const QuizPlace& p : places) {
                ++names;
                const int w = GetStringWidth(p.name.c_str());
                if (w > kListNameWidth)
                    wide.push_back(std::string(cardname) + " " + data + ": \"" + p.name + "\" " +
                                   std::to_string(w) + " px");
            }
        }
    }
    EXPECT_EQ(lists, 18);   // nations and capitals of the nine map cards
    EXPECT_GT(names, 200);
    std::string said;
    for (const std::string& w : wide) said += "\n  " + w;
    EXPECT_TRUE(wide.empty()) << "names wider than the list's " << kListNameWidth << " px:" << said;
}

TEST_F(MapQuizTest, ATitleWordIsReadAndACardWithoutTheDataFieldSaysSo) {
    begin("shot " + shot("titled") + "\nclick 60 301\n");
    roam_srand(kSeed);
    quiz(" RIVERS");
    EXPECT_EQ(golden(shot("titled"), "quiz_titled"), "");
    host_close();
    oldbkgdid = 0;
    start("stack \"Bare\"\nfile ROAMWAYS\nstart 0\nbackground 1\ncard 1 \"Bare\"\n");
    vocaidxrd(host_fopen("voca.has", "rb"));
    testing::internal::CaptureStderr();
    quiz("", 70);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "mmaster: No bg fld QUIZDATA2\n");
}

}  // namespace
