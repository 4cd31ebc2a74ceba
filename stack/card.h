// card.h: backgrounds and cards: the index look-ups, the working card and background with
// their parts walked into the layer tables, next and previous, names, saved screen planes.
#pragma once

#include <cstdint>
#include <cstdio>

constexpr uint32_t kGameBkgdId = 30384;   // the background of the game's board and map cards
constexpr int kMaxCardParts = 150;
constexpr int kMaxBkgdParts = 100;
constexpr int kOrderButton = 0x4000;      // a part order entry naming a button
constexpr int kCardNameSize = 60;
constexpr int kNmeNameMax = 38;           // a name in F.nme
// Characters of the name read from the card record: as many as F.nme holds, so that the name
// a script reads of the card finds the card again.
constexpr int kCardNameRead = kNmeNameMax;
constexpr int kLastCard = 99;             // NxtCardExecute at the last card
constexpr int kGrpBytes = 21888;          // one saved plane

struct card1 {
    int available;
    int selected;
    uint32_t cardid;
    uint16_t Norna;      // number of parts, in the file's byte order
    uint32_t bkgdlnk;    // id of the card's background
    int Nbut;
    int Nfld;
    uint16_t Nflddata;   // number of part-content entries, in the file's byte order
    uint32_t scriptidx;
    int bmpflag;
};

struct bkgd1 {
    int available;
    int selected;
    int Nbmp;
    uint32_t bkgdid;
    uint16_t Ncard;      // cards of this background, in the file's byte order
    uint16_t Norna;      // in the file's byte order
    int Nbut;
    int Nfld;
    int bmpflag;
};

extern int Ncard, Nbkgd, NumberCard;
extern card1 wrkcard;
extern bkgd1 wrkbkgd;
extern int card_order[kMaxCardParts];
extern int bkgd_order[kMaxBkgdParts];
extern int currentcard;
extern uint32_t currentcardid, oldcardid;
extern char cardname[kCardNameSize];
extern uint32_t scriptloc, card_scriptloc;
extern int scriptlen;
extern int currentbkgd;
extern uint32_t currentbkgdid, oldbkgdid;
extern long bkgd_scriptloc;
extern FILE* namefile;
extern int lockmessages;   // 1: reading a card keeps the previous card's handlers
extern int init_chk_box;

uint32_t get_cardid(int n);
int get_cardnum(uint32_t id);
uint32_t get_bkgdid(int n);
int get_bkgdnum(uint32_t id);
void cardidret(card1* card, uint32_t id);
void cardret(card1* card, uint32_t loc, int size);
void bkgdidret(bkgd1* bkgd, uint32_t id);
void bkgdret(bkgd1* bkgd, int size, uint32_t loc);
int NxtCardExecute();
int PrevCardExecute();
int get_currentcard();
int get_currentbkgd();
void cardnameopen(const char* fname);
uint32_t namecardsrh(const char* name);
int16_t find_card_script(int n);
int16_t find_bkgnd_script(int n);
void dump_grp(int kind, const char* path);
void restore_grp(int kind);

// The id of the working card's background (0 while no card has been read).
uint32_t working_bkgd_id();
