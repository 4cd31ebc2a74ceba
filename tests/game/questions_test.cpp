// questions_test.cpp: the question games played in the test's own process on a small stack of
// question cards: the choice of the four answers, the memory game, the hidden word, the
// language question and the free-text and map questions, seen through the game's state.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "base/random.h"
#include "events/drivers.h"
#include "events/queue.h"
#include "game/helpers.h"
#include "host/host.h"
#include "game/board.h"
#include "game/gamefile.h"
#include "game/goback.h"
#include "game/questions.h"
#include "game/state.h"
#include "stack/button.h"
#include "stack/card.h"
#include "stack/field.h"
#include "stack/hittest.h"
#include "stack/paint.h"
#include "tests/cards/cards_fixture.h"

namespace {

// Fields are written with id + 100 so that their ids stay clear of the button ids on the same
// card: field 1 becomes "field 101" while button 1 stays "button 1". The rect numbers are left,
// top, right and bottom, and the name is quoted because it may hold blanks.
std::string field(int id, const std::string& name, int lux, int luy, int rlx, int rly,
                  bool hidden) {
    return "  field " + std::to_string(id + 100) + " \"" + name + "\"\n    rect " + std::to_string(lux) +
           " " + std::to_string(luy) + " " + std::to_string(rlx) + " " + std::to_string(rly) +
           "\n    style transparent\n    font 3\n    size 12\n    height 16\n" +
           (hidden ? "    hidden\n" : "");
}

std::string button(int id, const std::string& name, int lux, int luy, int rlx, int rly,
                   const std::string& style, bool hidden) {
    return "  button " + std::to_string(id) + " \"" + name + "\"\n    rect " + std::to_string(lux) +
           " " + std::to_string(luy) + " " + std::to_string(rlx) + " " + std::to_string(rly) +
           "\n    style " + style + "\n" + (hidden ? "    hidden\n" : "");
}

// The four answer fields come first and start hidden, so a test that finds them shown knows the
// game did it. `first` pads the card with tiny hidden fields until it has that many, which fixes
// the index of the next field added: answers(5) makes five, so that field gets index 5. With the
// default of 0 no padding is added.
std::string answers(int first = 0) {
    std::string s;
    for (int i = 0; i < 4; ++i)
        s += field(i + 1, "ANSWER " + std::to_string(i + 1), 310, 100 + 40 * i, 490, 128 + 40 * i,
                   true);
    for (int i = 4; i < first; ++i) s += field(i + 1, "SPARE " + std::to_string(i), 0, 0, 5, 5, true);
    return s;
}

// The game background (MAINQUESTION background field 0, the info line field 5), the board and
// a card of each game as the games expect their parts.
std::string question_stack() {
    std::string s = "stack \"Questions\"\nfile ROAMWAYS\nstart 0\nbackground 30384\n";
    s += field(1, "MAINQUESTION", 186, 14, 494, 92, false);
    for (int f = 2; f <= 5; ++f) s += field(f, "B" + std::to_string(f), 0, 0, 5, 5, true);
    s += field(6, "INFO", 6, 172, 176, 271, false);
    s += "card 90315 \"Board\"\n";
    s += "card 114711 \"Memory\"\n";
    // Eight cards round the middle of a three by three grid, where the click counter is.
    static constexpr int kCol[8] = {0, 1, 2, 0, 2, 0, 1, 2}, kRow[8] = {0, 0, 0, 1, 1, 2, 2, 2};
    // Neighbouring cards are 62 apart across and 60 down. Card 3 is in column 0, row 1, so its
    // rect is 242 160 294 210.
    for (int b = 0; b < 8; ++b)
        s += button(b + 1, "Card " + std::to_string(b), 242 + 62 * kCol[b], 100 + 60 * kRow[b],
                    294 + 62 * kCol[b], 150 + 60 * kRow[b], "transparent", false);
    s += answers(5) + field(6, "CLICKS", 312, 165, 362, 212, false);
    // PICTURE takes button index 0, which moves the four picture answers to indexes 1 to 4. The
    // language test therefore adds 1 to an answer number to reach its button.
    s += "card 123415 \"Language\"\n" + button(1, "PICTURE", 196, 110, 300, 214, "rectangle", false);
    for (int b = 1; b <= 4; ++b)
        s += button(b + 1, "PIC " + std::to_string(b), 330, 70 + 40 * b, 492, 98 + 40 * b,
                    "rectangle", true);
    s += answers();
    s += "card 120531 \"Hidden\"\n";
    for (int b = 0; b < 9; ++b)
        s += button(b + 1, "Tile " + std::to_string(b), 182 + 36 * b, 125, 209 + 36 * b, 174,
                    "transparent", false);
    // The padding to nine fields gives WORD index 9 and MISSED index 10.
    s += answers(9) + field(10, "WORD", 200, 200, 400, 230, false) +
         field(11, "MISSED", 420, 200, 490, 240, false);
    s += "card 121084 \"Picture\"\n" + answers();
    s += "card 122163 \"Question F\"\n" + answers();
    s += "card 121791 \"Question I\"\n" + answers();
    s += "card 119953 \"Map\"\n" + answers();
    return s;
}

GameFileSection section(int id, std::vector<std::string> lines) {
    return GameFileSection{id, "s" + std::to_string(id), std::move(lines)};
}

std::vector<GameFileSection> question_file() {
    std::vector<std::string> memory;
    // The 24 icon numbers 5001 to 5024 make six groups of four, one group to a deal of the memory
    // game.
    for (int l = 1; l <= 24; ++l) memory.push_back(std::to_string(5000 + l));
    return {
        section(10, memory),
        section(20, {"dog,101,perro,Hund,cao,601,mbwa,801,901,ilio,chien",
                     "cat,102,gato,Katze,gato,602,paka,802,902,popoki,chat",
                     "sun,103,sol,Sonne,sol,603,jua,803,903,la,soleil",
                     "moon,104,luna,Mond,lua,604,mwezi,804,904,mahina,lune",
                     "rain,105,lluvia,Regen,chuva,605,mvua,805,905,ua,pluie"}),
        section(31, {"Canada,adnCqcxyz", "lake,aekl,mnop"}),
        section(40, {"France,,4001", "Chile,,4002", "Japan,,4003", "Kenya,,4004", "Peru,,4005",
                     "Spain,,4006", "Italy,,4007", "Cuba,,4008", "Mali,,4009", "Laos,,4010"}),
        section(51, {"Ottawa,200,100", "Havana,250,200", "Mexico City,190,220", "Denver,230,120"}),
        section(61, {"Which is a lake?;Erie;Ohio;;Texas;1", "Largest?;Canada;Cuba;Peru;Chile; 2",
                     "Coldest?;Lima;Nuuk;Cairo;Rome;2"}),
        section(91, {"Which blows?;wind;rock;sand;salt;1", "Wet?;stone;water;dust;ash;2",
                     "Hot?;ice;snow;fire;frost;3"}),
    };
}

// Fixture that builds the stack and the game file, starts the program and puts the shared game
// globals into a known state. The games keep their progress in globals such as it3, it4, it5 and
// gtype, so a test that plays several rounds calls reset() or tile() between them.
struct QuestionsTest : CardsTest {
    std::string events;   // the headless script the test starts with
    // The game file is written to the test's directory before start(). `events` is handed over in
    // that call, so a derived fixture must fill it before calling this SetUp; setting it later has
    // no effect on the script.
    void SetUp() override {
        CardsTest::SetUp();
        std::string dat, idx;
        gamefile_write(question_file(), dat, idx);
        dir.write("gamefile.dat", dat);
        dir.write("gamefile.idx", idx);
        gameTypes = 0;
        start(question_stack(), events);
        reset();
    }
    // A level in progress on the board, no tile decided.
    void reset() {
        go(kBoardCard);
        debugMode = 0;
        soundOn = 0;
        dlevel = 1;
        gameon = 1;
        dScore = 0;
        dDoors = xDoors = 0;
        // The tiles get the types 0 to 6 in turn, so a later kWonTile or kLostTile in gtype shows
        // that a game decided the tile.
        for (int n = 0; n < kTiles; ++n) gtype[n] = n % 7;
    }
    // Plays tile `tile` holding line `line` of game `type` on `level`.
    static void tile(int tile, int type, int line, int level = 1) {
        // The tile is recorded twice: its type goes in its own slot, and its number, type, line
        // and level go in the extra slots for the tile in play. The verdict lands in the tile's
        // own slot, which is why the tests read gtype[tile] after a game.
        gtype[tile] = type;
        gtype[kTileInPlay] = tile;
        gtype[kTileCopy] = type;
        gnum[kTileCopy] = line;
        glevel[kTileCopy] = char(level);
    }
    static bool field_shown(int n) { return is_field_visible(&Cfield[n]) != 0; }
    static bool button_shown(int n) { return is_button_visible(&Cbutton[n]) != 0; }
    // The judge is called directly with targetnum set, so no mouse event or hit test is involved.
    // n counts from 0 and is a field or a button index, depending on the judge: checkit takes
    // answer fields, while pixcheck, A_check and C_check take buttons.
    static void click(int n, void (*judge)()) {
        targetnum = n;
        judge();
    }
};

// ---- the four answers -----------------------------------------------------------------------

TEST_F(QuestionsTest, PickThreePutsTheTileLineAnywhereAmongThreeOthersOfItsSection) {
    std::set<int> positions;
    // Two hundred seeds are enough for the right line to turn up in all four places, as the last
    // check demands. If the places are equally likely, the chance of missing one is negligible.
    for (unsigned seed = 1; seed <= 200; ++seed) {
        roam_srand(seed);
        int p[4], orig = -1;
        pickThree(3, 1, 7, &p[0], &p[1], &p[2], &p[3], &orig);
        // These two are ASSERTs because orig indexes p just below; a value outside 0 to 3 must end
        // the test first.
        ASSERT_GE(orig, 0);
        ASSERT_LT(orig, 4);
        EXPECT_EQ(p[orig], 7) << "seed " << seed;
        const std::set<int> distinct(p, p + 4);
        EXPECT_EQ(distinct.size(), 4u) << "seed " << seed;
        for (int l : p) EXPECT_TRUE(l >= 1 && l <= 10) << l;
        positions.insert(orig);
    }
    EXPECT_EQ(positions.size(), 4u);
}

TEST_F(QuestionsTest, PickThreeOnAShortSectionEndsWithTheLinesThereAre) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        roam_srand(seed);
        // The capture starts and ends within each round, as googletest allows one stderr capture
        // at a time.
        testing::internal::CaptureStderr();
        int p[4], orig;
        pickThree(8, 1, 2, &p[0], &p[1], &p[2], &p[3], &orig);   // section 91: three lines
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("section 91"), std::string::npos) << said;
        EXPECT_EQ(p[orig], 2);
        EXPECT_EQ(std::multiset<int>(p, p + 4), (std::multiset<int>{0, 1, 2, 3}));
    }
}

