// stackfmt.h: the byte layout of the stack files, shared by the player's readers and the
// content tools. Numbers in F.stk are big-endian; the index files are little-endian.
#pragma once

#include <cstdint>

#include "host/byteorder.h"

namespace stackfmt {

// Stack block at the start of F.stk; the stack script follows the header.
constexpr int kStackLength = 0;
constexpr int kStackId = 8;
constexpr int kStackNbkgd = 38;
constexpr int kStackCurBkgd = 40;
constexpr int kStackNcard = 46;
constexpr int kStackCurCard = 48;
constexpr int kStackHeader = 1536;   // the stack script begins here

// Card record.
constexpr int kCardId = 8;
constexpr int kCardBkgd = 36;
constexpr int kCardNparts = 40;
constexpr int kCardNcontents = 48;
constexpr int kCardContentsLen = 52;
constexpr int kCardParts = 54;

// Background record.
constexpr int kBkgdId = 8;
constexpr int kBkgdNcards = 26;
constexpr int kBkgdNparts = 36;
constexpr int kBkgdParts = 50;

// Part record (button or field).
constexpr int kPartLength = 0;
constexpr int kPartId = 2;
constexpr int kPartKind = 4;         // 1 button, 2 field
constexpr int kPartFlags = 5;        // bit 7 hidden
constexpr int kPartTop = 6;
constexpr int kPartLeft = 8;
constexpr int kPartBottom = 10;
constexpr int kPartRight = 12;
constexpr int kPartDisplay = 14;     // bit 7 show name, bit 6 highlighted
constexpr int kPartStyle = 15;
constexpr int kPartKept = 16;        // two bytes kept as stored
constexpr int kPartIcon = 18;
constexpr int kPartAlign = 20;
constexpr int kPartFont = 22;
constexpr int kPartSize = 24;
constexpr int kPartTextStyle = 26;
constexpr int kPartHeight = 28;
constexpr int kPartHeader = 30;      // the name, zero-terminated, then the script
constexpr int kPartPeek = 32;        // bytes handed to the button and field readers
constexpr uint8_t kKindButton = 1;
constexpr uint8_t kKindField = 2;

// Part contents entry: owner, length, contents, padding to even.
constexpr int kContentsHead = 4;

// Index files F.bdx and F.cdx: count, ids, entries.
constexpr int kObjEntry = 12;

// Cards whose reading freezes screen transfers.
constexpr uint32_t kFreezeCards[] = {118478, 65039};

// The header fields of each record, read and written in one place.

struct StackBlock {
    uint32_t length, id, current_bkgd, current_card;
    uint16_t nbkgd, ncard;
};

inline StackBlock get_stack_block(const uint8_t* b) {
    return {be32(b + kStackLength), be32(b + kStackId),   be32(b + kStackCurBkgd),
            be32(b + kStackCurCard), be16(b + kStackNbkgd), be16(b + kStackNcard)};
}

inline void put_stack_block(uint8_t* b, const StackBlock& s) {
    put_be32(b + kStackLength, s.length);
    put_be32(b + kStackId, s.id);
    put_be32(b + kStackCurBkgd, s.current_bkgd);
    put_be32(b + kStackCurCard, s.current_card);
    put_be16(b + kStackNbkgd, s.nbkgd);
    put_be16(b + kStackNcard, s.ncard);
}

struct CardHead {
    uint32_t size, id, bkgd;
    uint16_t nparts, ncontents, contents_len;
};

inline CardHead get_card_head(const uint8_t* r) {
    return {be32(r),         be32(r + kCardId),        be32(r + kCardBkgd),
            be16(r + kCardNparts), be16(r + kCardNcontents), be16(r + kCardContentsLen)};
}

inline void put_card_head(uint8_t* r, const CardHead& c) {
    put_be32(r, c.size);
    put_be32(r + kCardId, c.id);
    put_be32(r + kCardBkgd, c.bkgd);
    put_be16(r + kCardNparts, c.nparts);
    put_be16(r + kCardNcontents, c.ncontents);
    put_be16(r + kCardContentsLen, c.contents_len);
}

struct BkgdHead {
    uint32_t size, id;
    uint16_t ncards, nparts;
};

inline BkgdHead get_bkgd_head(const uint8_t* r) {
    return {be32(r), be32(r + kBkgdId), be16(r + kBkgdNcards), be16(r + kBkgdNparts)};
}

inline void put_bkgd_head(uint8_t* r, const BkgdHead& b) {
    put_be32(r, b.size);
    put_be32(r + kBkgdId, b.id);
    put_be16(r + kBkgdNcards, b.ncards);
    put_be16(r + kBkgdNparts, b.nparts);
}

// The 30-byte header of a button or field part.
struct PartHead {
    uint16_t length, id;
    uint8_t kind, flags;
    int16_t top, left, bottom, right;
    uint8_t display, style;
    uint16_t kept, icon, align, font, size, textstyle, height;
};

inline PartHead get_part_head(const uint8_t* p) {
    PartHead h;
    h.length = be16(p + kPartLength);
    h.id = be16(p + kPartId);
    h.kind = p[kPartKind];
    h.flags = p[kPartFlags];
    h.top = int16_t(be16(p + kPartTop));
    h.left = int16_t(be16(p + kPartLeft));
    h.bottom = int16_t(be16(p + kPartBottom));
    h.right = int16_t(be16(p + kPartRight));
    h.display = p[kPartDisplay];
    h.style = p[kPartStyle];
    h.kept = be16(p + kPartKept);
    h.icon = be16(p + kPartIcon);
    h.align = be16(p + kPartAlign);
    h.font = be16(p + kPartFont);
    h.size = be16(p + kPartSize);
    h.textstyle = be16(p + kPartTextStyle);
    h.height = be16(p + kPartHeight);
    return h;
}

inline void put_part_head(uint8_t* p, const PartHead& h) {
    put_be16(p + kPartLength, h.length);
    put_be16(p + kPartId, h.id);
    p[kPartKind] = h.kind;
    p[kPartFlags] = h.flags;
    put_be16(p + kPartTop, uint16_t(h.top));
    put_be16(p + kPartLeft, uint16_t(h.left));
    put_be16(p + kPartBottom, uint16_t(h.bottom));
    put_be16(p + kPartRight, uint16_t(h.right));
    p[kPartDisplay] = h.display;
    p[kPartStyle] = h.style;
    put_be16(p + kPartKept, h.kept);
    put_be16(p + kPartIcon, h.icon);
    put_be16(p + kPartAlign, h.align);
    put_be16(p + kPartFont, h.font);
    put_be16(p + kPartSize, h.size);
    put_be16(p + kPartTextStyle, h.textstyle);
    put_be16(p + kPartHeight, h.height);
}

}  // namespace stackfmt
