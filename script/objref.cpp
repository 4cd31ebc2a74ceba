// objref.cpp: object references in scripts (cards by name, number and id, buttons and fields of
// the card and the background, ME, THE TARGET, ordinals) and the THE property forms.
#include "script/objref.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/arena.h"
#include "base/random.h"
#include "script/chunks.h"
#include "script/expr.h"
#include "script/interp.h"
#include "script/lexer.h"
#include "script/variables.h"
#include "stack/button.h"
#include "stack/card.h"
#include "stack/field.h"
#include "stack/hittest.h"
#include "stack/stackfile.h"
#include "stack/stacktab.h"

uint32_t cardid = 0;
char gcardname[kCardNameBuf] = "";
int16_t evaluate = 0;
int16_t cardrefkind = CARDREF_NONE;
long cardrefnum = 0;

void upper_name(char* dst, const char* src, int size) {
    std::snprintf(dst, size_t(size), "%s", src);
    strup(dst);
}

std::string field_ref_name;

namespace {

bool is_word(int16_t code) { return code == T_IDENT || code == K_VARWORD44 || code == K_TEXT; }

bool all_digits(const std::string& s) { return !s.empty() && tst_number(s.c_str()); }

// The text of a word: its variable's value when there is one, else the word itself.
std::string word_text(const char* word) {
    return var_fnd(word) ? htext(get_var_val(word)) : std::string(word);
}

std::string it_text() { return htext(get_handle(Gvar_srh("IT"))); }

// A part number from 1 for a lookup's index from 0 (-99 stays).
int16_t from_index(int i) { return i < 0 ? int16_t(-99) : int16_t(i + 1); }

bool is_field(int16_t type) { return type == OBJ_CD_FIELD || type == OBJ_BG_FIELD; }
bool is_button(int16_t type) { return type == OBJ_CD_BUTTON || type == OBJ_BG_BUTTON; }
int field_layer(int16_t type) { return type == OBJ_CD_FIELD ? 0 : kBkgdLayer; }


int16_t field_by_name(int16_t type, const std::string& name) {
    char up[kTokenText];
    upper_name(up, name.c_str(), sizeof up);
    field_ref_name = up;
    int16_t n = from_index(fieldsrh(up, field_layer(type)));
    return n;
}

// "( X ... )": the part named "A" followed by the value of X; the next four tokens are passed.
std::string a_name() {
    std::string v = htext(get_var_val("X"));
    for (int i = 0; i < 4; ++i) lex1();
    return "A" + v;
}

// The value of a number token or a variable: the integer after ID.
long id_value() {
    lex1();
    if (tokenval == T_NUMBER) return std::strtol(literal, nullptr, 10);
    if (is_word(tokenval)) return std::strtol(word_text(ident).c_str(), nullptr, 10);
    return -1;
}

int16_t button_ref(int16_t type) {
    lex1();
    switch (tokenval) {
    case K_ID: return from_index(get_but_number(type, int(id_value())));
    case T_NUMBER: return int16_t(std::atoi(literal));
    case T_QUOTED: return from_index(buttonsrh(type, literal));
    case T_LPAREN: return from_index(buttonsrh(type, a_name().c_str()));
    default: break;
    }
    if (!is_word(tokenval)) return -99;
    if (std::strcmp(ident, "X") == 0) return htoi(get_var_val("X"));
    char up[kTokenText];
    upper_name(up, word_text(ident).c_str(), sizeof up);
    return from_index(buttonsrh(type, up));
}

int16_t field_ref(int16_t type) {
    field_ref_name.clear();
    lex1();
    switch (tokenval) {
    case T_END: case K_FIELD: return -99;
    case T_QUOTED: return field_by_name(type, literal);
    case T_NUMBER: return int16_t(std::atoi(literal));
    case K_ID: return from_index(get_fld_number(int(id_value()), field_layer(type)));
    case K_IT: return field_by_name(type, it_text());
    case T_LPAREN: return field_by_name(type, a_name());
    default: break;
    }
    if (is_word(tokenval)) {
        std::string w = ident;
        if (!var_fnd(w.c_str())) return field_by_name(type, w);
        std::string v = htext(get_var_val(w.c_str()));
        return all_digits(v) ? int16_t(std::atoi(v.c_str())) : field_by_name(type, v);
    }
    backtrack();
    int16_t h = expression();   // leaves the token after it current
    std::string v = htext(h);
    ffarfree(h);
    backtrack();
    return all_digits(v) ? int16_t(std::atoi(v.c_str())) : field_by_name(type, v);
}

void name_card(const std::string& name) {
    cardrefkind = CARDREF_NAME;
    upper_name(gcardname, name.c_str(), sizeof gcardname);
    cardid = namecardsrh(gcardname);
}

// Card number n of the stack, without making it the current card.
uint32_t card_by_number(long n) {
    cardrefkind = CARDREF_NUMBER;
    cardrefnum = n;
    if (n < 0 || n >= Ncard) return 0;
    int keep = currentcard;
    uint32_t id = get_cardid(int(n));
    currentcard = keep;
    return id;
}

int16_t card_descriptor() {
    cardrefkind = CARDREF_NONE;
    lex1();
    switch (tokenval) {
    case T_END: case K_FIELD: cardid = 0; return 0;
    case T_QUOTED: name_card(literal); break;
    case T_NUMBER: cardid = card_by_number(std::strtol(literal, nullptr, 10)); break;
    case K_ID:
        cardid = uint32_t(id_value());
        cardrefkind = CARDREF_ID;
        break;
    case K_IT: name_card(it_text()); break;
    default:
        if (is_word(tokenval)) {
            name_card(evaluate == 3 ? std::string(ident) : word_text(ident));
        } else {
            // An expression: a number is the card's place, any other text its name.
            backtrack();
            int16_t h = expression();
            std::string v = htext(h);
            ffarfree(h);
            backtrack();
            if (all_digits(v)) cardid = card_by_number(std::atol(v.c_str()));
            else name_card(v);
        }
    }
    return cardid != 0;
}

// The card number an ordinal names: FIRST is the stack's first card, LAST its last.
int ordinal_card(int16_t ord) {
    if (NumberCard <= 0) return 0;
    switch (ord) {
    case kOrdLast: return NumberCard - 1;
    case kOrdMiddle: return NumberCard / 2;
    case kOrdAny: return roam_rand() % NumberCard;
    case kOrdThis: return currentcard;
    default: return ord - 1;
    }
}

}  // namespace

