// questions.h: the question games a board tile asks on its own card: A memory, B how do you
// write it, C hidden word, D picture, E map, F, G and I free text; the choice of the four
// answers, the typed question, and the judges of the memory and hidden-word clicks.
#pragma once

#include <cstdint>

// The cards' parts the games fill.
constexpr int kAnswerFields = 4;          // card fields 0 to 3
constexpr int kClicksField = 5;           // memory: the clicks left
constexpr int kWordField = 9;             // hidden word: the word found so far
constexpr int kMissedField = 10;          // hidden word: the misses
constexpr int kMemoryCards = 8;
constexpr int kMemoryClicks = 10;
constexpr int kMemoryPairs = 4;
constexpr int kLetterTiles = 9;
constexpr int kWordShown = 6;             // letters the hidden word's display holds
constexpr int kMisses = 3;
constexpr int32_t kTileFaceDown = 2038;   // a letter tile not yet clicked
constexpr int32_t kTileUsed = 2039;
constexpr int kLetterFont = 396;

// Items of section 20 (B) that hold the word in each language.
constexpr int kSpanish = 3, kGerman = 4, kPortuguese = 5, kArabic = 6, kSwahili = 7,
              kJapanese = 8, kHebrew = 9, kHawaiian = 10, kFrench = 11;

// 1 when picks[i] differs from picks[0] to picks[i - 1].
int NumbersUnique(const int* picks, int i);
// The four answer lines of a question: usedLine (the tile's own) and three other lines of its
// section, the tile's line swapped to position orig (0 to 3). A section of fewer than four lines
// gives the lines it has and 0 for the others (no line: the answer stays hidden).
void pickThree(int gameType, int level, int usedLine, int* p1, int* p2, int* p3, int* p4,
               int* orig);
// Types txt2type into background field FldNo (CdFld 0) or card field FldNo (CdFld 1) a
// character at a time; a click, or a run of more than 16 blanks, shows the rest at once. The
// field's rectangle is tinted with clr. Returns 1.
int typeIt(int FldNo, int CdFld, const char* txt2type, int clr);
// The language of a B question on `level`: its item number and its name.
void GetLanguageGameChoice(int level, int* choice, const char** lang);

// Set-ups, on card cdid for the tile in play (`playdgame` calls them).
void AGame(int gameType, int level, uint32_t cdid);
void BGame(int gameType, int level, uint32_t cdid);
void CGame(int gameType, int level, uint32_t cdid);
void DGame(int gameType, int level, uint32_t cdid);
void EGame(int gameType, int level, uint32_t cdid);
void FGIGame(int gameType, int level, uint32_t cdid);
// The map question's answers drawn again into their fields, when a map question is open on the
// current card (the card painted anew, by the map quiz, draws its fields empty).
void ShowMapAnswersAgain();
// MATCH and CHECKCLAM: a click on memory card or letter tile `targetnum`.
void A_check();
void C_check();

// Draws text into card field n and shows it tinted with `colour` (the field made visible).
void put_card_field(int n, const char* text, int colour);
