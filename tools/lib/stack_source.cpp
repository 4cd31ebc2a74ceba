// stack_source.cpp: the stack source text: a line-oriented reader with file:line errors, and
// the writer that the dumper uses (its output reads back to the same stack).
#include "tools/lib/stack_source.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace stacksrc {

namespace {

const std::map<std::string, int> kStyles = {
    {"transparent", 0}, {"opaque", 1},   {"rectangle", 2}, {"roundrect", 3},
    {"shadow", 4},      {"checkbox", 5}, {"radio", 6},     {"scrolling", 7},
};

struct Fail {
    std::string message;
};

// A failure already placed at its file and line (from an included file).
struct Placed {
    std::string message;
};

struct Token {
    std::string text;
    bool quoted = false;
};

int hexval(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::vector<Token> tokenize(const std::string& line) {
    std::vector<Token> out;
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        if (c == '#') break;
        if (c != '"') {
            size_t j = i;
            while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
            out.push_back({line.substr(i, j - i), false});
            i = j;
            continue;
        }
        std::string s;
        for (++i;; ++i) {
            if (i >= line.size()) throw Fail{"unterminated string"};
            c = line[i];
            if (c == '"') {
                ++i;
                break;
            }
            if (c != '\\') {
                s += c;
                continue;
            }
            if (++i >= line.size()) throw Fail{"unterminated string"};
            switch (line[i]) {
                case 'r': s += '\r'; break;
                case 'n': s += '\n'; break;
                case 't': s += '\t'; break;
                case '\\': s += '\\'; break;
                case '"': s += '"'; break;
                case 'x': {
                    int a = i + 2 < line.size() ? hexval(line[i + 1]) : -1;
                    int b = a >= 0 ? hexval(line[i + 2]) : -1;
                    if (b < 0) throw Fail{"\\x needs two hex digits"};
                    s += char(a * 16 + b);
                    i += 2;
                    break;
                }
                default: throw Fail{std::string("unknown escape \\") + line[i]};
            }
        }
        out.push_back({s, true});
    }
    return out;
}

long number(const Token& t, long lo, long hi, const char* what) {
    char* end = nullptr;
    long v = t.quoted ? 0 : std::strtol(t.text.c_str(), &end, 10);
    if (t.quoted || t.text.empty() || *end || v < lo || v > hi)
        throw Fail{std::string(what) + " must be a number from " + std::to_string(lo) + " to " +
                   std::to_string(hi) + ", not '" + t.text + "'"};
    return v;
}

struct Parser {
    explicit Parser(Stack& st) : s(st) {}
    Stack& s;
    Object* obj = nullptr;
    bool obj_is_card = false;
    Part* part = nullptr;
    std::string* block = nullptr;   // where | and : lines go
    bool block_closed = false;
    std::string* lines_of = nullptr;   // the script block whose lines are counted in script_lines
    ScriptAt* script_lines = nullptr;
    int at_line = 0;                   // the source line being read
    std::vector<Token> t;
    int file = 0;                   // index in s.files of the file being read
    std::vector<int> reading;       // the files being read, the includer before the included

    bool past_stack_lines() const { return !s.bkgds.empty() || !s.cards.empty(); }

    void need(size_t lo, size_t hi) {
        if (t.size() < lo || t.size() > hi)
            throw Fail{"'" + t[0].text + "' takes " +
                       (lo == hi ? std::to_string(lo - 1)
                                 : std::to_string(lo - 1) + " to " + std::to_string(hi - 1)) +
                       " values"};
    }
    std::string text_at(size_t i) {
        if (!t[i].quoted) throw Fail{"'" + t[0].text + "' wants a quoted text"};
        return t[i].text;
    }
    // A block: an inline quoted text, or the | and : lines that follow.
    void open_block(std::string& target, size_t at, ScriptAt* where = nullptr) {
        target.clear();
        block = nullptr;
        lines_of = nullptr;
        if (where) {
            where->file = file;
            where->lines.clear();
        }
        if (t.size() > at) {
            target = text_at(at);
            if (t.size() > at + 1) throw Fail{"unexpected '" + t[at + 1].text + "'"};
            if (where) where->lines.push_back(at_line);
        } else {
            block = &target;
            block_closed = false;
            if (where) {
                lines_of = &target;
                script_lines = where;
            }
        }
    }
    Object& need_obj(const char* what) {
        if (!obj) throw Fail{std::string("'") + what + "' outside a card or background"};
        return *obj;
    }
    Object& need_card(const char* what) {
        if (!obj || !obj_is_card) throw Fail{std::string("'") + what + "' outside a card"};
        return *obj;
    }
    Part& need_part() {
        if (!part) throw Fail{"'" + t[0].text + "' outside a button or field"};
        return *part;
    }