// ---- A, the memory game ---------------------------------------------------------------------

// The other card of card n's pair.
int partner(int n) {
    // Matched cards have their icon set to 0, so the partner must be looked up before the pair is
    // completed. Afterwards the search would compare zeros and could return any other matched
    // card.
    for (int k = 0; k < kMemoryCards; ++k)
        if (k != n && game_icons[k] == game_icons[n]) return k;
    return -1;
}

// Two cards that are not a pair, neither matched yet.
std::pair<int, int> no_pair() {
    // Matched cards, whose icon is 0, are skipped. When fewer than two pairs are left there is no
    // such choice and the result is {-1, -1}, so callers need at least two unmatched pairs.
    for (int a = 0; a < kMemoryCards; ++a)
        for (int b = 0; b < kMemoryCards; ++b)
            if (a != b && game_icons[a] && game_icons[b] && game_icons[a] != game_icons[b])
                return {a, b};
    return {-1, -1};
}

TEST_F(QuestionsTest, MemoryDealsFourPairsOfOneGroup) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        roam_srand(seed);
        tile(4, 0, 1);
        AGame(0, 1, 114711);
        EXPECT_EQ(wrkcard.cardid, 114711u);
        // it3 is the number of clicks left, it4 the pairs found and it5 the card last turned, with
        // -1 for none.
        EXPECT_EQ(it3, 10);
        EXPECT_EQ(it4, 0);
        EXPECT_EQ(it5, -1);
        std::multiset<uint32_t> icons(game_icons, game_icons + 8);
        // The lowest icon gives the start of the group, counted from 0. If the icons are 5009 to
        // 5012, first is 8, which divides by 4, and each of 5009 to 5012 must occur twice.
        const uint32_t first = *icons.begin() - 5001;
        EXPECT_EQ(first % 4, 0u) << "a group starts at line 4g + 1";
        for (uint32_t k = 1; k <= 4; ++k) EXPECT_EQ(icons.count(5000 + first + k), 2u);
    }
}

