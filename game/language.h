// language.h: the language pages (card 44039): the same 45 words of the game file's language
// section in any of ten languages, four pages of them, and the region sounds (music or a
// greeting with its caption) that the map and language questions play.
#pragma once

constexpr int kLangPages = 4;
constexpr int kLangRows = 12;       // card fields and card buttons 0 to 11
constexpr int kLangNames = 10;      // background fields 0 to 9, the names in alphabetical order
constexpr int kLangItems = 12;      // item numbers 0 to 11 of a language line (1 English)
constexpr int kLangEnglish = 1;
constexpr int kLangTint = 9;        // the chosen name's colour

// Page p (1 to 4) shows lines langPageIndex[p - 1] up to langPageIndex[p], not included.
extern int langPageIndex[kLangPages + 1];
// The background field of each item number's name.
extern int id2LangField[kLangItems];
extern int currentLangPage;
extern int langFlag;   // 1 while ClearLangCard repaints the card

// The current page in language langID (an item number): the name bold and tinted, the words as
// text in the card's fields or as pictures on its buttons, the page's pictures; frozen screen
// updates are let go at the end and the whole card goes to the screen in one step.
void ShowLanguagePage(int langID);
// Hides every row (the buttons lose their icons) and repaints the card without showing the
// first page again.
void ClearLangCard();
// DOLANGMISC WORD: "B" and an item number chooses a language, "PP" and "PN" turn the page back
// and on within pages 1 to 4 (either shows the page again); any other word does nothing.
void DoLangMisc();

// The sounds of a region: level 1 to 8 (the board's levels); any other plays nothing.
void playLanguageMusic(int level);
// The greeting, then its caption typed into the info line when `caption` is 1.
void playLanguageVoice(int level, int caption);
// The greeting or the music, one chance in two.
void playLanguageSound(int level, int caption);
