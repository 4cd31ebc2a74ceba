// button.h: the card's and the background's buttons: the two tables, reading part records,
// drawing in every style, lookups, property changes and the patches saved under icons.
#pragma once

#include <cstdint>

constexpr int kMaxButtons = 70;      // entries of each button table
constexpr int kCardButtons = 4;      // the kind argument naming the card's table
constexpr int kButtonNameSize = 35;  // `buttonname`
constexpr int kButtonNameRead = 30;
constexpr int kTargetSize = 60;      // `target`
constexpr int kLookupNameRead = 40;  // name bytes compared by buttonsrh and get_but_name
constexpr int kButtonScriptWindow = 700;

// Button styles (the style byte of `flag`).
constexpr int kStyleTransparent = 0;
constexpr int kStyleOpaque = 1;
constexpr int kStyleRectangle = 2;
constexpr int kStyleRoundRect = 3;
constexpr int kStyleShadow = 4;
constexpr int kStyleCheckBox = 5;
constexpr int kStyleRadio = 6;

// Display flags (the low byte of `flag`).
constexpr uint32_t kShowName = 0x80;
constexpr uint32_t kHilite = 0x40;

// Saved patches in `bkgdbuf`: owner ids from byte 2, slot data from byte 282.
constexpr int kPatchSlots = 41;
constexpr int kPatchOwners = 2;
constexpr int kPatchData = 282;
constexpr int kPatchSlotBytes = 512;
constexpr int kPatchPlaneBytes = 128;

constexpr int kIconNameFont = 21;  // names under icons: font 21 at 9 points
constexpr int kIconNameSize = 9;

struct but1 {
    int16_t available;
    int16_t selected;
    int16_t newflag;
    uint16_t length;
    uint16_t id;
    uint32_t flag;        // bytes 14 to 17 as stored: low byte display flags, next byte style
    uint16_t buttontype;  // bytes 4 and 5 as stored: low byte kind, high byte part flags
    uint16_t rectlux, rectluy, rectrlx, rectrly;
    uint16_t alignment;  // the text values below are kept in the file's byte order
    uint16_t font;
    uint16_t size;
    uint16_t height;
    uint16_t style;
    uint16_t nameidx;
    uint16_t iconidx;
    uint32_t scriptloc;  // the name, zero-terminated, then the script
};

extern but1 Bbutton[kMaxButtons];
extern but1 Cbutton[kMaxButtons];
extern char buttonname[kButtonNameSize];
extern char target[kTargetSize];
extern int topButtonSaveIndex;

namespace stackfmt {
struct PartHead;
}
// Bytes 14 to 17 of a part record as a little-endian machine holds them: display flags, style
// code, the two kept bytes.
uint32_t stored_flag(const stackfmt::PartHead& h);

int ButtonAlloc();
// Marks every entry free: of the background's table when flag is non-zero, else the card's.
void buttonfree(int flag);
// Enters the part record `objbuf` (its first 32 bytes, read at loc + butloc of the stack file)
// as entry idx of the background's table (type non-zero) or the card's.
void buttonret(int idx, uint32_t butloc, int size, uint32_t loc, int type, const uint8_t* objbuf);
void butret(but1* button, uint32_t butloc, uint32_t loc, const uint8_t* objbuf);

// Lookups; `type` 4 is the card's table, anything else the background's. buttonsrh and
// get_but_number answer a table index from 0 (-99: none); get_but_name and
// find_cd_button_script take a button number from 1; the rest take indexes from 0.
int get_but_number(int type, int id);
int buttonsrh(int btype, const char* name);
int16_t get_but_name(int btype, int number);
int16_t find_cd_button_script(int number, int dump);
int get_butlocx(int btype, int bnumber);
int get_butlocy(int btype, int bnumber);
void get_butname(const but1* button);
int is_button_visible(const but1* button);
int get_button_hilite(const char* btnname);
int chk_box(int bnum);
int buttoncapture(const but1* button, int ptx, int pty, uint32_t* scriptloc, uint32_t* len);
but1* button_table(int type);
int button_style(const but1* button);

// Property changes; each redraws the button and shows it.
void set_button_visible(int object_type, int object_number, int flag);
void set_button_hilite(int object_type, int object_number, int flag);
void set_button_icon(int object_type, int object_number, int iconidx);
void set_button_loc(int object_type, int object_number, int locx, int locy);

// Drawing into the display planes.
void drawcardbutton(but1* button);
void drawbkgdbutton(but1* button);
void drawbutton(but1* button, int invert, int unused = 0);
void transbutton(but1* button, int invert);
void opaquebutton(but1* button, int invert);
void rectbutton(but1* button, int invert);
void shadowbutton(but1* button, int invert);
void checkerbutton(but1* button, int invert);
// The main loop's check-box group: card button num drawn filled (checked 1) or empty.
void checkerbutton(int num, int checked);
int drawicon2(int iconidx, int lx, int ly, int rx, int ry, int invert, int mode);
int drawicon(int iconidx, int x, int y, int mode);
void drawCicon(int iconidx, int dlocx, int dlocy, int mode);
void show_butname(but1* button, int iconflag);
void flashbutton(const but1* button);
void flashbuttons();

// The patches saved from under card buttons' icons.
uint8_t* GetSaveButtonRegionPtr(const but1* bp, int flag);
void SaveButtonBackGround(const but1* button);
void RestoreButtonBackGround(const but1* button);
