// stackfmt.h: the byte layout of the stack files, shared by the player's readers and the
// content tools. Numbers in F.stk are big-endian; the index files are little-endian.
#pragma once

#include <cstdint>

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

}  // namespace stackfmt
