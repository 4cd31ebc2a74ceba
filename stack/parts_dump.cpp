// parts_dump.cpp: the buttons and fields of the working card and background in the state dump.
#include <string>

#include "display/charset.h"
#include "host/byteorder.h"
#include "stack/button.h"
#include "stack/card.h"
#include "stack/field.h"
#include "stack/stack_dump.h"
#include "stack/stackfile.h"

namespace {

constexpr int kDumpNameRead = 60;

// The style names of the stack sources.
std::string style_name(int code) {
    static const char* const names[] = {"transparent", "opaque", "rectangle", "roundrect",
                                        "shadow",      "checkbox", "radio",    "scrolling"};
    if (code >= 0 && code < 8) return names[code];
    return std::to_string(code);
}

template <typename Part>
nlohmann::json part_rect(const Part& p) {
    return nlohmann::json::array({p.rectlux, p.rectluy, p.rectrlx, p.rectrly});
}

std::string part_name(uint32_t scriptloc) {
    char name[kDumpNameRead + 1];
    partbyteread(name, kDumpNameRead, scriptloc);
    name[kDumpNameRead] = 0;
    return charset_to_utf8(name);
}

std::string field_text(const fld1& f, int layer) {
    int idx, len;
    if (!flddataptr || !Getflddata(f.id, layer, swab16(wrkcard.Nflddata), &idx, &len)) return "";
    std::string bytes;
    for (int i = 0; i < len; i++) {
        const uint8_t c = flddataptr[idx + i];
        if (i == 0 && c == 0) continue;  // the text's leading byte
        if (c == 0) break;
        bytes += char(c);
    }
    return charset_to_utf8(bytes);
}

void dump_buttons(nlohmann::json& out, const but1* table, const char* layer) {
    for (int i = 0; i < kMaxButtons; i++) {
        const but1& b = table[i];
        if (b.available != 1) continue;
        out.push_back({{"layer", layer},
                       {"number", i + 1},
                       {"id", b.id},
                       {"name", part_name(b.scriptloc)},
                       {"visible", is_button_visible(&b) != 0},
                       {"hilite", (b.flag & kHilite) != 0},
                       {"rect", part_rect(b)},
                       {"style", style_name(button_style(&b))}});
    }
}

void dump_fields(nlohmann::json& out, const fld1* table, const char* layer, int layer_id) {
    for (int i = 0; i < kMaxFields; i++) {
        const fld1& f = table[i];
        if (f.available != 1) continue;
        out.push_back({{"layer", layer},
                       {"number", i + 1},
                       {"id", f.id},
                       {"name", part_name(f.scriptloc)},
                       {"visible", is_field_visible(&f) != 0},
                       {"rect", part_rect(f)},
                       {"style", style_name(field_style(&f))},
                       {"text", field_text(f, layer_id)}});
    }
}

}  // namespace

void parts_dump_state(nlohmann::json& dump) {
    nlohmann::json buttons = nlohmann::json::array(), fields = nlohmann::json::array();
    if (wrkcard.available) {
        dump_buttons(buttons, Cbutton, "card");
        dump_fields(fields, Cfield, "card", 0);
    }
    if (wrkbkgd.available) {
        dump_buttons(buttons, Bbutton, "background");
        dump_fields(fields, Bfield, "background", 1);
    }
    dump["buttons"] = buttons;
    dump["fields"] = fields;
}