int16_t descriptor(int16_t type) {
    if (type == OBJ_CARD) return card_descriptor();
    return field_ref(type);
}

int parse_object(int16_t* type, int16_t* number) {
    lex1();
    switch (tokenval) {
    case K_BACKGROUND:
        lex1();
        if (tokenval == K_BUTTON) {
            *type = OBJ_BG_BUTTON;
            *number = button_ref(OBJ_BG_BUTTON);
        } else if (tokenval == K_FIELD) {
            *type = OBJ_BG_FIELD;
            *number = field_ref(OBJ_BG_FIELD);
        } else {
            backtrack();
            *type = OBJ_BKGD;
            *number = int16_t(currentbkgd);
        }
        return 1;
    case K_BUTTON:
        if (*type != OBJ_BG_BUTTON) *type = OBJ_CD_BUTTON;
        *number = button_ref(*type);
        return 1;
    case K_CARD:
        lex1();
        if (tokenval == K_FIELD) {
            *type = OBJ_CD_FIELD;
            *number = field_ref(OBJ_CD_FIELD);
            return 1;
        }
        if (tokenval == K_BUTTON) {
            *type = OBJ_CD_BUTTON;
            *number = button_ref(OBJ_CD_BUTTON);
            return 1;
        }
        *type = OBJ_CARD;
        if (tokenval == T_QUOTED || tokenval == T_NUMBER || tokenval == K_ID) {
            backtrack();
            card_descriptor();
            *number = int16_t(cardid ? get_cardnum(cardid) : -99);
        } else {
            backtrack();
            cardid = wrkcard.cardid;
            *number = int16_t(currentcard);
        }
        return 1;
    case K_FIELD:
        if (*type != OBJ_CD_FIELD) *type = OBJ_BG_FIELD;
        *number = field_ref(*type);
        return 1;
    case K_ME: *type = OBJ_ME; return 1;
    case K_THE:
        lex1();   // TARGET
        *type = OBJ_TARGET;
        return 1;
    case K_TARGET: *type = OBJ_TARGET; return 1;
    case K_STACK: *type = OBJ_STACK; return 1;
    default: break;
    }
    if (!chk_ordinal(tokenval)) return 0;
    int16_t ord = accept_ordinal(tokenval);
    lex1();
    if (tokenval == K_BACKGROUND) {
        *type = OBJ_BKGD;
        *number = int16_t(ord == kOrdThis ? currentbkgd : 0);
        return 1;
    }
    *type = OBJ_CARD;
    *number = int16_t(ordinal_card(ord));
    cardid = card_by_number(*number);
    return 1;
}

