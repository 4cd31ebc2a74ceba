// helpers.h: what every game file shares: the game's clock and waits, tinting, the info line
// that types itself, the name dialog, showing a card field, reading a command's operands.
#pragma once

#include <cstdint>
#include <string>

constexpr int kClickEvents = 3;   // codes queued after a flush once a click has come

// The info line: background field 5 of the game background.
constexpr int kInfoField = 5;
constexpr int kInfoFont = 2578;
constexpr int kInfoLineHeight = 24;
constexpr int kInfoColour = 1;

// A rectangle of the card: left, top, right and bottom.
struct CardBox {
    int lux, luy, rlx, rly;
};

// Tinting: the black (bcolor) or white (fcolor) pixels of a card rectangle take a colour.
void tint_black(int lux, int luy, int rlx, int rly, int colour);
void tint_white(int lux, int luy, int rlx, int rly, int colour);

// The BIOS tick count since midnight, counted on past midnight, so that an end computed before
// midnight is still reached after it.
uint32_t checkDtime();
void setendtime(int f);
// True when the program has been asked to stop (Ctrl-Break, the window closed): every game
// wait ends then.
bool game_stopping();
// Event codes waiting in the queue.
int queued_events();
void mydelay(int dTicks);
void waitTillMup();

int drawInfo(const char* msg, int lux, int luy, int rlx, int rly, int font, int size,
             int lineheight, int colour, int typing);
void do_ask(const char* msg, char* buf, int maxlen);
int showCdFld(const char* fldName, int flag);

// Operands of a game command: the next token's text (a quoted text, a number or a word).
std::string read_operand();
// The next token when it is a number, else 0.
int read_number();
