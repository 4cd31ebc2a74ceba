// reswindow.cpp: the resource window: a card's resource text (or the quotations) read from
// "ROAMWAYS.TX3" and shown in a scrolling window at a topic; closed, it leaves the card as it
// was. Also the card buffer's save file "screen.tmp".
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <strings.h>
#include <string>
#include <vector>

#include "display/effects.h"
#include "display/font.h"
#include "display/pcx.h"
#include "display/primitives.h"
#include "display/text.h"
#include "display/video.h"
#include "events/queue.h"
#include "game/goback.h"
#include "game/helpers.h"
#include "game/menus.h"
#include "game/txtrsc.h"
#include "host/host.h"
#include "script/lexer.h"
#include "stack/card.h"

const char* const kScreenFile = "screen.tmp";
const char* const kBkgdSaveFile = "grp002";

namespace {

constexpr int32_t kWindowPicture = 9100;
constexpr int kWindowX = 6, kWindowY = 25;
constexpr int kTitleFont = 394;
constexpr int kTitleX = 23, kTitleY = 59;
constexpr int kTextLux = 23, kTextLuy = 95, kTextRlx = 211, kTextRly = 307;
constexpr int kFirstLineY = 70;
// The area painted white before the text is drawn again: the whole text area under the title.
constexpr int kClearLux = 23, kClearLuy = 70, kClearRlx = 210, kClearRly = 306;
constexpr int kTextMax = 21886;
constexpr uint8_t kTextEnd = 255;
constexpr int kPageLines = 16;
constexpr int kRepeatTicks = 2;    // a held scroll bar scrolls a step this often
constexpr int kStepMs = 10;
constexpr char kBell = 7;

std::vector<uint8_t> memory_bkgd;   // the background buffer when "grp002" cannot be used

// The window's picture, decoded apart from the picture planes that hold the saved card.
uint8_t* window_planes[4] = {};

bool window_picture(int& w, int& h) {
    if (!window_planes[0])
        for (auto& p : window_planes)
            p = static_cast<uint8_t*>(host_farmalloc(kPlaneAlloc));
    if (!window_planes[3]) return false;
    if (pcxtodisplay2(kWindowPicture, window_planes) == -99) return false;
    w = imgwidth;
    h = imgheight;
    return true;
}

// Places relative to the window's corner.
enum class WindowPart { Outside, Close, Bar, Other };

WindowPart window_part(int x, int y) {
    if (x <= 0 || y <= 0 || x > 231 || y > 293) return WindowPart::Outside;
    if (x > 7 && x <= 20 && y > 2 && y < 16) return WindowPart::Close;
    if (x >= 206 && x < 220 && y >= 58 && y <= 281) return WindowPart::Bar;
    return WindowPart::Other;
}

// Lines a press on the bar scrolls at each step: up negative.
int bar_step(int y) {
    if (y <= 70) return -1;
    if (y < 169) return -2;
    if (y < 268) return 2;
    return 1;
}

struct ShownText {
    uint8_t* text;
    int length;
    int line;    // the first line shown
    int lines;   // display lines of the whole text
};

void draw_text(ShownText& t) {
    SetActiveRect(kTextLux, kTextLuy, kTextRlx, kTextRly);
    int x = kTextLux, y = kFirstLineY;
    DrawfldText(t.text, x, y, 0, t.length, 0, t.line, dspbuf, 4);
}

// Scrolls by `lines`, never above the first line nor so far that fewer than 16 remain shown.
bool scroll_text(ShownText& t, int lines) {
    const int last = std::max(t.lines - kPageLines, t.line);
    const int next = lines > 0 ? std::min(t.line + lines, last) : std::max(t.line + lines, 0);
    if (next == t.line) return false;
    t.line = next;
    DrawWBlock(kClearLux, kClearLuy, kClearRlx, kClearRly, dspbuf, 4);
    draw_text(t);
    xmemblt1(kClearLux, kClearLuy, kClearRlx, kClearRly);
    return true;
}

// Scrolls while the button stays down; ends at the mouse-up.
void hold_scroll(ShownText& t, int lines) {
    scroll_text(t, lines);
    uint32_t due = checkDtime() + kRepeatTicks;
    while (!game_stopping()) {
        if (poll_queue(true)) {
            const int code = queue[q_head];
            de_queue();
            if (code == kEvMouseUp || code == kEvStop) return;
            continue;
        }
        while (checkDtime() >= due) {
            due += kRepeatTicks;
            if (!scroll_text(t, lines)) due = checkDtime() + kRepeatTicks;
        }
        host_delay_ms(kStepMs);
    }
}

void run_window(ShownText& t) {
    flush_queue();
    while (!game_stopping()) {
        if (!poll_queue(true)) continue;
        const int slot = q_head;
        const int code = queue[slot];
        de_queue();
        if (code == kEvStop) return;
        if (code != kEvMouseDown && code != kEvMouseUp) continue;
        const int x = int(qdata[slot][1]) - mouse_origin_x - kWindowX;
        const int y = int(qdata[slot][2]) - mouse_origin_y - kWindowY;
        switch (window_part(x, y)) {
        case WindowPart::Outside: host_printf("%c", kBell); break;
        case WindowPart::Close:
            if (code == kEvMouseUp) return;
            break;
        case WindowPart::Bar:
            if (code == kEvMouseDown) hold_scroll(t, bar_step(y));
            break;
        case WindowPart::Other: break;
        }
    }
}

void save_bkgd_buffer() {
    memory_bkgd.clear();
    dump_grp(2, kBkgdSaveFile);
    if (!host_file_exists(kBkgdSaveFile) && bkgdbuf[0])
        memory_bkgd.assign(bkgdbuf[0], bkgdbuf[0] + kGrpBytes);
}

void restore_bkgd_buffer() {
    if (!memory_bkgd.empty() && bkgdbuf[0]) std::memcpy(bkgdbuf[0], memory_bkgd.data(), kGrpBytes);
    else restore_grp(2);
    memory_bkgd.clear();
    host_remove(kBkgdSaveFile);
}

// The work file into the background buffer: up to the end mark, at most kTextMax bytes.
int read_text(FILE* f, uint8_t* into) {
    int n = 0;
    for (int c; (c = std::fgetc(f)) != EOF && c != kTextEnd;) {
        if (n == kTextMax) {
            host_printf("doMnResources(): the text is longer than %d bytes; the rest is left out\n",
                        kTextMax);
            break;
        }
        into[n++] = uint8_t(c);
    }
    into[n] = 0;
    return n;
}

void open_window(const char* item, FILE* work) {
    save_bkgd_buffer();
    ShownText t{bkgdbuf[0], read_text(work, bkgdbuf[0]), 0, 0};
    std::fclose(work);
    host_remove(kTextWorkFile);
    screen2disk();
    int w = 0, h = 0;
    if (window_picture(w, h)) putimagecpy(kWindowX, kWindowY, w, h, window_planes);
    char title[kMenuItemChars + 1];
    std::snprintf(title, sizeof title, "%s", item);
    for (char* p = title; *p; ++p) *p = char(std::toupper(uint8_t(*p)));
    SetFont(kTitleFont, 0);
    SetActiveRect(kTitleX, kTitleY, kCardWidth - 1, kCardHeight - 1);
    int x = kTitleX, y = kTitleY;
    DrawText(x, y, title, dspbuf, 4);
    SetLineHeight(current_font().frectheight);
    SetActiveRect(kTextLux, kTextLuy, kTextRlx, kTextRly);
    t.line = FindLineNumber(t.text, 0, t.length, item);
    t.lines = Nline;
    draw_text(t);
    memblt1(0, kCardHeight);
    run_window(t);
    disk2screen();
    host_remove(kScreenFile);
    memblt1(0, kCardHeight);
    restore_bkgd_buffer();
    flush_queue();
}

}  // namespace

