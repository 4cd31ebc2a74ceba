// menu.cpp: popping up a menu over the clicked button, following the pointer with a highlighted
// row (scrolling a long menu while the pointer rests on its first or last row), and carrying out
// the chosen row.
#include "game/menus.h"

#include <algorithm>
#include <cstring>

#include "display/effects.h"
#include "display/font.h"
#include "display/primitives.h"
#include "display/text.h"
#include "display/video.h"
#include "events/queue.h"
#include "game/goback.h"
#include "game/helpers.h"
#include "game/txtrsc.h"
#include "host/host.h"
#include "sound/sound.h"
#include "stack/button.h"
#include "stack/card.h"
#include "stack/field.h"
#include "stack/hittest.h"
#include "stack/paint.h"

namespace {

constexpr int kArrowLines = 9;
constexpr int kArrowTip = 5;
constexpr int kTextInset = 3;
constexpr int kShadow = 2;
constexpr int kBkgdButton = 6;
constexpr int kStepMs = 10;

// The box: under the clicked button's left edge, wide enough for the longest item, its rows
// hanging up from the menus' bottom.
CardBox place_menu(int longest, int count) {
    const bool bkgd = targettype == kBkgdButton;
    const but1* table = bkgd ? Bbutton : Cbutton;
    int lux = (targetnum >= 0 && targetnum < kMaxButtons) ? table[targetnum].rectlux : 0;
    lux = std::clamp(lux, 0, kCardWidth - 1 - kMenuMinWidth - kShadow);
    int rlx = std::min(lux + kMenuCharWidth * (longest + 1), kCardWidth - 1 - kShadow);
    rlx = std::max(rlx, lux + kMenuMinWidth);
    const int rows = std::min(count, kMenuRows);
    const int luy = std::max(kMenuBottom - kMenuRowHeight * rows, 0);
    return {lux, luy, rlx, kMenuBottom};
}

void show_menu(const CardBox& b) { xmemblt1(b.lux, b.luy, b.rlx + kShadow + 1, b.rly + kShadow + 1); }

void highlight(const CardBox& b, const std::vector<std::string>& rsc, int row) {
    if (row < 0 || row >= int(rsc.size()) || is_separator(rsc[size_t(row)])) return;
    const int top = b.luy + kMenuRowHeight * row;
    ReverseVideo(b.lux + 1, top + 1, b.rlx - 1, top + kMenuRowHeight);
}

// Reads the 20 items shown from `offset` again.
void reread(std::vector<std::string>& rsc, int offset) {
    getStrings(kTextWorkFile, rsc, offset, kMenuRows, 1);
}

// Follows the pointer until a mouse-up; the row under it then, or -1.
int track_menu(const CardBox& b, std::vector<std::string>& rsc, int count, int& offset) {
    int shown = -2;
    uint32_t rest_since = checkDtime();
    flush_queue();
    while (!game_stopping()) {
        if (poll_queue(true)) {
            const int slot = q_head;
            const int code = queue[slot];
            de_queue();
            if (code == kEvMouseUp)
                return getMenuChoice(b.lux, b.luy, b.rlx, int(qdata[slot][1]) - mouse_origin_x,
                                     int(qdata[slot][2]) - mouse_origin_y);
            if (code == kEvStop) return -1;
            continue;
        }
        int x, y;
        pointer_on_card(&x, &y);
        const int row = getMenuChoice(b.lux, b.luy, b.rlx, x, y);
        bool scrolled = false;
        if (row != shown) rest_since = checkDtime();
        if (count > kMenuRows && checkDtime() - rest_since >= uint32_t(kMenuScrollTicks)) {
            if (row == 0 && offset > 0) --offset, scrolled = true;
            if (row == kMenuRows - 1 && offset + kMenuRows < count) ++offset, scrolled = true;
            if (scrolled) {
                reread(rsc, offset);
                rest_since = checkDtime();
            }
        }
        if (row == shown && !scrolled) {
            host_delay_ms(kStepMs);
            continue;
        }
        shown = row;
        drawMenu(rsc, offset, b.lux, b.luy, b.rlx, b.rly, count);
        highlight(b, rsc, row);
        show_menu(b);
    }
    return -1;
}

void play_sound(const std::string& name) {
    char voice[kMenuItemChars + 1];
    std::snprintf(voice, sizeof voice, "%s", name.c_str());
    play_voice(0, voice);
}

void carry_out(const char* name, int row, const std::string& item) {
    if (std::strcmp(name, "RESOURCES") == 0 || std::strcmp(name, "QUOTES") == 0) {
        doMnResources(row, item.c_str(), name[0] == 'Q' ? 1 : 0);
        return;
    }
    if (row < 0) return;
    if (std::strcmp(name, "INDEX") == 0) doMnIndex(item.c_str());
    else if (std::strcmp(name, "SOUNDS") == 0) play_sound(item);
    else if (std::strcmp(name, "OPTIONS") == 0) doMnOptions(row);
    else if (std::strcmp(name, "LABELS") == 0) doMnLabels(row);
}

}  // namespace