TEST_F(QuestionsTest, MemoryWinsATileAPairAndLosesWithNone) {
    // A pair costs two clicks out of ten. Two pairs use four clicks and three misses use the other
    // six, deciding two tiles as won; five misses lose one tile; four pairs use eight clicks and
    // leave two.
    struct Case {
        const char* what;
        int pairs;         // pairs the player finds first, the rest of the clicks missing
        int won, lost;     // tiles decided
        int clicks_left;
    } cases[] = {
        {"two pairs in ten clicks", 2, 2, 0, 0},
        {"none", 0, 0, 1, 0},
        {"four pairs end the game at once", 4, 4, 0, 2},
    };
    for (const Case& c : cases) {
        reset();
        roam_srand(7);
        tile(4, 0, 1);
        AGame(0, 1, 114711);
        for (int p = 0; p < c.pairs; ++p) {
            // Looks for a card that is still unmatched and is not the one in it5, since A_check
            // ignores a click on that card and the pair would not be completed.
            int a = 0;
            while (game_icons[a] == 0 || a == it5) ++a;
            const int b = partner(a);
            click(a, A_check);
            click(b, A_check);
        }
        // The card test matters when four pairs are found: the game has gone back to the board
        // with two clicks left, and no_pair() would return -1 as a card. In the other cases at
        // least two pairs remain unmatched, so it finds one.
        while (it3 > 0 && wrkcard.cardid == 114711u) {
            const auto [a, b] = no_pair();
            click(a, A_check);
            click(b, A_check);
        }
        EXPECT_EQ(it4, c.pairs) << c.what;
        EXPECT_EQ(it3, c.clicks_left) << c.what;
        EXPECT_EQ(dDoors, c.won) << c.what;
        EXPECT_EQ(xDoors, c.lost) << c.what;
        EXPECT_EQ(gtype[4], c.won ? kWonTile : kLostTile) << c.what;
        EXPECT_EQ(wrkcard.cardid, kBoardCard) << c.what;
    }
}

