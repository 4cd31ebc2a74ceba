// mapquiz.cpp: the map quiz's run: the map's names hidden, for each question a marker flashed
// on a place and the dialog with its list drawn, the player's clicks taken (dragging the
// dialog, scrolling and choosing in the list, quitting), the answer's animation, the result.
#include <algorithm>
#include <array>
#include <cstring>
#include <new>

#include "display/effects.h"
#include "display/font.h"
#include "display/pcx.h"
#include "display/primitives.h"
#include "display/text.h"
#include "display/video.h"
#include "events/queue.h"
#include "game/helpers.h"
#include "game/mapquiz.h"
#include "game/menus.h"
#include "game/questions.h"
#include "game/state.h"
#include "host/host.h"
#include "script/lexer.h"
#include "sound/sound.h"
#include "stack/button.h"
#include "stack/card.h"
#include "stack/field.h"
#include "stack/hittest.h"
#include "stack/paint.h"

namespace {

constexpr int32_t kDialogPicture = 9000, kThumbPicture = 9001, kBarPicture = 9002;
constexpr int kFlashIcon1 = 2941, kFlashIcon2 = 23487, kPlaceIcon = 2454;
constexpr int kIconMode = 2;
// The title and the result in the serif of the game's titles at a size whose twelve characters
// fit the dialog's 113 pixels.
constexpr int kTitleFont = 2574;
constexpr int kTitleColour = 4;
constexpr int kDragWidth = 128, kDragHeight = 247;   // the box restored behind a moved dialog
constexpr int kHoldSeconds = 3;
constexpr char kBell = 7;
constexpr int kStepMs = 5;

// An image of four planes apart from the picture planes (which hold the saved card).
struct Planes {
    std::array<uint8_t*, 4> p{};
    int w = 0, h = 0;
    uint8_t** planes() { return p.data(); }
};

Planes dialog_picture, dialog_kept, thumb_picture, bar_picture, step_picture;

bool load(int32_t id, Planes& into) {
    if (!into.p[3] || pcxtodisplay2(id, into.planes()) == -99) return false;
    into.w = imgwidth;
    into.h = imgheight;
    return true;
}

void put(int x, int y, Planes& from) {
    if (from.w <= 0 || from.h <= 0) return;
    nplane = 4;
    imgwidth = int16_t(from.w);
    imgheight = int16_t(from.h);
    putimagecpy(x, y, from.w, from.h, from.planes());
}

void bell() { host_printf("%c", kBell); }

struct Quiz {
    std::vector<QuizPlace> places;
    int questions = 0;
    int asked[kQuizQuestions] = {-1, -1, -1, -1, -1};
    int correct = 0;
    int offset = 0;
    int lux = kDlgStartX, luy = kDlgStartY;
    std::string title;
};

// ---- drawing ----------------------------------------------------------------------------

void draw_title(const Quiz& q) {
    DrawWBlock(q.lux + 2, q.luy + 43, q.lux + 115, q.luy + 66, dspbuf, 4);
    SetFont(kTitleFont, 0);
    SetActiveRect(q.lux + 1, q.luy + 45, kCardWidth - 1, kCardHeight - 1);
    int x = q.lux + 1, y = q.luy + 45;
    DrawText(x, y, q.title.c_str(), dspbuf, 4);
    tint_black(q.lux + 2, q.luy + 43, q.lux + 115, q.luy + 69, kTitleColour);
}

// A name cut to what the list's width shows (the world's names all fit).
std::string fitted(const std::string& name) {
    std::string s = name;
    while (!s.empty() && GetStringWidth(s.c_str()) > kListNameWidth) s.pop_back();
    return s;
}

void putDlist(const Quiz& q) {
    const int x0 = q.lux, y0 = q.luy;
    const int entries = int(q.places.size());
    DrawWBlock(x0 + 6, y0 + 122, x0 + kListRight, y0 + 201, dspbuf, 4);
    SetFont(kQuizListFont, 0);
    for (int row = 0; row < kListRows && q.offset + row < entries; ++row) {
        SetActiveRect(x0 + kListTextX, y0 + 125 + 16 * row, kCardWidth - 1, kCardHeight - 1);
        int x = x0 + kListTextX, y = y0 + 125 + 16 * row;
        DrawText(x, y, fitted(q.places[size_t(q.offset + row)].name).c_str(), dspbuf, 4);
    }
    put(x0 + 101, y0 + 122, bar_picture);
    if (entries > kListRows)
        put(x0 + 101, y0 + 137 + q.offset * 34 / (entries - kListRows), thumb_picture);
    else
        DrawWBlock(x0 + 101, y0 + 137, x0 + 114, y0 + 186, dspbuf, 4);
}

void show_list(const Quiz& q) { xmemblt1(q.lux + 6, q.luy + 122, q.lux + 115, q.luy + 202); }

void draw_dialog(Quiz& q) {
    put(q.lux, q.luy, dialog_picture);
    putDlist(q);
    draw_title(q);
}

// The dialog as it is on the screen, to be drawn again wherever it is dragged.
void keep_dialog(const Quiz& q) {
    bltget_blk(q.lux, q.luy, kDlgWidth, kDlgHeight, dialog_kept.planes());
    dialog_kept.w = kDlgWidth;
    dialog_kept.h = kDlgHeight;
}

// ---- animations --------------------------------------------------------------------------

// The saved card back over an icon's box, in whole bytes that cover it.
void restore_box(int lux, int luy) {
    const int left = lux & ~7;
    canvas2mem_blk(left, luy, left + 40, luy + 32);
}

void flash_step(int lux, int luy, int icon, int ticks) {
    restore_box(lux, luy);
    drawCicon(icon, lux + 16, luy + 16, kIconMode);   // a colour icon, placed by its middle
    xmemblt1(lux, luy, lux + 32, luy + 32);
    mydelay2(ticks);
}

void flashIcon(int x, int y) {
    const int lux = std::clamp(x - 16, 0, kCardWidth - 32);
    const int luy = std::clamp(y - 16, 0, kCardHeight - 32);
    for (int i = 0; i < 3 && !game_stopping(); ++i) {
        play_voice(0, "CLICK");
        flash_step(lux, luy, kFlashIcon1, 4);
        flash_step(lux, luy, kFlashIcon2, 2);
    }
    restore_box(lux, luy);
    drawCicon(kPlaceIcon, lux + 16, luy + 16, kIconMode);
    xmemblt1(lux, luy, lux + 32, luy + 32);
    store_mem();   // the marker stays until the card is painted again
}

void dChanger(int32_t id, int x, int y, int ticks) {
    DrawWBlock(x + 31, y + 72, x + 91, y + 119, dspbuf, 4);
    if (load(id, step_picture)) put(x + 36, y + 74, step_picture);
    xmemblt1(x + 31, y + 72, x + 91, y + 119);
    mydelay2(ticks);
}

void jig(int flag, const Quiz& q) {
    if (flag) {
        for (int32_t id : {7100, 7101, 7102, 7103, 7102, 7101}) dChanger(id, q.lux, q.luy, 1);
        dChanger(7100, q.lux, q.luy, 3);
    } else {
        for (int32_t id : {7000, 7001, 7002, 7003, 7002, 7001, 7000, 7004})
            dChanger(id, q.lux, q.luy, 2);
    }
}

void show_result(const Quiz& q) {
    DrawWBlock(q.lux + 2, q.luy + 20, q.lux + 115, q.luy + 69, dspbuf, 4);
    SetFont(kTitleFont, 0);
    SetActiveRect(q.lux + 6, q.luy + 22, kCardWidth - 1, kCardHeight - 1);
    int x = q.lux + 6, y = q.luy + 22;
    DrawText(x, y, quiz_result_line(q.correct, q.questions).c_str(), dspbuf, 4);
    x = q.lux + 6;
    y = q.luy + 45;
    DrawText(x, y, quiz_percent_line(q.correct, q.questions).c_str(), dspbuf, 4);
    tint_black(q.lux + 4, q.luy + 20, q.lux + 115, q.luy + 69, kTitleColour);
    memblt1(0, kCardHeight);
    if (q.correct == 0) {
        for (int i = 0; i < 3; ++i) {
            dChanger(7004, q.lux, q.luy, 3);
            dChanger(7005, q.lux, q.luy, 4);
        }
        mydelay(7);
        dChanger(7006, q.lux, q.luy, 1);
    } else if (q.correct == q.questions) {
        for (int32_t id : {7105, 7106, 7107}) dChanger(id, q.lux, q.luy, 2);
        dChanger(7108, q.lux, q.luy, 5);
        dChanger(7104, q.lux, q.luy, 1);
    }
}

// ---- the player's clicks -----------------------------------------------------------------

struct Click {
    int code;   // kEvMouseDown or kEvMouseUp
    int x, y;   // card coordinates
};

// The next mouse press or release; false when the program is stopping.
bool next_click(Click& c) {
    while (!game_stopping()) {
        if (!poll_queue(true)) continue;
        const int slot = q_head;
        const int code = queue[slot];
        de_queue();
        if (code == kEvStop) return false;
        if (code != kEvMouseDown && code != kEvMouseUp) continue;
        c = {code, int(qdata[slot][1]) - mouse_origin_x, int(qdata[slot][2]) - mouse_origin_y};
        return true;
    }
    return false;
}

// A release already waiting, taken off the queue; other events waiting are dropped.
bool released(Click* up = nullptr) {
    while (!queue_empty()) {
        const int slot = q_head;
        const int code = queue[slot];
        de_queue();
        if (code == kEvMouseUp) {
            if (up) *up = {code, int(qdata[slot][1]) - mouse_origin_x,
                           int(qdata[slot][2]) - mouse_origin_y};
            return true;
        }
        if (code == kEvStop) return true;
    }
    return false;
}

void dragDlgn(int x, int y, Quiz& q) {
    const int dx = x - q.lux, dy = y - q.luy;
    while (!game_stopping()) {
        poll_queue(true);
        if (released()) return;
        int px, py;
        pointer_on_card(&px, &py);
        const int nx = std::clamp(px - dx, 0, kDlgMaxX), ny = std::clamp(py - dy, 0, kDlgMaxY);
        if (nx == q.lux && ny == q.luy) continue;
        canvas2mem_blk(q.lux, q.luy, q.lux + kDragWidth, q.luy + kDragHeight);
        put(nx, ny, dialog_kept);
        xmemblt1(std::min(q.lux, nx), std::min(q.luy, ny),
                 std::max(q.lux, nx) + kDragWidth, std::max(q.luy, ny) + kDragHeight);
        q.lux = nx;
        q.luy = ny;
    }
}

// The list row under the pointer, or 9 left or right of the list.
int getNewChoice(int lux, int luy, int rlx) {
    int px, py;
    pointer_on_card(&px, &py);
    if (px < lux || px > rlx) return kHitNothing;
    return py < luy ? -1 : (py - luy) / 16;
}

// Follows the pointer over the list with the row under it inverted, until the release.
Click track_list(Quiz& q) {
    int shown = -2;
    Click up{kEvMouseUp, -1, -1};
    while (!game_stopping()) {
        poll_queue(true);
        if (released(&up)) break;
        const int row = getNewChoice(q.lux + 6, q.luy + 122, q.lux + 99);
        if (row == shown) continue;
        shown = row;
        putDlist(q);
        if (row >= 0 && row < kListRows)
            ReverseVideo(q.lux + 6, q.luy + 122 + 16 * row, q.lux + 99, q.luy + 137 + 16 * row);
        show_list(q);
    }
    return up;
}

// Scrolls a name a step while the bar stays pressed.
void hold_bar(Quiz& q, int choice) {
    const int entries = int(q.places.size());
    while (!game_stopping()) {
        if (scrllfn(choice, entries, &q.offset)) {
            putDlist(q);
            show_list(q);
        }
        mydelay2(1);
        poll_queue(true);
        if (released()) break;
    }
    keep_dialog(q);
}

enum class Answer { None, Right, Wrong, Quit, Stop };

Answer judge(Quiz& q, int row, int asked) {
    const int answer = q.offset + row;
    if (row < 0 || row >= kListRows || answer >= int(q.places.size())) return Answer::None;
    if (answer == asked) {
        play_voice(0, "Full Orchestra");
        jig(1, q);
        ++q.correct;
        return Answer::Right;
    }
    play_voice(0, "cough");
    jig(0, q);
    return Answer::Wrong;
}

// One click of a question; what became of the question.
Answer take_click(Quiz& q, Click c, int asked) {
    int choice = 0;
    const int part = getHitItem(c.x - q.lux, c.y - q.luy, &choice);
    const bool down = c.code == kEvMouseDown;
    switch (part) {
    case kHitTitle:
        if (down) dragDlgn(c.x, c.y, q);
        return Answer::None;
    case kHitList:
        if (down) {
            const Click up = track_list(q);
            if (up.x < 0) return Answer::None;
            return take_click(q, up, asked);
        }
        return judge(q, choice, asked);
    case kHitUp:
    case kHitPageUp:
    case kHitPageDown:
    case kHitDown:
        if (down) hold_bar(q, choice);
        return Answer::None;
    case kHitQuit: return down ? Answer::None : Answer::Quit;
    case kHitOutside: bell(); return Answer::None;
    default: return Answer::None;
    }
}

Answer ask(Quiz& q) {
    const int e = getQtn(int(q.places.size()), q.asked);
    if (e < 0) return Answer::Quit;
    flashIcon(q.places[size_t(e)].x, q.places[size_t(e)].y);
    q.lux = kDlgStartX;
    q.luy = kDlgStartY;
    q.offset = 0;
    draw_dialog(q);
    memblt1(0, kCardHeight);
    keep_dialog(q);
    flush_queue();
    Click c;
    while (next_click(c)) {
        const Answer a = take_click(q, c, e);
        if (a != Answer::None) return a;
    }
    return Answer::Stop;
}

// ---- the run -----------------------------------------------------------------------------

// Hides the card fields of the key's names that show, and lists them to be shown again.
std::vector<int> hide_labels(const char* key) {
    std::vector<int> hidden;
    std::vector<bool> before(kMaxFields);
    for (int i = 0; i < kMaxFields; ++i)
        before[size_t(i)] = Cfield[i].available == 1 && is_field_visible(&Cfield[i]);
    hideCdFlds(key, 0);
    for (int i = 0; i < kMaxFields; ++i)
        if (before[size_t(i)] && !is_field_visible(&Cfield[i])) hidden.push_back(i);
    return hidden;
}

void repaint() {
    showcard(1);
    store_mem();
    memblt1(0, kCardHeight);
}

void run_quiz(Quiz& q, const char* label_key) {
    const std::vector<int> hidden = hide_labels(label_key);
    repaint();
    host_mouse_show();
    bool held = false;
    for (int n = 0; n < q.questions && !game_stopping(); ++n) {
        const Answer a = ask(q);
        if (a == Answer::Quit || a == Answer::Stop) break;
        if (n + 1 == q.questions) {
            show_result(q);
            setendtime(kHoldSeconds);
            held = true;
        } else {
            repaint();
        }
    }
    for (int i : hidden) set_field_visible(kCardFields, i, 1);
    showcard(1);
    ShowMapAnswersAgain();   // a quiz taken during a map question leaves its answers to click
    store_mem();
    flush_queue();
    // The result stays three seconds; then the timer is the game's again, so that the board
    // takes tiles after a quiz played during a tour.
    if (held) {
        while (!game_stopping() && checkDtime() < endtime) {
            if (poll_queue(true)) de_queue();   // waiting for the time alone: input is dropped
            host_delay_ms(kStepMs);
        }
        endtime = 0;
        flush_queue();
    }
    memblt1(0, kCardHeight);
}

}  // namespace

