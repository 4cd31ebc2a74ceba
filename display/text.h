// text.h: laying text out in the active rectangle and drawing it glyph by glyph in the current
// font: word measuring, wrapping at spaces, carriage returns, embedded blocks, scrolling and
// line counting, and the message frames of the dialogs.
#pragma once

#include <cstdint>

constexpr uint8_t kCR = 13;
constexpr uint8_t kEmbedded = 0x80;    // opens a block: the next byte is its length from here
constexpr uint8_t kEntryMark = 0xA5;   // marks a searchable entry
constexpr int kTextWordBytes = 20;     // DrawText's word buffer
constexpr int kFieldWordBytes = 40;    // the field routines' word buffer
constexpr int kMatchChars = 25;
constexpr int kMatchWindow = 30;

struct ActiveRect1 {
    uint16_t lux, luy, rlx, rly;   // rly: the lowest y at which a line may start
};

extern int16_t Lnheight;
extern ActiveRect1 Arect;
extern uint16_t Nline;
extern uint16_t page;

void SetLineHeight(int lnheight);
void SetActiveRect(int lux, int luy, int rlx, int rly);

void alignchar(unsigned charloc, int charwid, int charheight, const uint8_t* charimg, int rowwords);
int GetStringWidth(const char* str);
int GetWordWidth(const char* str);
void DrawWord(int locx, int locy, const char* str, uint8_t** dspbuf, int layer);
// Words drawn into the card planes are kept with the ink of their glyphs and drawn from there
// again, as drawing them glyph by glyph draws them; off (for tests), every word is drawn glyph
// by glyph. Either way the kept words are forgotten.
void keep_drawn_words(bool on);
void DrawText(int& locx, int& locy, const char* str, uint8_t** dspbuf, int layer);

void DrawfldText(uint8_t* flddataptr, int& locx, int& locy, int idx, int length, int style,
                 int vscroll, uint8_t** dspbuf, int layer);
int FindStart(const uint8_t* flddataptr, int idx, int length, int vscroll);
int FindLineNumber(const uint8_t* flddataptr, int idx, int length, const char* inStr);
void FindPage(const uint8_t* flddataptr, int idx, int len);
int GetTextWidth(const uint8_t* flddataptr, int idx, int length);

void DrawFrame(int fontid, int lux, int luy, int rlx, int rly);
void DrawFrameTxt(const char* msg, int locx, int locy);

int isXinYnocase(const char* str, const char* text);
int mylower(int c);

// The advance width of character c in the current font.
int char_advance(uint8_t c);