    void stack_word(const std::string& w) {
        if (w == "stack") {
            need(2, 2);
            s.name = text_at(1);
        } else if (w == "file") {
            need(2, 2);
            s.file = t[1].text;
        } else if (w == "id" && !obj) {
            need(2, 2);
            s.id = uint32_t(number(t[1], 0, 4294967295L, "id"));
        } else if (w == "current-background") {
            need(2, 2);
            s.current_bkgd = uint32_t(number(t[1], 0, 4294967295L, "id"));
        } else if (w == "current-card") {
            need(2, 2);
            s.current_card = uint32_t(number(t[1], 0, 4294967295L, "id"));
        } else if (w == "start") {
            need(2, 2);
            s.start = int(number(t[1], 0, 32767, "start"));
        } else
            throw Fail{"unknown word '" + w + "'"};
    }

    void object_word(const std::string& w, int line) {
        if (w == "background" || w == "card") {
            bool card = w == "card";
            Object o;
            o.file = file;
            o.line = line;
            if (t.size() < 2) throw Fail{"'" + w + "' needs an id"};
            o.id = uint32_t(number(t[1], 1, 4294967295L, "id"));
            size_t i = 2;
            if (card) {
                if (i < t.size() && t[i].quoted) o.name = t[i++].text;
                if (i < t.size() && t[i].text == "background" && !t[i].quoted) {
                    if (i + 1 >= t.size()) throw Fail{"'background' needs an id"};
                    o.bkgd = uint32_t(number(t[i + 1], 1, 4294967295L, "background id"));
                    i += 2;
                } else if (!s.bkgds.empty()) {
                    o.bkgd = s.bkgds.back().id;
                } else {
                    throw Fail{"a card needs a background"};
                }
            }
            if (i < t.size()) throw Fail{"unexpected '" + t[i].text + "'"};
            auto& list = card ? s.cards : s.bkgds;
            list.push_back(o);
            obj = &list.back();
            obj_is_card = card;
            part = nullptr;
            return;
        }
        if (w == "resource") {
            if (t.size() < 2) throw Fail{"'resource' needs a name"};
            s.texts.push_back({text_at(1), "", file, line});
            obj = nullptr;
            part = nullptr;
            open_block(s.texts.back().text, 2);
            return;
        }
        if (w == "picture") return picture(need_obj("picture"), line);
        if (w == "bmpflag") {
            need(2, 2);
            need_obj("bmpflag").bmpflag = int(number(t[1], -32768, 32767, "bmpflag"));
            return;
        }
        if (w == "text" || w == "bgtext") {
            Object& o = need_card(w.c_str());
            if (t.size() < 2) throw Fail{"'" + w + "' needs a field id"};
            long id = number(t[1], 1, 32767, "field id");
            o.contents.push_back({int16_t(w == "text" ? -id : id), "", file, line});
            open_block(o.contents.back().bytes, 2);
            o.contents.back().bytes.insert(0, 1, '\0');   // plain text follows a 0 byte
            return;
        }
        if (w == "contents") {
            Object& o = need_card("contents");
            if (t.size() < 2) throw Fail{"'contents' needs an owner"};
            // The owner is a field's id, negative for the card's own: 0 names no field (and
            // would be written back as a field id the parser refuses).
            long owner = number(t[1], -32767, 32767, "owner");
            if (owner == 0) throw Fail{"'contents' owner must be a field id, negative for a card field, not 0"};
            o.contents.push_back({int16_t(owner), "", file, line});
            open_block(o.contents.back().bytes, 2);
            return;
        }
        if (w == "button" || w == "field") {
            Object& o = need_obj(w.c_str());
            Part p;
            p.field = w == "field";
            p.file = file;
            p.line = line;
            if (t.size() < 2) throw Fail{"'" + w + "' needs an id"};
            p.id = uint16_t(number(t[1], 1, 32767, "part id"));
            if (t.size() > 2) p.name = text_at(2);
            if (t.size() > 3) throw Fail{"unexpected '" + t[3].text + "'"};
            o.parts.push_back(p);
            part = &o.parts.back();
            return;
        }
        if (w == "script") {
            // The stack's own script comes before the first background: after it, a script
            // outside any object would silently replace the stack script.
            if (!part && !obj && past_stack_lines())
                throw Fail{"'script' outside a card, background or part (the stack script "
                           "belongs before the first background)"};
            std::string& target = part ? part->script : obj ? obj->script : s.script;
            ScriptAt& where = part ? part->script_at : obj ? obj->script_at : s.script_at;
            return open_block(target, 1, &where);
        }
        part_word(w);
    }