void mydelay2(int ticks) {
    const uint32_t end = checkDtime() + uint32_t(ticks > 0 ? ticks : 0);
    while (!game_stopping() && queued_events() < kClickEvents && checkDtime() < end)
        host_delay_ms(kStepMs);
}

int dlgimg_alloc() {
    for (Planes* p : {&dialog_picture, &dialog_kept, &thumb_picture, &bar_picture, &step_picture})
        for (uint8_t*& plane : p->p)
            if (!plane && !(plane = new (std::nothrow) uint8_t[kPlaneAlloc]())) return 0;
    return 1;
}

void map_master() {
    const char* data = "QUIZ DATA";
    const char* label_key = "LABEL";
    std::string title;
    lex1();
    if (tokenval == K_END) {
        backtrack();   // the handler's END is the interpreter's to read
        if (clicklocx > (targetlux + targetrlx) / 2) {
            data = "QUIZDATA2";
            title = " ..Capital.. ";
            label_key = "TAG";
        } else {
            title = "...Nation...";
        }
    } else {
        title = quiz_title(tokenval == T_QUOTED ? literal : ident);
    }
    if (working_bkgd_id() == kNoBkgdQuiz) return;
    Quiz q;
    q.title = title;
    if (getList(data, q.places) == -99) {
        host_mouse_show();
        return;
    }
    q.questions = std::min<int>(int(q.places.size()), kQuizQuestions);
    if (q.questions == 0) {
        std::fprintf(stderr, "mmaster: the bg fld %s holds no places\n", data);
        host_mouse_show();
        return;
    }
    if (!dialog_picture.p[3]) return;
    waiting();   // once the quiz is sure to run: the card painted again takes the sign away
    load(kThumbPicture, thumb_picture);
    load(kBarPicture, bar_picture);
    load(kDialogPicture, dialog_picture);
    run_quiz(q, label_key);
}