TEST_F(QuestionsTest, MemoryIgnoresTheTurnedCardAMatchedCardAndClicksAfterTheLast) {
    roam_srand(5);
    tile(4, 0, 1);
    AGame(0, 1, 114711);
    click(2, A_check);
    // The count goes from 10 to 9 at the first click and stays there at the repeat. The partner
    // brings it to 8, and the clicks on matched cards below leave it at 8.
    click(2, A_check);   // the same card again: no click used
    EXPECT_EQ(it3, 9);
    // Taken before the match, while both cards still have their icon.
    const int b = partner(2);
    click(b, A_check);
    EXPECT_EQ(it4, 1);
    EXPECT_EQ(game_icons[2], 0u);
    EXPECT_NE(Cbutton[2].flag & 0x200u, 0u) << "a matched card is drawn as a rectangle";
    click(2, A_check);   // matched
    click(b, A_check);
    EXPECT_EQ(it3, 8);
    // The first card of the last pair cannot open the next one.
    const int first = it5;
    click(first, A_check);
    EXPECT_EQ(it3, 8);
}

// ---- C, the hidden word ---------------------------------------------------------------------

int tile_with(char letter) {
    // anitem[p] is the index in scrambleString of the letter on tile p. The cast keeps negative
    // entries negative where plain char is unsigned, and the range test skips entries that are no
    // index before they are used as one. The result is -1 if no tile has the letter.
    for (int p = 0; p < kLetterTiles; ++p) {
        const int i = static_cast<signed char>(anitem[p]);
        if (i >= 0 && i < kLetterTiles && scrambleString[i] == letter) return p;
    }
    return -1;
}

