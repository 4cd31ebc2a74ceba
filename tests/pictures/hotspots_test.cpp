// hotspots_test.cpp: the places a player clicks are drawn where the game takes the clicks: the
// title screen's halves and corner, the dialog's buttons, the window's close box and scroll
// arrows, the quiz's quit button (checked on the rendered pictures). Their words and signs are
// black, which a monochrome screen shows (it lights every other colour).
#include <gtest/gtest.h>

#include <set>

#include "tools/atlas/pngio.h"

namespace {

struct Rect { int l, t, r, b; };   // both corners included

atlas::IndexedImage picture(const std::string& name) {
    return atlas::read_png_indexes(std::string(PICTURES_DIR) + "/" + name + ".png");
}

// Every pixel of `r` is one of `colours`.
void expect_filled(const std::string& name, Rect r, std::set<int> colours) {
    const atlas::IndexedImage img = picture(name);
    int wrong = 0;
    for (int y = r.t; y <= r.b; ++y)
        for (int x = r.l; x <= r.r; ++x) wrong += colours.count(img.at(x, y)) == 0;
    EXPECT_EQ(wrong, 0) << name << ": pixels of other colours in (" << r.l << ", " << r.t << ")-("
                        << r.r << ", " << r.b << ")";
}

// Colour c appears in `r`.
void expect_has(const std::string& name, int c, Rect r) {
    const atlas::IndexedImage img = picture(name);
    int n = 0;
    for (int y = r.t; y <= r.b; ++y)
        for (int x = r.l; x <= r.r; ++x) n += img.at(x, y) == c;
    EXPECT_GT(n, 0) << name << ": no colour " << c << " in (" << r.l << ", " << r.t << ")-(" << r.r
                    << ", " << r.b << ")";
}

// Colour c appears, and within `area` (default the whole picture) only inside `r`.
void expect_only_inside(const std::string& name, int c, Rect r, Rect area = {0, 0, 9999, 9999}) {
    const atlas::IndexedImage img = picture(name);
    int inside = 0, outside = 0;
    for (int y = area.t; y < img.height && y <= area.b; ++y)
        for (int x = area.l; x < img.width && x <= area.r; ++x)
            if (img.at(x, y) == c) (x >= r.l && x <= r.r && y >= r.t && y <= r.b ? inside : outside)++;
    EXPECT_GT(inside, 0) << name << ": no colour " << c;
    EXPECT_EQ(outside, 0) << name << ": colour " << c << " outside its place";
}

TEST(Hotspots, TitleScreenShowsItsThreePlaces) {
    expect_filled("title-screen", {0, 168, 511, 171}, {14});     // the line between the halves
    expect_filled("title-screen", {453, 313, 506, 336}, {12, 0});   // the red "Leave" box
    expect_only_inside("title-screen", 12, {451, 311, 511, 341}, {0, 172, 511, 341});  // alone
    expect_filled("title-screen", {4, 4, 507, 12}, {9});          // the tour's sky above
    expect_filled("title-screen", {4, 176, 507, 184}, {2});       // home's green below
}

TEST(Hotspots, DialogButtonsAreTheBoxesThatTakeTheClicks) {
    // The picture lies at (121, 100); clicks count in 190 < y < 214 and three x ranges.
    for (Rect click : {Rect{138, 191, 213, 213}, Rect{232, 191, 307, 213}, Rect{325, 191, 400, 213}}) {
        const Rect box{click.l - 121, click.t - 100, click.r - 121, click.b - 100};
        expect_filled("dialog", {box.l + 2, box.t + 2, box.r - 2, box.b - 2}, {15});   // the face
        expect_filled("dialog", {box.l, box.t, box.r, box.t}, {0});                      // its frame
        expect_filled("dialog", {box.l, box.b, box.r - 2, box.b}, {0});
    }
    expect_filled("dialog", {16, 30, 284, 80}, {15});    // the message's rectangle
}

TEST(Hotspots, WindowCloseBoxAndScrollArrows) {
    expect_filled("window", {8, 3, 20, 15}, {0, 15});     // the close box: a black cross on white
    expect_has("window", 0, {11, 6, 17, 12});
    expect_has("window", 15, {8, 3, 20, 15});
    expect_filled("window", {17, 45, 204, 282}, {15});    // the text area, white
    expect_filled("window", {207, 73, 219, 166}, {7});    // the track above the middle
    expect_filled("window", {207, 170, 219, 266}, {7});   // and below it
}

TEST(Hotspots, QuizDialogListBarAndQuitButton) {
    expect_filled("quiz-dialog", {7, 123, 99, 201}, {15});    // the list
    expect_filled("quiz-dialog", {2, 20, 115, 69}, {15});     // the title and result
    expect_filled("quiz-dialog", {32, 73, 90, 118}, {15});    // the picture area
    expect_filled("quiz-dialog", {21, 215, 96, 228}, {0, 15});  // "Quit" on its white button
    expect_has("quiz-dialog", 0, {40, 217, 78, 227});
}

}  // namespace