    void picture(Object& o, int line) {
        if (t.size() < 2) throw Fail{"'picture' needs a path"};
        Picture p;
        p.path = text_at(1);
        p.file = file;
        p.line = line;
        bool pcx = p.path.size() > 4 && (p.path.substr(p.path.size() - 4) == ".pcx" ||
                                         p.path.substr(p.path.size() - 4) == ".PCX");
        p.kind = pcx ? Picture::AsIs : Picture::Pcx4;
        for (size_t i = 2; i < t.size(); ++i) {
            const std::string& w = t[i].text;
            if (pcx) throw Fail{"a PCX picture is taken as it is: no '" + w + "'"};
            if (w == "planes" && i + 1 < t.size()) {
                long n = number(t[++i], 1, 4, "planes");
                if (n != 1 && n != 4) throw Fail{"planes must be 1 or 4"};
                if (p.kind != Picture::Packed) p.kind = n == 1 ? Picture::Pcx1 : Picture::Pcx4;
            } else if (w == "at" && i + 2 < t.size()) {
                p.x = int(number(t[i + 1], 0, 511, "x"));
                p.y = int(number(t[i + 2], 0, 341, "y"));
                i += 2;
            } else if (w == "transparent") {
                p.transparent = true;
            } else if (w == "packed") {
                p.kind = Picture::Packed;
            } else {
                throw Fail{"unknown picture option '" + w + "'"};
            }
        }
        if (p.kind == Picture::Packed && (p.x || p.y)) throw Fail{"a packed picture lies at 0 0"};
        o.has_picture = true;
        o.picture = p;
    }

    void part_word(const std::string& w) {
        static const char* const words[] = {"rect",   "style",   "hidden",    "flags", "showname",
                                            "hilite", "display", "icon",      "font",  "size",
                                            "height", "align",   "textstyle", "kept"};
        bool known = false;
        for (const char* k : words) known |= w == k;
        if (!known) throw Fail{"unknown word '" + w + "'"};
        Part& p = need_part();
        auto num16 = [&](const char* what) {
            need(2, 2);
            return uint16_t(number(t[1], -32768, 65535, what));
        };
        if (w == "rect") {
            need(5, 5);
            p.left = int16_t(number(t[1], -32768, 32767, "left"));
            p.top = int16_t(number(t[2], -32768, 32767, "top"));
            p.right = int16_t(number(t[3], -32768, 32767, "right"));
            p.bottom = int16_t(number(t[4], -32768, 32767, "bottom"));
        } else if (w == "style") {
            need(2, 2);
            auto it = kStyles.find(t[1].text);
            p.style = uint8_t(it != kStyles.end() ? it->second : number(t[1], 0, 255, "style"));
        } else if (w == "hidden") {
            need(1, 1);
            p.flags |= 0x80;
        } else if (w == "flags") {
            need(2, 2);
            p.flags = uint8_t((p.flags & 0x80) | number(t[1], 0, 127, "flags"));
        } else if (w == "showname") {
            need(1, 1);
            p.display |= 0x80;
        } else if (w == "hilite") {
            need(1, 1);
            p.display |= 0x40;
        } else if (w == "display") {
            need(2, 2);
            p.display = uint8_t((p.display & 0xC0) | number(t[1], 0, 63, "display"));
        } else if (w == "icon")
            p.icon = num16("icon");
        else if (w == "font")
            p.font = num16("font");
        else if (w == "size")
            p.size = num16("size");
        else if (w == "height")
            p.height = num16("height");
        else if (w == "align")
            p.align = num16("align");
        else if (w == "textstyle")
            p.textstyle = num16("textstyle");
        else if (w == "kept")
            p.kept = num16("kept");
        else
            throw Fail{"unknown word '" + w + "'"};
    }

