// field.h: the card's and the background's fields: the two tables, part records, the texts
// of the card's contents area, drawing in every frame style, scrolling, lookups and changes.
#pragma once

#include <cstdint>

constexpr int kMaxFields = 50;      // entries of each field table
constexpr int kCardFields = 5;      // the object_type naming the card's table
constexpr int kBkgdLayer = 1;       // the layer/type/ftype naming the background's table
constexpr int kScrollingField = 7;  // the style with a scroll bar
constexpr int kFieldNameRead = 30;  // name bytes compared by getFldnum and get_field_data
constexpr int kFieldSrhRead = 20;   // by fieldsrh
constexpr int kLabelRead = 45;      // by hideCdFlds
constexpr int kExportLine = 65;     // the export breaks lines at the first space after this
constexpr uint16_t kAlignStoredOne = 0x0100;  // alignment 1 as stored (bytes 0x00, 0x01)

// Parts of the scroll bar (Scroll_check).
constexpr int kScrollNone = 0;
constexpr int kScrollUp = 1;
constexpr int kScrollDown = 2;
constexpr int kScrollPageUp = 3;
constexpr int kScrollPageDown = 4;

struct fld1 {
    int16_t available;
    int16_t selected;
    char* fldname;  // not used
    uint16_t id;
    uint16_t length;
    uint16_t fldtype;  // bytes 4 and 5 as stored: low byte kind, high byte part flags
    uint16_t rectlux, rectluy, rectrlx, rectrly;
    int16_t layer;  // not used
    uint32_t flag;  // bytes 14 to 17 as stored; byte 1 is the style code
    uint16_t font;  // the text values are kept in the file's byte order
    uint16_t height;
    uint16_t size;
    uint16_t style;  // bit 0 of its first stored byte: bold
    uint16_t alignment;
    uint16_t dataidx;  // the text's place in the contents area, set when drawn
    uint16_t dlength;
    uint32_t scriptloc;  // the name, zero-terminated, then the script
};

constexpr int kFldDataBytes = 13900;   // `flddataptr`
constexpr int kQuoteFldSize = 2000;

extern uint8_t* flddataptr;   // the current card's part contents
int flddataalloc();

// The game's text buffer: quotations, and the texts that field exports and script reads leave
// for the game.
extern char quoteFld[kQuoteFldSize];

extern fld1 Bfield[kMaxFields];
extern fld1 Cfield[kMaxFields];
extern int vscroll;     // lines scrolled away, one for the whole card
extern fld1* updfield;  // the field being scrolled
extern int flddatalen;  // bytes of the contents area read for the current card

int FieldAlloc();
// Marks every entry free: of the background's table when flag is non-zero, else the card's.
void fieldfree(int flag);
// Enters the part record `objbuf` as entry idx of the background's table (type non-zero) or
// the card's; the arguments as for buttonret.
void fieldret(int idx, uint32_t butloc, int size, uint32_t loc, int type, const uint8_t* objbuf);
void fldret(fld1* field, uint32_t butloc, uint32_t loc, const uint8_t* objbuf);
// Reads the card's part contents: fldsize bytes at stack-file position bfstart (at most the
// 13900 bytes of flddataptr), nfld entries.
void fielddataread(int fldsize, uint32_t bfstart, int size, int nfld);
// The text of field fldid of the card (layer_id 0) or the background (layer_id 1) in the contents
// area: 1 with its position and length, 0 when it has none.
int Getflddata(int fldid, int layer_id, int nfld, int* idx, int* length);

fld1* field_table(int layer);  // 1: the background's, else the card's
int field_style(const fld1* field);
int is_field_visible(const fld1* field);

// Draws a field into the display planes: its own text (mode 0) or `impdata` (mode 1).
void drawfield(fld1* field, int ftype, int paint, int mode, int nfld, char* impdata = nullptr);
void drawcardfield(int nfld);
void drawbkgdfield(int nfld);

// Lookups: indexes from 0, or -99.
int getFldnum(const char* fieldname, int layer);
int fieldsrh(const char* name, int type);
int get_fld_number(int id, int type);
int16_t get_field_data(const char* fieldname, int layer);
int16_t get_field_data1(int number, int layer);
// Exports a field's text to the file fname (text mode), or to quoteFld when fname is empty.
int writefld(const char* fname, int ftype, int fnum, int nfld);
int find_field_visible(int object_type, int object_number);
void set_field_visible(int object_type, int object_number, int flag);
void set_field_hilite(int object_type, int object_number, int flag);
void hideCdFlds(const char* fieldname, int theVisible);
// 1 when the first three characters of key occur together in name.
int isXinY(const char* key, const char* name);

// Hit test of a field: 0 outside, 1 hit, 2 a press on a scrolling field's bar (scrolled).
int fieldcapture(fld1* field, int ptx, int pty, uint32_t* scriptloc, uint32_t* len, int type);
int Scroll_check(int ptx, int pty, const fld1* field);
int Scroll_on(int ptx, int pty, fld1* field, int type);
// One line of a scrolling field's text brought into view from below (down) or above, as a press
// on its bar's arrow scrolls it; layer 1 for a background field. 1 when the text moved.
int scroll_field_line(fld1* f, int layer, int down);
void redrawfield2();