// ---- names and locations --------------------------------------------------------------------

namespace {

std::string card_name_form(int16_t form) {
    std::string quoted = "\"" + std::string(cardname) + "\"";
    if (form == K_ABBREVIATED) return "CARD " + quoted;
    if (form == K_LONG)
        return "CARD " + quoted + " OF STACK \"" + get_stack_name(currentstack) + "\"";
    return cardname;
}

std::string field_name(int16_t type, int16_t number) {
    const fld1* t = field_table(field_layer(type));
    int i = number - 1;
    if (i < 0 || i >= kMaxFields || t[i].available != 1) return "";
    char name[kFieldNameRead + 1] = "";
    partbyteread(name, kFieldNameRead, t[i].scriptloc);
    name[kFieldNameRead] = 0;
    strup(name);
    return name;
}

// The rectangle of a button or field numbered from 1; false when there is none.
bool part_rect(int16_t type, int16_t number, int r[4]) {
    int i = number - 1;
    if (is_button(type)) {
        if (i < 0 || i >= kMaxButtons) return false;
        const but1& b = button_table(type)[i];
        if (b.available != 1) return false;
        r[0] = b.rectlux, r[1] = b.rectluy, r[2] = b.rectrlx, r[3] = b.rectrly;
        return true;
    }
    if (is_field(type)) {
        if (i < 0 || i >= kMaxFields) return false;
        const fld1& f = field_table(field_layer(type))[i];
        if (f.available != 1) return false;
        r[0] = f.rectlux, r[1] = f.rectluy, r[2] = f.rectrlx, r[3] = f.rectrly;
        return true;
    }
    return false;
}

// ME and THE TARGET as the part they stand for: the clicked button or field, from 1.
void resolve_target(int16_t* type, int16_t* number) {
    if (*type == OBJ_ME || *type == OBJ_TARGET) {
        *type = int16_t(targettype);
        *number = int16_t(targetnum + 1);
    }
}

}  // namespace

int16_t find_ptr(int16_t form, int16_t property, int16_t type, int16_t number) {
    if (property == K_LOC) {
        resolve_target(&type, &number);
        int r[4];
        if (!part_rect(type, number, r)) return s2h("");
        char buf[32];
        std::snprintf(buf, sizeof buf, "%d, %d", r[0] + (r[2] - r[0]) / 2, r[1] + (r[3] - r[1]) / 2);
        return s2h(buf);
    }
    if (property != K_NAME) return s2h("");
    switch (type) {
    case OBJ_CARD: return mktext(card_name_form(form));
    case OBJ_CD_BUTTON: case OBJ_BG_BUTTON: return get_but_name(type, number);
    case OBJ_CD_FIELD: case OBJ_BG_FIELD: return mktext(field_name(type, number));
    case OBJ_TARGET: return s2h(target);
    case OBJ_ME: return s2h(form == K_NAME || form == K_SHORT ? cardname : "");
    case OBJ_STACK: return s2h(get_stack_name(currentstack));
    default: return s2h("");
    }
}