    void line(const std::string& raw, int n) {
        at_line = n;
        size_t a = raw.find_first_not_of(" \t");
        if (a != std::string::npos && (raw[a] == '|' || raw[a] == ':')) {
            if (!block || block_closed) throw Fail{"a text line outside a script or text block"};
            if (block == lines_of && script_lines) script_lines->lines.push_back(n);
            std::string text = raw.substr(a + 1);
            if (!text.empty() && text[0] == ' ') text.erase(0, 1);
            if (!text.empty() && text.back() == '\r') text.pop_back();
            *block += text;
            if (raw[a] == '|')
                *block += '\r';
            else
                block_closed = true;
            return;
        }
        t = tokenize(raw);
        if (t.empty()) return;
        block = nullptr;
        lines_of = nullptr;
        script_lines = nullptr;
        if (t[0].quoted) throw Fail{"a line starts with a word, not a text"};
        const std::string& w = t[0].text;
        static const char* const stack_words[] = {"stack", "file", "current-background",
                                                  "current-card", "start"};
        for (const char* sw : stack_words)
            if (w == sw) {
                if (obj || past_stack_lines())
                    throw Fail{"'" + w + "' belongs before the first background"};
                return stack_word(w);
            }
        if (w == "id" && !obj) return stack_word(w);
        if (w == "include") return include();
        object_word(w, n);
    }

    // include "PATH": the file's lines are read in place of this one. They start outside any
    // card or background, and so do the lines after it.
    void include() {
        need(2, 2);
        std::string path = text_at(1);
        if (path.empty()) throw Fail{"'include' needs a file"};
        namespace fs = std::filesystem;
        fs::path named = fs::path(path).is_absolute()
                             ? fs::path(path)
                             : fs::path(s.files[size_t(file)]).parent_path() / path;
        std::string name = named.lexically_normal().string();
        std::error_code ec;
        fs::path key = fs::weakly_canonical(named, ec);
        for (int f : reading) {
            std::error_code ec2;
            if (fs::weakly_canonical(fs::path(s.files[size_t(f)]), ec2) == key)
                throw Fail{"'" + path + "' includes itself"};
        }
        // Only a regular file: a device or a pipe could be read for ever.
        std::ifstream in;
        if (fs::is_regular_file(named, ec)) in.open(named, std::ios::binary);
        if (!in.is_open() || !in) throw Fail{"cannot read '" + name + "'"};
        std::stringstream text;
        text << in.rdbuf();
        s.files.push_back(name);
        int outer = file;
        obj = nullptr;
        part = nullptr;
        read(text.str(), int(s.files.size()) - 1);
        file = outer;
        obj = nullptr;
        part = nullptr;
        block = nullptr;
        lines_of = nullptr;
    }