TEST_F(QuestionsTest, HiddenWordSetsOutNineTilesAndCountsARepeatedLetterEachTime) {
    roam_srand(11);
    tile(3, 2, 1);
    CGame(2, 1, 120531);
    EXPECT_EQ(std::string(aline), "Canada");
    // it5 is the length of the word here, and the word field shows three blanks followed by one
    // question mark for each letter.
    EXPECT_EQ(it5, 6);
    EXPECT_EQ(std::string(quoteFld), "   ??????");
    std::multiset<int> placed;
    for (int p = 0; p < kLetterTiles; ++p) placed.insert(static_cast<signed char>(anitem[p]));
    // Each index from 0 to 8 is placed once, so the nine letters are shuffled without loss or
    // repeat.
    EXPECT_EQ(placed, (std::multiset<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    click(tile_with('a'), C_check);
    // it3 counts letters filled in, not clicks. The three a's give 3, then C, n and d add one
    // each, and the tile is won when it3 reaches the word's length of 6.
    EXPECT_EQ(it3, 3) << "three a's";
    EXPECT_EQ(std::string(quoteFld), "   ?a?a?a");
    click(tile_with('c'), C_check);   // case counts: 'c' is not the word's 'C'
    EXPECT_EQ(it4, 1);
    click(tile_with('a'), C_check);   // a used tile
    EXPECT_EQ(it3, 3);
    for (char l : {'C', 'n'}) click(tile_with(l), C_check);
    EXPECT_EQ(gtype[3], 2) << "not yet";
    click(tile_with('d'), C_check);
    EXPECT_EQ(it3, 6);
    EXPECT_EQ(gtype[3], kWonTile);
}

TEST_F(QuestionsTest, HiddenWordIsLostAtTheThirdMissShowingTheWord) {
    roam_srand(2);
    tile(3, 2, 1);
    CGame(2, 1, 120531);
    // x, y and z are among the nine letters of the line but not in "Canada", so each click is a
    // miss counted in it4. Two misses leave the tile's type as it was.
    click(tile_with('x'), C_check);
    click(tile_with('y'), C_check);
    EXPECT_EQ(gtype[3], 2);
    click(tile_with('z'), C_check);
    EXPECT_EQ(it4, 3);
    EXPECT_EQ(std::string(quoteFld), "   Canada");
    EXPECT_EQ(gtype[3], kLostTile);
    EXPECT_EQ(xDoors, 1);
}

TEST_F(QuestionsTest, HiddenWordButtonPastTheTilesOnlySaysWhichItWas) {
    roam_srand(2);
    tile(3, 2, 1);
    CGame(2, 1, 120531);
    testing::internal::CaptureStderr();
    click(12, C_check);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "The button pressed is item 12\n");
    // Neither a found letter nor a miss was counted.
    EXPECT_EQ(it3 + it4, 0);
}

// ---- B, D, E, F, G and I ----------------------------------------------------------------------

TEST_F(QuestionsTest, LanguageAnswersAreTextOrPicturesByLevel) {
    struct Case {
        int level;
        bool pictures;
    } cases[] = {{1, false}, {5, true}, {6, true}};
    for (const Case& c : cases) {
        for (unsigned seed = 1; seed <= 4; ++seed) {
            reset();
            roam_srand(seed);
            tile(2, 1, 3, c.level);
            BGame(1, c.level, 123415);
            ASSERT_GE(it5, 0);
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(field_shown(i), !c.pictures) << "level " << c.level << " answer " << i;
                EXPECT_EQ(button_shown(i + 1), c.pictures) << "level " << c.level << " answer " << i;
            }
            // Odd seeds answer right, even ones the next answer round.
            const bool right = seed % 2 == 1;
            // The remainder wraps the answer after the last back to the first: with it5 at 3 the
            // wrong answer is 0.
            const int answer = right ? it5 : (it5 + 1) % 4;
            if (c.pictures) {
                const int icon = Cbutton[it5 + 1].iconidx;
                // These three icons are all items of the "sun" line, so whichever the game picks,
                // the right button must show one of them.
                EXPECT_TRUE(icon == 803 || icon == 903 || icon == 603) << icon;
                click(answer + 1, pixcheck);
            } else {
                click(answer, checkit);
            }
            EXPECT_EQ(gtype[2], right ? kWonTile : kLostTile) << "level " << c.level;
        }
    }
}

