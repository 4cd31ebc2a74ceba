// mapquiz.h: the map quiz: five places of the card's quiz data asked in a small dialog dragged
// over the map, a name picked from its scrolling list; the result with its animation.
#pragma once

#include <string>
#include <vector>

constexpr int kQuizEntries = 20;       // places read from a data field
constexpr int kQuizQuestions = 5;      // asked in a run
constexpr int kQuizNameChars = 40;     // characters kept of a place's name
constexpr int kDlgWidth = 120, kDlgHeight = 239;
constexpr int kDlgStartX = 3, kDlgStartY = 79;
constexpr int kDlgMaxX = 383, kDlgMaxY = 102;   // the dialog's corner stays within these
constexpr int kListRows = 5;
// The list's white box is x 6 to 99 of the dialog; a name is drawn from x 9 and shows whole when
// it ends by x 99 (the box's frame is column 100).
constexpr int kListTextX = 9, kListRight = 99;
constexpr int kListNameWidth = kListRight - kListTextX + 1;
constexpr int kQuizListFont = 2828;   // the names of the list
constexpr int kNoBkgdQuiz = 4244;      // no quiz on cards of this background

// The parts of the dialog (getHitItem).
enum QuizHit {
    kHitTitle = 1, kHitList = 2, kHitUp = 3, kHitPageUp = 4, kHitPageDown = 5, kHitDown = 6,
    kHitQuit = 7, kHitOutside = 8, kHitNothing = 9
};

struct QuizPlace {
    std::string name;
    int x = 0, y = 0;
};

// The places of a quiz data text: an entry starts at a character from "A" to "z" and reads
// NAME,X,Y; what lies between entries is skipped; at most 20, reading stops at the text's end.
std::vector<QuizPlace> quiz_places(const char* text);
// The places of the current card's background field `dataFld`: 0, or -99 (with the message)
// when the card's background has no such field.
int getList(const char* dataFld, std::vector<QuizPlace>& places);
// Draws entries until one not asked yet; it goes into the first free slot of qtnsAsked.
int getQtn(int numOptions, int* qtnsAsked);
// The part of the dialog at (x, y) relative to its corner; choice: the list row, or the
// scrolling direction of a part of the scroll bar.
int getHitItem(int x, int y, int* choice);
// Scrolls the list a name down (choice > 0) or up; 1 when the offset changed.
int scrllfn(int choice, int entries, int* offset);
// The title as the dialog shows it: its letters after the first in lower case, and a title of
// fewer than 10 characters centred with dots.
std::string quiz_title(const std::string& word);
// The result's two lines.
std::string quiz_result_line(int correct, int questions);
std::string quiz_percent_line(int correct, int questions);

// MAPMASTER: reads the title after the command (END: nations or capitals by the half of the
// button clicked) and runs a quiz on the current card.
void map_master();
// The dialog's image buffers, taken once at start: 1, or 0 when memory ran out.
int dlgimg_alloc();
// Waits ticks without emptying the event queue.
void mydelay2(int ticks);
