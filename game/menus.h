// menus.h: the pop-up menus of the cards (INDEX, RESOURCES, QUOTES, SOUNDS, OPTIONS, LABELS),
// the resource window that shows a card's texts, and the card buffer saved to "screen.tmp".
#pragma once

#include <string>
#include <vector>

constexpr int kMenuBottom = 323;     // menus hang down to here
constexpr int kMenuRowHeight = 16;
constexpr int kMenuMinWidth = 66;
constexpr int kMenuCharWidth = 7;
constexpr int kMenuFont = 2828;
constexpr int kMenuScrollTicks = 3;  // resting this long on the first or last row scrolls
constexpr uint32_t kWorldMapCard = 82571;
constexpr uint32_t kAboutCard = 80705;
extern const char* const kScreenFile;   // "screen.tmp"
extern const char* const kBkgdSaveFile; // "grp002"

// Pops up the menu `name` over the clicked button and carries out the choice.
void menu(const char* name);
void drawMenu(const std::vector<std::string>& rsc, int scrollOffset, int lux, int luy, int rlx,
              int rly, int count);
void drawArrow(int lux, int luy, int rlx, int rly, int up);
// The row under the pointer, or -1 when the pointer is above the box, left or right of it, or
// below the menus' bottom.
int getMenuChoice(int lux, int luy, int rlx, int x, int y);
void doMnIndex(const char* item);
void doMnOptions(int choice);
void doMnLabels(int choice);
// The resource window of the current card (isQuote 0) or the quotations, opened at the topic
// `item`; reads the word after the command (MAP goes to the card named item instead).
void doMnResources(int choice, const char* item, int isQuote);
// DOWINDOW "topic": the current card's resource window at that topic.
void doWindow();

// The card buffer to "screen.tmp" and back (kept in memory when the file cannot be used).
void screen2disk();
void disk2screen();
// The pointer's place on the card.
void pointer_on_card(int* x, int* y);