TEST_F(QuestionsTest, PictureAndMapQuestionsJudgeTheTileLineRight) {
    for (unsigned seed = 1; seed <= 6; ++seed) {
        reset();
        roam_srand(seed);
        tile(5, 3, 4);
        DGame(3, 1, 121084);
        EXPECT_EQ(wrkcard.cardid, 121084u);
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(field_shown(i));
        // The tile is lost here on purpose, and the map question below is won on another tile, so
        // both verdicts of checkit are covered for each seed.
        click((it5 + 1) % 4, checkit);
        EXPECT_EQ(gtype[5], kLostTile);

        tile(6, 4, 2);
        EGame(4, 1, 119953);
        EXPECT_EQ(markerPosX, 234);
        EXPECT_EQ(markerPosY, 184);
        EXPECT_NE(markerState, kMarkerOff) << "flashing";
        click(it5, checkit);
        EXPECT_EQ(markerState, kMarkerOff);
        EXPECT_EQ(gtype[6], kWonTile);
    }
}

// The sixth item counts the answers from 1 and it5 counts them from 0, so "2" gives 1. The leading
// blank in " 2" keeps it from matching an answer and leaves it5 at -1.
TEST_F(QuestionsTest, FreeTextTakesTheRightAnswerFromTheSixthItem) {
    struct Case {
        int type, line;
        uint32_t card;
        int it5;
        std::vector<bool> shown;
    } cases[] = {
        {5, 1, 122163, 0, {true, true, false, true}},   // an empty answer stays hidden
        {5, 2, 122163, -1, {true, true, true, true}},   // " 2": every answer wrong
        {5, 3, 122163, 1, {true, true, true, true}},
        {8, 2, 121791, 1, {true, true, true, true}},
    };
    for (const Case& c : cases) {
        reset();
        tile(7, c.type, c.line);
        FGIGame(c.type, 1, c.card);
        EXPECT_EQ(wrkcard.cardid, c.card);
        EXPECT_EQ(it5, c.it5) << "line " << c.line;
        for (int i = 0; i < 4; ++i) EXPECT_EQ(field_shown(i), c.shown[size_t(i)]) << i;
        bool any_right = false;
        // With it5 at -1 no answer number equals it, so any_right stays false for the line with
        // the blank.
        for (int i = 0; i < 4; ++i) any_right = any_right || i == it5;
        EXPECT_EQ(any_right, c.it5 >= 0);
    }
}

