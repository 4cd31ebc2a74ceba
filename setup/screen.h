// screen.h: the set-up program's text screen (80 x 25 cells of character and attribute, as PC
// text video memory holds them) and the screen helpers that draw into it and save and restore it.
#pragma once

constexpr int kTextRows = 25;
constexpr int kTextCols = 80;
constexpr int kTextBytes = kTextRows * kTextCols * 2;   // 4000: character, then attribute, per cell
constexpr int kSavedScreens = 10;

constexpr unsigned char kAttrNormal = 7;       // light grey on black, what a blanked cell gets
constexpr unsigned char kAttrBright = 15;      // bright white on black, the screens' text
constexpr unsigned char kAttrHighlight = 0x70; // black on light grey, the choice bar

// Results of scrpush and scrpop.
constexpr int kScrOk = 0;
constexpr int kScrStackFull = 1;
constexpr int kScrNoMemory = 2;
constexpr int kScrStackEmpty = 3;

// Box styles of scrputbox.
constexpr int kBoxSingle = 0;
constexpr int kBoxDouble = 1;
constexpr int kBoxDoubleHorizontal = 2;
constexpr int kBoxDoubleVertical = 3;

// The text screen: row r, column c is at textmem[r * 160 + c * 2] (character, code page 437)
// and textmem[r * 160 + c * 2 + 1] (attribute).
extern unsigned char textmem[kTextBytes];
extern int bufidx;             // top saved screen, -1 when none is saved
extern int cursor_row, cursor_col;
extern const unsigned char ulc[4], urc[4], llc[4], lrc[4], hl[4], vl[4];

int scrpush();
int scrpop(int remove);
void scrclear(int sr, int sc, int pr, int pc);
void scrputs(const char* str, int attr, int row, int col);
void scrputbox(int sulr, int sulc, int slrr, int slrc, int style);
void scrputattr(int attr, int sr, int sc, int pr, int pc);
void scrsetcur(int row, int col, int page);

// The cell at (row, col); both must be on the screen.
unsigned char scrchar(int row, int col);
unsigned char scrattr(int row, int col);
// Blanks the whole screen with attribute 7 and drops every saved screen (start of a run).
void scrreset();
