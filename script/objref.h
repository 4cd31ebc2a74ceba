// objref.h: object references read from the token stream (cards, backgrounds, stacks, buttons,
// fields, ME, THE TARGET) and the properties that THE property OF object reads.
#pragma once

#include <cstdint>
#include <string>

// Object types of a reference.
enum : int16_t {
    OBJ_CARD = 1, OBJ_BKGD = 2, OBJ_STACK = 3, OBJ_CD_BUTTON = 4, OBJ_CD_FIELD = 5,
    OBJ_BG_BUTTON = 6, OBJ_BG_FIELD = 7, OBJ_TARGET = 8, OBJ_ME = 9,
};

constexpr int kCardNameBuf = 40;

extern uint32_t cardid;                // the card the last card reference named (0: none)
extern char gcardname[kCardNameBuf];   // the name given in the last card reference by name
// How the last card reference named its card, so that another stack can resolve it again.
enum : int16_t { CARDREF_NONE = 0, CARDREF_NAME = 1, CARDREF_NUMBER = 2, CARDREF_ID = 3 };
extern int16_t cardrefkind;
extern long cardrefnum;           // the number, for CARDREF_NUMBER
extern int16_t evaluate;               // 0; 2 while DO runs a text; 3 while GO runs a variable's

// Reads an object reference starting with the next token. `type` may be preset (6 for a
// background button, 5 or 7 for a field). Numbers of buttons and fields count from 1 (-99: no
// such part); a card's number is its place in the stack. The current token is left on the
// reference's last token. Returns 0 when the words are no reference.
int parse_object(int16_t* type, int16_t* number);
// The part after CARD (type 1: sets cardid, and gcardname for a name; returns 1, or 0 when
// nothing is named) or after FIELD (type 5 card, 7 background: the field's number from 1 or
// -99), starting with the next token.
int16_t descriptor(int16_t type);
// The upper-cased name the last field reference gave, empty when it gave a number or an id.
extern std::string field_ref_name;
// NAME (form ABBREVIATED, LONG, SHORT or NAME) or LOC of an object, as a new text.
int16_t find_ptr(int16_t form, int16_t property, int16_t type, int16_t number);
// THE property [OF object] for the property word `word` (the current token): a new text, or
// -99 when the word is no property. The current token is left on the form's last token.
int16_t the_property(int16_t word);

// THE [form] NAME OF object or THE NAME TARGET, NAME being the current token.
int16_t the_name(int16_t form);

// Upper-cases a copy of a name, cut to `size` - 1 characters.
void upper_name(char* dst, const char* src, int size);
