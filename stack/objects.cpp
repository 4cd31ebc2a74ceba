// objects.cpp: the per-stack index tables (F.cdx, F.bdx, F.cgx, F.bgx) and the stack block.
#include "stack/objects.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "host/byteorder.h"
#include "host/host.h"
#include "stack/card.h"
#include "stack/stackfile.h"
#include "stack/stackfmt.h"
#include "stack/stacktab.h"

objtab1* cardobjtab = nullptr;
uint32_t* Nsortcard = nullptr;
objtab1* bkgdobjtab = nullptr;
uint32_t* Nsortbkgd = nullptr;
int32_t* cardloc = nullptr;
int32_t* bkgdloc = nullptr;
long stkflength = 0;

namespace {

std::string name_of(const char* fname, const char* ext) { return std::string(fname) + ext; }
// The file's whole path, for messages.
std::string whole(const std::string& name) { return host_data_path(name.c_str()); }

// A count above the table's capacity: the message, the pause, the capacity.
int cut_count(const std::string& file, long count, int cap) {
    if (count <= cap) return int(count);
    host_printf("%s: %ld entries, only %d kept\n", file.c_str(), count, cap);
    host_delay_ms(4000);
    return cap;
}

// F.cgx or F.bgx: `entries` little-endian offsets; a missing file means no pictures.
void read_locs(const char* fname, const char* ext, int32_t* table, int entries) {
    for (int i = 0; i < entries; ++i) table[i] = kNoPictureLoc;
    std::string path = name_of(fname, ext);
    FILE* f = host_fopen(path.c_str(), "rb");
    if (!f) {
        host_printf("roamways: cannot open %s: the pictures of the stack's %s will be missing\n",
                    whole(path).c_str(), std::strcmp(ext, ".cgx") == 0 ? "cards" : "backgrounds");
        return;
    }
    uint8_t buf[kCardLocBytes];
    size_t got = std::fread(buf, 1, size_t(entries) * 4, f);
    std::fclose(f);
    if (got != size_t(entries) * 4)
        host_printf("%s: %zu bytes, expected %d\n", whole(path).c_str(), got, entries * 4);
    for (size_t i = 0; i < got / 4; ++i) table[i] = int32_t(le32(buf + 4 * i));
}

// F.bdx or F.cdx into the id list and the entries; returns the count kept.
int read_index(FILE* f, const std::string& path, uint32_t* ids, objtab1* tab, int cap) {
    uint8_t b[stackfmt::kObjEntry];
    std::memset(ids, 0, sizeof(uint32_t) * size_t(cap));
    std::memset(tab, 0, sizeof(objtab1) * size_t(cap));
    if (std::fread(b, 1, 2, f) != 2) {
        host_printf("%s: no count\n", whole(path).c_str());
        return 0;
    }
    long n = le16(b);
    int keep = cut_count(whole(path), n, cap);
    int ids_read = 0, entries_read = 0;
    while (ids_read < keep && std::fread(b, 1, 4, f) == 4) ids[ids_read++] = le32(b);
    if (std::fseek(f, 2 + 4 * n, SEEK_SET) != 0) return 0;
    for (; entries_read < keep && std::fread(b, 1, stackfmt::kObjEntry, f) == stackfmt::kObjEntry;
         ++entries_read)
        tab[entries_read] =
            objtab1{le32(b), le32(b + 4), int16_t(le16(b + 8)), int16_t(le16(b + 10))};
    int whole = ids_read < entries_read ? ids_read : entries_read;
    std::string whole_path = host_data_path(path.c_str());
    if (whole < keep)
        host_printf("%s: cut short after %d of %ld entries\n", whole_path.c_str(), whole, n);
    for (int i = whole; i < cap; ++i) ids[i] = 0;   // a number past the entries names no card
    return whole;
}

void read_stack_block(const char* fname) {
    uint8_t b[52];
    std::memset(b, 0, sizeof b);
    std::string path = name_of(fname, ".stk");
    if (ip1.read(b, sizeof b) != sizeof b)
        host_printf("%s: too short for its stack block\n", whole(path).c_str());
    stackfmt::StackBlock head = stackfmt::get_stack_block(b);
    stack.length = head.length;
    if (long(stack.length) > stkflength) {
        host_printf("%s: stack block of %lu bytes in a file of %ld\n", whole(path).c_str(),
                    (unsigned long)stack.length, stkflength);
        stack.length = uint32_t(stkflength);
    }
    stack.id = le32(b + stackfmt::kStackId);   // kept in the file's byte order
    stack.Nbkgd = Nbkgd = cut_count(whole(path) + " backgrounds", head.nbkgd, kMaxBkgds);
    stack.currentbkgd = head.current_bkgd;
    stack.Ncard = Ncard = cut_count(whole(path) + " cards", head.ncard, kMaxCards);
    stack.currentcard = head.current_card;
    stack.available = 1;
    stack.selected = 0;
}

template <class T>
T* take(T*& p, size_t count) {
    if (!p) p = static_cast<T*>(host_farmalloc(sizeof(T) * count));
    return p;
}

template <class T>
void give_back(T*& p) {
    host_farfree(p);
    p = nullptr;
}

}   // namespace

// Start-up empties the tables' pointers before it takes them; tables taken by an earlier start
// in the same process (a test, a fuzz target running the player again) are given back first.
void objinit() {
    give_back(cardobjtab);
    give_back(bkgdobjtab);
    give_back(Nsortcard);
    give_back(Nsortbkgd);
}

int objectalloc() {
    bool ok = take(cardobjtab, kMaxCards) && take(Nsortcard, kMaxCards) &&
              take(bkgdobjtab, kMaxBkgds) && take(Nsortbkgd, kMaxBkgds) &&
              take(cardloc, kMaxCards) && take(bkgdloc, kMaxBkgds);
    if (!ok) return 0;
    for (int i = 0; i < kMaxCards; ++i) cardloc[i] = kNoPictureLoc;
    for (int i = 0; i < kMaxBkgds; ++i) bkgdloc[i] = kNoPictureLoc;
    return 1;
}

void objrd(const char* fname) {
    if (ip1) std::fclose(ip1);
    ip1 = nullptr;
    if (!cardobjtab && !objectalloc()) {
        host_printf("objrd - no memory for the object tables\n");
        return;
    }
    read_locs(fname, ".cgx", cardloc, kMaxCards);
    read_locs(fname, ".bgx", bkgdloc, kMaxBkgds);
    if (FILE* f = stkbkgdidxopen(fname)) {
        Nbkgd = read_index(f, name_of(fname, ".bdx"), Nsortbkgd, bkgdobjtab, kMaxBkgds);
        std::fclose(f);
    } else {
        host_printf("roamways: cannot open %s: the stack's backgrounds will be missing\n",
                    whole(name_of(fname, ".bdx")).c_str());
    }
    if (FILE* f = stkcardidxopen(fname)) {
        Ncard = NumberCard =
            read_index(f, name_of(fname, ".cdx"), Nsortcard, cardobjtab, kMaxCards);
        std::fclose(f);
    } else {
        host_printf("roamways: cannot open %s: the stack's cards will be missing\n",
                    whole(name_of(fname, ".cdx")).c_str());
    }
    ip1 = stkfileopen(fname);
    if (!ip1) return;
    stkflength = ip1.size();
    ip1.seek(0);
    read_stack_block(fname);
    ip1.seek(0);
}

int objsrh(const objtab1* table, uint32_t id, int count) {
    if (!table) return -99;
    for (int i = 0; i < count; ++i)
        if (table[i].id == id) return i;
    return -99;
}