// ---- typing the question -------------------------------------------------------------------

// The virtual ticks typing `text` into MAINQUESTION takes.
uint32_t typing_ticks(const char* text) {
    const uint32_t before = host_bios_ticks();
    typeIt(getFldnum("MAINQUESTION", 1), 0, text, 0);
    return host_bios_ticks() - before;
}

const char* const kLongQuestion =
    "Which of these lakes lies on the border between Canada and the United States of America?";

TEST_F(QuestionsTest, ARunOfMoreThanSixteenBlanksEndsTheTyping) {
    go(122163);
    const std::string blanks(17, ' ');
    const uint32_t run17 = typing_ticks(("Short" + blanks + kLongQuestion).c_str());
    // substr(1) drops one of the 17 blanks. With 16, all 5 + 16 + 88 = 109 characters are typed;
    // with 17 the typing stops at the run and the long question never appears, hence the factor of
    // four.
    const uint32_t run16 = typing_ticks(("Short" + blanks.substr(1) + kLongQuestion).c_str());
    EXPECT_LT(run17 * 4, run16) << run17 << " ticks, " << run16 << " with 16 blanks";
}

// A click while the question is typed: the rest comes at once, and the click is used up.
struct TypingClickTest : QuestionsTest {
    void SetUp() override {
        // Set before the base SetUp, which passes the script to start(). The click is timed to
        // fall while the question is still being typed.
        events = "move 1 1\nafter 2 click 300 300\n";
        QuestionsTest::SetUp();
    }
};

TEST_F(TypingClickTest, AClickShowsTheWholeQuestionAtOnceAndIsUsedUp) {
    go(122163);
    MMouseEventSet();
    host_pump(true);   // the program waits for input once: the script's first event
    const int field = getFldnum("MAINQUESTION", 1);
    uint64_t before = host_ms();
    typeIt(field, 0, kLongQuestion, 0);
    const uint64_t cut = host_ms() - before;
    // One click puts kClickEvents events in the queue, so a smaller count means that no whole
    // click is left to answer the question by accident.
    EXPECT_LT(queued_events(), kClickEvents) << "the click is used up";
    before = host_ms();
    // The same text is typed again with no click waiting, which gives the full time to compare
    // with.
    typeIt(field, 0, kLongQuestion, 0);
    const uint64_t whole = host_ms() - before;
    // A BIOS tick is about 55 ms, so two ticks are about 110 ms. A shorter time would mean the
    // typing was cut before the click came.
    EXPECT_GE(cut, 100u) << "the click comes after two ticks";
    EXPECT_LT(cut * 4, whole) << cut << " ms with the click, " << whole << " without";
}

// ---- what the cards show --------------------------------------------------------------------

TEST_F(QuestionsTest, GoldenCardsInPlay) {
    // Each picture starts from its own fixed seed, so the shuffles and the line picks are the same
    // on every run. Changing a seed, or the order in which a game draws random numbers, changes
    // the picture.
    roam_srand(11);
    tile(3, 2, 1);
    CGame(2, 1, 120531);
    // One letter found and one missed, so the picture shows the filled word and the missed letter
    // together.
    click(tile_with('a'), C_check);
    click(tile_with('c'), C_check);
    expect_golden("hidden_word_found_and_missed");

    roam_srand(5);
    tile(4, 0, 1);
    AGame(0, 1, 114711);
    click(2, A_check);
    click(partner(2), A_check);
    // Called after the pair is matched, so it picks from the six cards left. The first of the two
    // is turned and left waiting for a second; the other is not used.
    const auto [a, b] = no_pair();
    click(a, A_check);
    expect_golden("memory_pair_and_one_turned");

    roam_srand(1);
    tile(2, 1, 3, 1);
    BGame(1, 1, 123415);
    expect_golden("language_spanish");
    (void)b;
}

}  // namespace