// ---- THE property OF object -----------------------------------------------------------------

namespace {

bool visible_word(int16_t w) {
    return w == K_VISIBLE || (w >= K_TEXTALIGN && w <= K_TEXTSTYLE) || w == K_LOCKTEXT ||
           w == K_SCROLL || w == K_SHOWLINES || w == K_STYLE;
}

bool hilite_word(int16_t w) { return w == K_HILITE || w == K_AUTOHILITE || w == K_WIDEHILITE; }

int16_t truth(bool b) { return s2h(b ? "TRUE" : "FALSE"); }

// OF object: false when no reference follows.
bool of_object(int16_t* type, int16_t* number) {
    if (!accept(K_OF)) {
        backtrack();
        return false;
    }
    return parse_object(type, number) != 0;
}

int16_t name_property(int16_t form) {
    lex1();
    if (tokenval == K_TARGET) return s2h(target);
    backtrack();
    int16_t type = 0, number = -99;
    if (!of_object(&type, &number)) return s2h("");
    return find_ptr(form, K_NAME, type, number);
}

int16_t id_property() {
    int16_t type = 0, number = -99;
    if (!of_object(&type, &number)) return s2h("");
    char buf[40] = "";
    if (type == OBJ_CARD && number == currentcard)
        std::snprintf(buf, sizeof buf, "CARD ID %lu", (unsigned long)wrkcard.cardid);
    else if (type == OBJ_BKGD)
        std::snprintf(buf, sizeof buf, "%lu", (unsigned long)working_bkgd_id());
    return s2h(buf);
}

int16_t rect_property() {
    int16_t type = 0, number = -99;
    if (!of_object(&type, &number)) return s2h("");
    char buf[48] = "";
    if (type == OBJ_CARD) std::snprintf(buf, sizeof buf, "0,0,512,342");
    else if (type == OBJ_TARGET || type == OBJ_ME)
        std::snprintf(buf, sizeof buf, "%d,%d,%d,%d", targetlux, targetluy, targetrlx, targetrly);
    return s2h(buf);
}

int16_t script_property() {
    int16_t type = 0, number = -99;
    if (!of_object(&type, &number)) return s2h("");
    if (type == OBJ_CARD && number == currentcard) {
        int16_t h = find_card_script(currentcard);
        return h == kNoHandle ? s2h("") : h;
    }
    if (type == OBJ_CD_BUTTON) return find_cd_button_script(number, 0);
    return s2h("");
}

int16_t hilite_property() {
    int16_t type = 0, number = -99;
    if (!of_object(&type, &number)) return s2h("");
    resolve_target(&type, &number);
    if (!is_button(type) || number < 1 || number > kMaxButtons) return s2h("FALSE");
    const but1& b = button_table(type)[number - 1];
    return truth(b.available == 1 && (b.flag & kHilite));
}

int16_t visible_property() {
    int16_t type = OBJ_BG_FIELD, number = -99;
    if (!of_object(&type, &number)) return s2h("");
    resolve_target(&type, &number);
    if (is_field(type)) return truth(find_field_visible(type, number - 1) != 0);
    if (is_button(type) && number >= 1 && number <= kMaxButtons) {
        const but1& b = button_table(type)[number - 1];
        return truth(b.available == 1 && is_button_visible(&b));
    }
    return s2h("FALSE");
}

}  // namespace

int16_t the_property(int16_t word) {
    switch (word) {
    case K_NAME: return name_property(K_NAME);
    case K_ID: return id_property();
    case K_LOC: {
        int16_t type = 0, number = -99;
        if (!of_object(&type, &number)) return s2h("");
        return find_ptr(K_NAME, K_LOC, type, number);
    }
    case K_RECT: return rect_property();
    case K_SCRIPT: return script_property();
    default: break;
    }
    if (hilite_word(word)) return hilite_property();
    if (visible_word(word)) return visible_property();
    return kNoHandle;
}

int16_t the_name(int16_t form) { return name_property(form); }