    // Reads the lines of one file; a failure is placed at its file and line.
    void read(const std::string& text, int index) {
        file = index;
        reading.push_back(index);
        std::istringstream in(text);
        std::string raw;
        int n = 0;
        try {
            while (std::getline(in, raw)) {
                ++n;
                line(raw, n);
            }
        } catch (const Fail& f) {
            throw Placed{s.where(index, n) + ": " + f.message};
        }
        block = nullptr;
        lines_of = nullptr;
        reading.pop_back();
    }
};

void check(const Stack& s) {
    auto fail_at = [&](int file, int line, const std::string& m) {
        throw Placed{s.where(file, line) + ": " + m};
    };
    auto fail = [&](int line, const std::string& m) { fail_at(0, line, m); };
    if (s.name.empty() || s.name.size() > 19)
        fail(1, "the stack needs a name of 1 to 19 characters");
    if (s.file.empty() || s.file.size() > 9)
        fail(1, "the stack needs a file name of 1 to 9 characters");
    for (char c : s.file)
        if (c == '/' || c == '\\' || c == '.') fail(1, "a file name has no '/', '\\' or '.'");
    std::map<uint32_t, int> ids;
    for (const Object& b : s.bkgds)
        if (!ids.emplace(b.id, b.line).second)
            fail_at(b.file, b.line, "background id " + std::to_string(b.id) + " used twice");
    ids.clear();
    for (const Object& c : s.cards) {
        if (!ids.emplace(c.id, c.line).second)
            fail_at(c.file, c.line, "card id " + std::to_string(c.id) + " used twice");
        bool found = false;
        for (const Object& b : s.bkgds) found |= b.id == c.bkgd;
        if (!found) fail_at(c.file, c.line, "no background " + std::to_string(c.bkgd));
        if (c.name.size() > 38) fail_at(c.file, c.line, "a card name has at most 38 characters");
        if (c.name.find('\0') != std::string::npos || c.name.find('\n') != std::string::npos)
            fail_at(c.file, c.line, "a card name holds no zero byte or line end");
    }
    for (const auto* list : {&s.bkgds, &s.cards})
        for (const Object& o : *list) {
            std::map<uint16_t, int> parts;
            for (const Part& p : o.parts)
                if (!parts.emplace(p.id, p.line).second)
                    fail_at(p.file, p.line,
                            "part id " + std::to_string(p.id) + " used twice in one layer");
        }
}

}   // namespace

std::string Stack::where(int f, int line) const {
    const std::string& name = f >= 0 && size_t(f) < files.size() ? files[size_t(f)] : source;
    return name + ":" + std::to_string(line);
}

bool parse(const std::string& text, const std::string& filename, Stack& out, std::string& error) {
    out = Stack{};
    out.source = filename;
    out.files = {filename};
    Parser p(out);
    try {
        p.read(text, 0);
        check(out);
    } catch (const Placed& f) {
        error = f.message;
        return false;
    }
    return true;
}

int ScriptAt::line(int n) const {
    if (lines.empty()) return 0;
    if (n < 1) n = 1;
    return lines[size_t(n) <= lines.size() ? size_t(n) - 1 : lines.size() - 1];
}

std::string quote(const std::string& bytes) {
    static const char hex[] = "0123456789ABCDEF";
    std::string q = "\"";
    for (char ch : bytes) {
        uint8_t c = uint8_t(ch);
        if (c == '"' || c == '\\')
            q += '\\', q += ch;
        else if (c == '\r')
            q += "\\r";
        else if (c == '\n')
            q += "\\n";
        else if (c == '\t')
            q += "\\t";
        else if (c < 0x20 || c >= 0x7F)
            q += "\\x", q += hex[c >> 4], q += hex[c & 15];
        else
            q += ch;
    }
    return q + "\"";
}

