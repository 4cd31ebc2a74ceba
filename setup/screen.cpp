// screen.cpp: the screen helpers over the text screen buffer. Every write is clipped to the
// 80 x 25 screen, so a row or column off the screen is dropped instead of running into the next
// row or past the end of the buffer.
#include "setup/screen.h"

#include <cstring>
#include <memory>
#include <new>

unsigned char textmem[kTextBytes];
int bufidx = -1;
int cursor_row = 0, cursor_col = 0;

// Box characters by style: single, double, double horizontal, double vertical.
const unsigned char ulc[4] = {0xDA, 0xC9, 0xD5, 0xD6};
const unsigned char urc[4] = {0xBF, 0xBB, 0xB8, 0xB7};
const unsigned char llc[4] = {0xC0, 0xC8, 0xD4, 0xD3};
const unsigned char lrc[4] = {0xD9, 0xBC, 0xBE, 0xBD};
const unsigned char hl[4] = {0xC4, 0xCD, 0xCD, 0xC4};
const unsigned char vl[4] = {0xB3, 0xBA, 0xB3, 0xBA};

namespace {

std::unique_ptr<unsigned char[]> bufptar[kSavedScreens];

bool on_screen(int row, int col) {
    return row >= 0 && row < kTextRows && col >= 0 && col < kTextCols;
}

unsigned char* cell(int row, int col) { return &textmem[row * kTextCols * 2 + col * 2]; }

void putchar_at(int row, int col, unsigned char ch) {
    if (on_screen(row, col)) cell(row, col)[0] = ch;
}

}  // namespace

int scrpush() {
    if (bufidx + 1 >= kSavedScreens) return kScrStackFull;
    std::unique_ptr<unsigned char[]> copy(new (std::nothrow) unsigned char[kTextBytes]);
    if (!copy) return kScrNoMemory;
    std::memcpy(copy.get(), textmem, kTextBytes);
    bufptar[++bufidx] = std::move(copy);
    return kScrOk;
}

int scrpop(int remove) {
    if (bufidx < 0) return kScrStackEmpty;
    std::memcpy(textmem, bufptar[bufidx].get(), kTextBytes);
    if (remove) bufptar[bufidx--].reset();
    return kScrOk;
}

void scrclear(int sr, int sc, int pr, int pc) {
    for (int r = sr; r <= pr; r++)
        for (int c = sc; c <= pc; c++)
            if (on_screen(r, c)) {
                cell(r, c)[0] = ' ';
                cell(r, c)[1] = kAttrNormal;
            }
}

void scrputs(const char* str, int attr, int row, int col) {
    for (int c = col; *str; str++, c++)
        if (on_screen(row, c)) {
            cell(row, c)[0] = static_cast<unsigned char>(*str);
            cell(row, c)[1] = static_cast<unsigned char>(attr);
        }
}

void scrputbox(int sulr, int sulc, int slrr, int slrc, int style) {
    if (style < 0 || style > 3) return;
    putchar_at(sulr, sulc, ulc[style]);
    putchar_at(sulr, slrc, urc[style]);
    putchar_at(slrr, sulc, llc[style]);
    putchar_at(slrr, slrc, lrc[style]);
    for (int c = sulc + 1; c < slrc; c++) {
        putchar_at(sulr, c, hl[style]);
        putchar_at(slrr, c, hl[style]);
    }
    for (int r = sulr + 1; r < slrr; r++) {
        putchar_at(r, sulc, vl[style]);
        putchar_at(r, slrc, vl[style]);
    }
}

void scrputattr(int attr, int sr, int sc, int pr, int pc) {
    for (int r = sr; r <= pr; r++)
        for (int c = sc; c <= pc; c++)
            if (on_screen(r, c)) cell(r, c)[1] = static_cast<unsigned char>(attr);
}

void scrsetcur(int row, int col, int page) {
    if (!on_screen(row, col)) return;
    cursor_row = row;
    cursor_col = col;
}

unsigned char scrchar(int row, int col) { return cell(row, col)[0]; }
unsigned char scrattr(int row, int col) { return cell(row, col)[1]; }

void scrreset() {
    scrclear(0, 0, kTextRows - 1, kTextCols - 1);
    while (bufidx >= 0) bufptar[bufidx--].reset();
    cursor_row = cursor_col = 0;
}
