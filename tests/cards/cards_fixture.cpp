// cards_fixture.cpp: the card tests' world, start-up and the test stack.
#include "tests/cards/cards_fixture.h"

#include <filesystem>
#include <sstream>

#include "display/font.h"
#include "display/pcx.h"
#include "display/video.h"
#include "stack/card.h"
#include "stack/paint.h"
#include "stack/stacktab.h"
#include "tests/stack/stack_fixture.h"
#include "tests/support/golden.h"
#include "tests/support/player_start.h"
#include "tools/drawcard/card_png.h"

namespace fs = std::filesystem;

namespace {

// Rows of button cells: one style a row, five looks a column.
std::string button_grid() {
    static const char* const styles[] = {"transparent", "opaque",   "rectangle", "roundrect",
                                         "shadow",      "checkbox", "radio"};
    std::ostringstream s;
    int id = 1;
    for (int row = 0; row < 7; row++)
        for (int col = 0; col < 5; col++, id++) {
            const int x = 8 + col * 100, y = 6 + row * 47;
            s << "  button " << id << " \"" << styles[row] << " " << col << "\"\n"
              << "    rect " << x << " " << y << " " << x + 90 << " " << y + 40 << "\n"
              << "    style " << styles[row] << "\n    font 2\n    size 10\n    height 13\n";
            if (col != 4) s << "    showname\n";
            if (col == 1 || col == 3) s << "    hilite\n";
            if (col == 2) s << "    icon 22650\n";
            if (col == 3 || col == 4) s << "    icon 1001\n";
        }
    return s.str();
}

}  // namespace

const std::string kCardsStack = std::string(R"(stack "Cards Test"
file CARDS
start 0
background 10
  picture "pictures/title.png"
  button 1 "Behind"
    rect 300 200 400 260
    style rectangle
    showname
  field 2 "Label"
    rect 10 300 200 330
    style opaque
background 20
card 100 "Buttons" background 10
)") + button_grid() + R"(card 200 "Fields" background 20
  field 1 "Plain"
    rect 10 10 240 60
    style transparent
  field 2 "Opaque"
    rect 260 10 500 60
    style opaque
  field 3 "Boxed"
    rect 10 80 240 130
    style rectangle
    font 2
    size 12
  field 4 "Shadowed"
    rect 260 80 500 130
    style shadow
    textstyle 256
  field 5 "Scroller"
    rect 10 150 240 250
    style scrolling
    font 3
    size 10
    height 13
  field 6 "Tall lines"
    rect 260 150 500 250
    style rectangle
    font 3
    size 10
    height 16
  text 1
  : Transparent field text
  text 2
  : Opaque field text
  text 3
  : A rectangle with words that wrap onto a second line
  text 4
  : Shadow and bold
  text 5
  | one
  | two
  | three
  | four
  | five
  | six
  | seven
  | eight
  | nine
  | ten
  : eleven
  text 6
  | size ten
  | sixteen asked
  : thirteen drawn
card 300 "Picture" background 10
  picture "pictures/note.png" planes 1 at 200 100 transparent
card 400 "Hits" background 10
  button 1 "First"
    rect 10 10 100 50
    style rectangle
    script
    | on mouseUp
    |   beep
    | end mouseUp
  button 2 "Second"
    rect 50 10 150 50
    style rectangle
  field 3 "Front"
    rect 300 200 350 230
    style rectangle
  button 4 "Ghost"
    rect 360 200 400 260
    hidden
  button 5 "Under"
    rect 200 60 300 160
    style rectangle
  field 6 "Scroller"
    rect 200 60 300 160
    style scrolling
    font 3
    size 10
    height 13
  button 7 "Wide"
    rect 450 100 600 130
    style rectangle
  button 8 "\xA5 Word \xA5"
    rect 10 100 110 130
    style rectangle
    showname
  button 9 "Word"
    rect 10 140 110 170
    style rectangle
    showname
  button 10 "Iconic"
    rect 150 250 200 300
    style transparent
    icon 22650
  button 11 "Hilited"
    rect 220 250 300 300
    style transparent
    hilite
  text 3
  : front
  text 6
  | 1
  | 2
  | 3
  | 4
  | 5
  | 6
  | 7
  | 8
  | 9
  | 10
  | 11
  | 12
  | 13
  | 14
  | 15
  : 16
  bgtext 2
  : label of the hits card
card 500 "Odd" background 10
  contents 2 "\x00odd!"
)";

void CardsTest::SetUp() {
    for (const auto& e : fs::directory_iterator(ROAMWAYS_SHOWCASE)) {
        const std::string name = e.path().filename().string();
        if (name.rfind("ROAMWAYS.", 0) == 0 ||
            (name.size() > 4 && name.substr(name.size() - 4) == ".snd"))
            continue;
        fs::copy_file(e.path(), dir.file(name), fs::copy_options::overwrite_existing);
    }
}

void CardsTest::TearDown() {
    for (FILE** f : {&cicnf, &sbmpf})
        if (*f) std::fclose(*f), *f = nullptr;
    stack_close_files();
    font_close();
    host_close();
}

void CardsTest::start(const std::string& source, const std::string& events) {
    if (!source.empty()) write_files(dir, compile(source, SHOWCASE_STACKS));
    open_headless(dir, events, audio_capture);
    ASSERT_TRUE(start_player());   // debug mode: no opening sequence
    ASSERT_EQ(showcard(0), 1);
}

void CardsTest::start_world(const std::string& events) {
    for (const auto& e : fs::directory_iterator(ROAMWAYS_SHOWCASE))
        if (e.path().filename().string().rfind("ROAMWAYS.", 0) == 0)
            fs::copy_file(e.path(), dir.file(e.path().filename().string()),
                          fs::copy_options::overwrite_existing);
    start("", events);
}

void CardsTest::start_game_world(const std::string& events) {
    copy_world(dir);
    start("", events);
}

void CardsTest::go(uint32_t id) {
    cardidret(&wrkcard, id);
    ASSERT_EQ(wrkcard.cardid, id);
    ASSERT_EQ(showcard(0), 1);
}

int CardsTest::pixel(int x, int y) { return plane_pixel(dspbuf, 4, kPlaneRowBytes, x, y); }

int CardsTest::changed(const std::vector<uint8_t>& before, int lux, int luy, int rlx, int rly) {
    const std::vector<uint8_t> now = card_indexes(dspbuf);
    int n = 0;
    for (int y = luy; y <= rly; y++)
        for (int x = lux; x <= rlx; x++)
            n += now[size_t(y) * kCardWidth + x] != before[size_t(y) * kCardWidth + x];
    return n;
}

void expect_golden(const std::string& name) {
    EXPECT_EQ(check_golden_card(dspbuf, {CARDS_GOLDEN_DIR, CARDS_DIFF_DIR}, name), "") << name;
}