namespace {

// A block after its opening words: | lines (each ends with a carriage return) and a last :
// line without one; texts that no line can carry go inline. Letters of the 8-bit set above
// 127 go inline too, as \xHH: written raw they would be taken for UTF-8 by an editor.
void block(std::ostringstream& o, const std::string& head, const std::string& text,
           const std::string& indent) {
    if (text.empty()) return;
    bool lines = text.find('\n') == std::string::npos;
    for (char c : text) lines &= c != 0 && uint8_t(c) < 0x80;
    if (!lines) {
        o << indent << head << " " << quote(text) << "\n";
        return;
    }
    o << indent << head << "\n";
    size_t at = 0;
    while (at < text.size()) {
        size_t cr = text.find('\r', at);
        std::string l = text.substr(at, cr == std::string::npos ? std::string::npos : cr - at);
        o << indent << (cr == std::string::npos ? ":" : "|") << (l.empty() ? "" : " ") << l << "\n";
        if (cr == std::string::npos) break;
        at = cr + 1;
    }
}

const char* style_name(uint8_t style) {
    for (const auto& [name, code] : kStyles)
        if (code == style) return name.c_str();
    return nullptr;
}

void write_part(std::ostringstream& o, const Part& p) {
    o << "  " << (p.field ? "field " : "button ") << p.id;
    if (!p.name.empty()) o << " " << quote(p.name);
    o << "\n    rect " << p.left << " " << p.top << " " << p.right << " " << p.bottom << "\n";
    const char* sn = style_name(p.style);
    o << "    style " << (sn ? std::string(sn) : std::to_string(p.style)) << "\n";
    if (p.flags & 0x80) o << "    hidden\n";
    if (p.flags & 0x7F) o << "    flags " << (p.flags & 0x7F) << "\n";
    if (p.display & 0x80) o << "    showname\n";
    if (p.display & 0x40) o << "    hilite\n";
    if (p.display & 0x3F) o << "    display " << (p.display & 0x3F) << "\n";
    Part d;
    auto num = [&](const char* w, uint16_t v, uint16_t def) {
        if (v != def) o << "    " << w << " " << v << "\n";
    };
    num("icon", p.icon, d.icon);
    num("font", p.font, d.font);
    num("size", p.size, d.size);
    num("height", p.height, d.height);
    num("align", p.align, d.align);
    num("textstyle", p.textstyle, d.textstyle);
    num("kept", p.kept, d.kept);
    block(o, "script", p.script, "    ");
}

void write_object(std::ostringstream& o, const Object& b, bool card) {
    o << "\n" << (card ? "card " : "background ") << b.id;
    if (card) o << " " << quote(b.name) << " background " << b.bkgd;
    o << "\n";
    if (b.has_picture) {
        const Picture& p = b.picture;
        o << "  picture " << quote(p.path);
        if (p.kind == Picture::Pcx1) o << " planes 1";
        if (p.kind == Picture::Packed) o << " packed";
        if (p.x || p.y) o << " at " << p.x << " " << p.y;
        if (p.transparent) o << " transparent";
        o << "\n";
    }
    if (b.bmpflag != -1 && b.bmpflag != (b.has_picture ? 1 : 0))
        o << "  bmpflag " << b.bmpflag << "\n";
    block(o, "script", b.script, "  ");
    for (const Contents& c : b.contents) {
        bool plain = !c.bytes.empty() && c.bytes[0] == 0;
        if (plain) {
            std::string head = (c.owner < 0 ? "text " : "bgtext ") +
                               std::to_string(c.owner < 0 ? -c.owner : c.owner);
            std::string t = c.bytes.substr(1);
            if (t.empty())
                o << "  " << head << " \"\"\n";
            else
                block(o, head, t, "  ");
        } else {
            o << "  contents " << c.owner << " " << quote(c.bytes) << "\n";
        }
    }
    for (const Part& p : b.parts) write_part(o, p);
}

}   // namespace

std::string write(const Stack& s) {
    std::ostringstream o;
    o << "# Stack source (see content/stacks/FORMAT.md).\n";
    o << "stack " << quote(s.name) << "\nfile " << s.file << "\n";
    if (s.id) o << "id " << s.id << "\n";
    if (s.current_bkgd) o << "current-background " << s.current_bkgd << "\n";
    if (s.current_card) o << "current-card " << s.current_card << "\n";
    if (s.start >= 0) o << "start " << s.start << "\n";
    block(o, "script", s.script, "");
    for (const Object& b : s.bkgds) write_object(o, b, false);
    for (const Object& c : s.cards) write_object(o, c, true);
    if (!s.texts.empty()) o << "\n";
    for (const TextResource& t : s.texts) {
        if (t.text.empty())
            o << "resource " << quote(t.name) << " \"\"\n";
        else
            block(o, "resource " + quote(t.name), t.text, "");
    }
    return o.str();
}

}   // namespace stacksrc
