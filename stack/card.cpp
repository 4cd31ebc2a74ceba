// card.cpp: backgrounds and cards: index look-ups, reading a card or background record with
// its parts into the layer tables, next and previous card, card names, saved screen planes.
#include "stack/card.h"

#include <cstring>
#include <string>

#include "base/arena.h"
#include "base/config.h"
#include "display/video.h"
#include "host/byteorder.h"
#include "host/host.h"
#include "stack/button.h"
#include "stack/field.h"
#include "stack/hooks.h"
#include "stack/objects.h"
#include "stack/stackfile.h"
#include "stack/stackfmt.h"
#include "stack/stacktab.h"

int Ncard = 0, Nbkgd = 0, NumberCard = 0;
card1 wrkcard;
bkgd1 wrkbkgd;
int card_order[kMaxCardParts];
int bkgd_order[kMaxBkgdParts];
int currentcard = 0;
uint32_t currentcardid = 0, oldcardid = 0;
char cardname[kCardNameSize];
uint32_t scriptloc = 0, card_scriptloc = 0;
int scriptlen = 0;
int currentbkgd = 0;
uint32_t currentbkgdid = 0, oldbkgdid = 0;
long bkgd_scriptloc = 0;
FILE* namefile = nullptr;
int lockmessages = 0;
int init_chk_box = 0;

namespace {

constexpr int kMaxRecord = 32768;   // a record's size is a signed 16-bit number
uint8_t record[kMaxRecord + stackfmt::kPartPeek];

// Reads a whole record into `record`; false with a message when nothing sensible can be read.
bool read_record(uint32_t loc, int size, int header, const char* what) {
    const char* file = current_stack_file();
    if (!ip1) return false;
    if (size < header) {
        host_printf("%s: %s record at %lu is %d bytes, too short\n", file, what,
                    (unsigned long)loc, size);
        return false;
    }
    std::memset(record, 0, size_t(size) + stackfmt::kPartPeek);
    ip1.check();   // what a new card's parts read comes from the file as it is now
    int got = stackbyteread(record, size, 0, loc);
    if (got < size) {
        host_printf("%s: %s record at %lu runs past the end of the file\n", file, what,
                    (unsigned long)loc);
        if (got < header) return false;
    }
    return true;
}

struct Walk {
    int end;      // offset of the first byte after the parts
    int parts;    // parts entered into the order list
    int nbut, nfld;
};

// Enters the parts of a record into the layer's tables and part order, front to back as
// stored. Parts that overflow a table or run past the record end the walk.
Walk walk_parts(int first, int nparts, int size, uint32_t loc, int layer, int* order, int cap,
                const char* what) {
    const char* file = current_stack_file();
    Walk w{first, 0, 0, 0};
    if (nparts > cap) {
        host_printf("%s: %s at %lu has %d parts, only %d kept\n", file, what,
                    (unsigned long)loc, nparts, cap);
        host_delay_ms(4000);
        nparts = cap;
    }
    for (int i = 0; i < nparts; ++i) {
        int at = w.end;
        if (at + stackfmt::kPartHeader > size) {
            host_printf("%s: part %d of the %s at %lu runs past the record\n", file, i, what,
                        (unsigned long)loc);
            break;
        }
        const uint8_t* p = record + at;
        stackfmt::PartHead head = stackfmt::get_part_head(p);
        int len = head.length;
        if (len < stackfmt::kPartHeader || at + len > size) {
            host_printf("%s: part %d of the %s at %lu has a bad length %d\n", file, i, what,
                        (unsigned long)loc, len);
            break;
        }
        if (head.kind == stackfmt::kKindField) {
            if (w.nfld >= kMaxFields) {
                host_printf("%s: more than %d fields in the %s at %lu\n", file, kMaxFields, what,
                            (unsigned long)loc);
                break;
            }
            fieldret(w.nfld, uint32_t(at), size, loc, layer, p);
            order[w.parts++] = w.nfld++;
        } else if (head.kind == stackfmt::kKindButton) {
            if (w.nbut >= kMaxButtons) {
                host_printf("%s: more than %d buttons in the %s at %lu\n", file, kMaxButtons,
                            what, (unsigned long)loc);
                break;
            }
            buttonret(w.nbut, uint32_t(at), size, loc, layer, p);
            order[w.parts++] = w.nbut++ + kOrderButton;
        }
        w.end = at + len;
    }
    return w;
}

void upper(char* s) {
    for (; *s; ++s)
        if (*s >= 'a' && *s <= 'z') *s = char(*s - 32);
}

}  // namespace