void doMnResources(int choice, const char* item, int isQuote) {
    lex1();
    const bool at_end = tokenval == K_END;
    const bool map = tokenval == T_IDENT && strcasecmp(ident, "MAP") == 0;
    if (!map) backtrack();   // END, and any word that is not ours, is the script's again
    if (choice < 0) return;
    if (map) {
        const uint32_t id = namecardsrh(item);
        if (id != 0) go_card(id);
        return;
    }
    if (!at_end) return;
    char key[16];
    if (isQuote) std::snprintf(key, sizeof key, "QUOTES");
    else std::snprintf(key, sizeof key, "%lu", static_cast<unsigned long>(wrkcard.cardid));
    if (getTxtRsc(kResourceTextFile, key, kTextWorkFile) == 0) {
        host_remove(kTextWorkFile);
        return;
    }
    FILE* work = host_fopen(kTextWorkFile, "rb");
    if (!work) {
        host_printf("doMnResources(): Error opening file 'TextRsc1.tmp'\n");
        host_remove(kTextWorkFile);
        return;
    }
    if (!bkgdbuf[0]) {
        std::fclose(work);
        host_remove(kTextWorkFile);
        return;
    }
    open_window(item, work);
}

void doWindow() {
    const std::string topic = read_operand();
    doMnResources(1, topic.c_str(), 0);
}

void screen2disk() {
    FILE* f = host_fopen(kScreenFile, "wb");
    bool ok = f != nullptr;
    for (int k = 0; ok && k < 4; ++k)
        ok = std::fwrite(dspbuf[k], 1, kPlaneBytes, f) == size_t(kPlaneBytes);
    if (f && std::fclose(f) != 0) ok = false;
    if (ok) return;
    host_remove(kScreenFile);
    store_mem();
    host_printf("Screen2Disk: Minor error opening disk storage file.\n");
}

void disk2screen() {
    FILE* f = host_fopen(kScreenFile, "rb");
    bool ok = f != nullptr;
    for (int k = 0; ok && k < 4; ++k)
        ok = std::fread(dspbuf[k], 1, kPlaneBytes, f) == size_t(kPlaneBytes);
    if (f) std::fclose(f);
    if (ok) return;
    canvas2mem();
    host_printf("Disk2Screen: Minor error opening disk storage file.\n");
}