void pointer_on_card(int* x, int* y) {
    host_mouse_status(x, y);
    *x -= mouse_origin_x;
    *y -= mouse_origin_y;
}

void drawArrow(int lux, int luy, int rlx, int rly, int up) {
    const int mid = (lux + rlx) / 2;
    for (int i = 0; i < kArrowLines; ++i) {
        const int half = kArrowTip / 2 + i;
        const int y = up ? luy + i : rly - i;
        DrawBHline(mid - half, y, mid + half, dspbuf, 4);
    }
}

void drawMenu(const std::vector<std::string>& rsc, int scrollOffset, int lux, int luy, int rlx,
              int rly, int count) {
    DrawWBlock(lux, luy, rlx, rly, dspbuf, 4);
    DrawShadow(lux, luy, rlx, rly, dspbuf, 4);
    SetFont(kMenuFont, 0);
    const int rows = std::min<int>(int(rsc.size()), kMenuRows);
    for (int i = 0; i < rows; ++i) {
        const int top = luy + kMenuRowHeight * i;
        const std::string& item = rsc[size_t(i)];
        if (is_separator(item)) {
            DrawBHline(lux, top + 8, rlx, dspbuf, 4);
            continue;
        }
        // An item is one line: the active rectangle runs to the card's edge so it never wraps.
        SetActiveRect(lux + kTextInset, top, kCardWidth - 1, kCardHeight - 1);
        int x = lux + kTextInset, y = top + kTextInset;
        DrawText(x, y, item.c_str(), dspbuf, 4);
    }
    if (count > kMenuRows && scrollOffset > 0) drawArrow(lux, luy, rlx, rly, 1);
    if (count > kMenuRows && scrollOffset + kMenuRows < count) drawArrow(lux, luy, rlx, rly, 0);
}

int getMenuChoice(int lux, int luy, int rlx, int x, int y) {
    if (y < luy || x < lux || x > rlx || y > kMenuBottom) return -1;
    return std::min((y - luy) / kMenuRowHeight, kMenuRows - 1);
}

void menu(const char* name) {
    std::vector<std::string> rsc;
    int longest = 0;
    const int count = setupTxtRsc(rsc, name, &longest);
    if (count == 0) {
        // The word after RESOURCES and QUOTES is still theirs to read.
        if (std::strcmp(name, "RESOURCES") == 0 || std::strcmp(name, "QUOTES") == 0)
            doMnResources(-1, "", 0);
        return;
    }
    const CardBox box = place_menu(longest, count);
    screen2disk();
    int offset = 0;
    const int row = track_menu(box, rsc, count, offset);
    disk2screen();
    host_remove(kScreenFile);
    host_remove(kTextWorkFile);
    memblt1(0, kCardHeight);
    const bool chosen = row >= 0 && row < int(rsc.size());
    carry_out(name, chosen ? row : -1, chosen ? rsc[size_t(row)] : std::string());
    rsc.clear();
    flush_queue();
}

void doMnIndex(const char* item) {
    if (std::strcmp(item, "MAP of Roam Ways") == 0) {
        go_card(kWorldMapCard);
        return;
    }
    const uint32_t id = namecardsrh(item);
    if (id != 0) go_card(id);
}

void doMnOptions(int choice) {
    switch (choice) {
    case 0:
        soundOn = 1;
        play_voice(0, "YESWAY");
        break;
    case 1:
        play_voice(0, "uhoh");
        soundOn = 0;
        break;
    case 3: go_card(kWorldMapCard); break;
    case 4: flashbuttons(); break;
    case 5: go_card(kAboutCard); break;
    case 7: quit_player(); break;
    default: break;
    }
}

void doMnLabels(int choice) {
    if (choice != 0 && choice != 1) return;
    hideCdFlds("LABEL", choice == 0 ? 1 : 0);
    showcard(1);
    memblt1(0, kCardHeight);
    store_mem();
}