uint32_t get_cardid(int n) {
    currentcard = n;
    if (n < 0 || n >= Ncard || !Nsortcard) {
        host_printf("ERROR: cardnumret\n");
        return 0;
    }
    return Nsortcard[n];
}

int get_cardnum(uint32_t id) {
    for (int i = 0; Nsortcard && i < Ncard; ++i)
        if (Nsortcard[i] == id) return i;
    return -99;
}

uint32_t get_bkgdid(int n) {
    currentbkgd = n;
    if (n < 0 || n >= Nbkgd || !Nsortbkgd) {
        host_printf("ERROR: cardnumret\n");
        return 0;
    }
    return Nsortbkgd[n];
}

int get_bkgdnum(uint32_t id) {
    for (int i = 0; Nsortbkgd && i < Nbkgd; ++i)
        if (Nsortbkgd[i] == id) return i;
    return -99;
}

void cardidret(card1* card, uint32_t id) {
    if (id == 0) return;
    oldcardid = wrkcard.cardid;
    int i = objsrh(cardobjtab, id, Ncard);
    if (i == -99) {
        host_printf("ERROR: Could not get id in Card: cardidret\n");
        return;
    }
    card->bmpflag = cardobjtab[i].bmpflag;
    cardret(card, cardobjtab[i].loc, cardobjtab[i].size);
}

void cardret(card1* card, uint32_t loc, int size) {
    StackFilePosition keep;
    host_files_look_again();   // a new card: its files are looked at once more
    if (!read_record(loc, size, stackfmt::kCardParts, "card")) return;
    fieldfree(0);
    buttonfree(0);
    init_chk_box = 1;
    stackfmt::CardHead head = stackfmt::get_card_head(record);
    card->cardid = head.id;
    card->bkgdlnk = head.bkgd;
    card->Nflddata = swab16(head.ncontents);   // kept in the file's byte order
    Walk w = walk_parts(stackfmt::kCardParts, head.nparts, size, loc, 0, card_order,
                        kMaxCardParts, "card");
    card->Norna = swab16(uint16_t(w.parts));
    for (uint32_t frozen : stackfmt::kFreezeCards)
        if (card->cardid == frozen) gFreeze = 1;
    int contents = head.contents_len;
    if (w.end + contents > size) {
        host_printf("%s: the part contents of card %lu run past the record\n",
                    current_stack_file(), (unsigned long)card->cardid);
        contents = size - w.end;
    }
    if (contents > kFldDataBytes) {
        host_printf("%s: %d bytes of part contents in card %lu, only %d kept\n",
                    current_stack_file(), contents, (unsigned long)card->cardid, kFldDataBytes);
        host_delay_ms(4000);
    }
    fielddataread(contents > kFldDataBytes ? kFldDataBytes : contents, loc + uint32_t(w.end),
                  size, swab16(card->Nflddata));
    card->Nbut = w.nbut;
    card->Nfld = w.nfld;
    card->available = 1;
    card->selected = 0;
    int script_at = w.end + contents;
    if (chk_showcdscript()) type_script(loc + uint32_t(script_at), size - script_at, 1);
    if (lockmessages != 1) {
        scriptloc = card_scriptloc = loc + uint32_t(script_at);
        scriptlen = size - script_at;
        if (stack_hooks.script_read) stack_hooks.script_read(scriptloc, scriptlen, 1, 0);
    }
    int n = 0;
    for (; n < kCardNameRead && script_at + n < size && record[script_at + n]; ++n)
        cardname[n] = char(record[script_at + n]);
    cardname[n] = 0;
    upper(cardname);
}

void bkgdidret(bkgd1* bkgd, uint32_t id) {
    int i = Nbkgd == 1 ? 0 : objsrh(bkgdobjtab, id, Nbkgd);
    if (i == -99 || !bkgdobjtab || Nbkgd < 1) {
        host_printf("ERROR: Could not get id %lu in Background: bkgdidret\n", (unsigned long)id);
        return;
    }
    currentbkgdid = bkgdobjtab[i].id;
    bkgd->bmpflag = bkgdobjtab[i].bmpflag;
    bkgdret(bkgd, bkgdobjtab[i].size, bkgdobjtab[i].loc);
}

void bkgdret(bkgd1* bkgd, int size, uint32_t loc) {
    StackFilePosition keep;
    if (!read_record(loc, size, stackfmt::kBkgdParts, "background")) return;
    stackfmt::BkgdHead head = stackfmt::get_bkgd_head(record);
    bkgd->bkgdid = head.id;
    bkgd->Ncard = swab16(head.ncards);   // kept in the file's byte order
    fieldfree(1);
    buttonfree(1);
    Walk w = walk_parts(stackfmt::kBkgdParts, head.nparts, size, loc, 1, bkgd_order,
                        kMaxBkgdParts, "background");
    bkgd->Norna = swab16(uint16_t(w.parts));
    if (chk_showbgscript()) type_script(loc + uint32_t(w.end), size - w.end, 2);
    bkgd_scriptloc = long(loc) + w.end;
    if (stack_hooks.script_read) stack_hooks.script_read(uint32_t(bkgd_scriptloc), size - w.end, 1, 1);
    bkgd->Nbut = w.nbut;
    bkgd->Nfld = w.nfld;
    bkgd->available = 1;
    bkgd->selected = 0;
    oldbkgdid = bkgd->bkgdid;
}

int NxtCardExecute() {
    oldcardid = currentcardid;
    if (currentcard + 1 >= Ncard) return kLastCard;
    currentcardid = get_cardid(currentcard + 1);
    cardidret(&wrkcard, currentcardid);
    return 1;
}

int PrevCardExecute() {
    oldcardid = currentcardid;
    currentcardid = get_cardid(currentcard > 0 ? currentcard - 1 : 0);
    cardidret(&wrkcard, currentcardid);
    return 1;
}

int get_currentcard() { return currentcard; }
int get_currentbkgd() { return currentbkgd; }

void cardnameopen(const char* fname) {
    if (namefile) std::fclose(namefile);
    std::string path = std::string(fname) + ".nme";
    namefile = host_fopen(path.c_str(), "r");
    if (!namefile)
        host_printf("roamways: cannot open %s: the cards' names will be missing, and GO to a card "
                    "by name finds none\n", host_data_path(path.c_str()).c_str());
}

uint32_t namecardsrh(const char* name) {
    if (!namefile) return 0;
    std::rewind(namefile);
    char want[kCardNameSize];
    std::strncpy(want, name, sizeof want - 1);
    want[sizeof want - 1] = 0;
    upper(want);
    for (int line = 0; line < Ncard; ++line) {
        unsigned long id;
        if (std::fscanf(namefile, "%lu", &id) != 1) break;
        if (std::fgetc(namefile) == EOF) break;
        char got[kNmeNameMax + 1];
        int n = 0, c;
        while ((c = std::fgetc(namefile)) != EOF && c != '\n')
            if (n < kNmeNameMax) got[n++] = char(c);
        if (n > 0 && got[n - 1] == '\r') --n;   // a line written with DOS line ends
        got[n] = 0;
        if (std::strcmp(got, want) == 0) return uint32_t(id);
        if (c == EOF) break;
    }
    return 0;
}

int16_t find_card_script(int n) {
    if (n != currentcard || !ip1 || scriptlen <= 0) return kNoHandle;
    StackFilePosition keep;
    static uint8_t area[kMaxRecord + 1];
    int got = stackbyteread(area, scriptlen, 0, scriptloc);
    area[got] = 0;
    int name = int(std::strlen(reinterpret_cast<char*>(area)));
    int text = name < got ? got - name - 1 : 0;
    int16_t h = ffarmalloc(uint32_t(text + 1));
    if (h == kNoHandle) return kNoHandle;
    char* dst = hptr(h);
    std::memcpy(dst, area + (name < got ? name + 1 : got), size_t(text));
    dst[text] = 0;
    return h;
}

int16_t find_bkgnd_script(int) { return kNoHandle; }

void dump_grp(int kind, const char* path) {
    uint8_t* const* planes = kind == 0 ? dspbuf : kind == 1 ? imgbuf : bkgdbuf;
    int count = kind == 2 ? 1 : 4;
    FILE* f = host_fopen(path, "wb");
    if (!f) return;
    for (int i = 0; i < count; ++i)
        if (planes[i]) std::fwrite(planes[i], 1, kGrpBytes, f);
    std::fclose(f);
}

void restore_grp(int kind) {
    static const char* const names[] = {"grp000", "grp001", "grp002"};
    if (kind < 0 || kind > 2) return;
    uint8_t* const* planes = kind == 0 ? dspbuf : kind == 1 ? imgbuf : bkgdbuf;
    int count = kind == 2 ? 1 : 4;
    FILE* f = host_fopen(names[kind], "r+b");
    if (!f) return;
    for (int i = 0; i < count; ++i)
        if (planes[i] && std::fread(planes[i], 1, kGrpBytes, f) != size_t(kGrpBytes)) break;
    std::fclose(f);
}

// The background in force: the one read for the card, which is the stack's one background when
// the card names an id the stack does not have.
uint32_t working_bkgd_id() {
    if (!wrkcard.available) return 0;
    return wrkbkgd.bkgdid ? wrkbkgd.bkgdid : wrkcard.bkgdlnk;
}
