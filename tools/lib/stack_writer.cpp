// stack_writer.cpp: the stack compiler's back end: records, index files, card names, the
// function index, text resources and pictures, all laid out as the player reads them.
#include "tools/lib/stack_writer.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "host/byteorder.h"
#include "script/store_scan.h"
#include "stack/card.h"
#include "stack/field.h"
#include "stack/button.h"
#include "stack/objects.h"
#include "stack/stackfmt.h"
#include "stack/textrsc.h"
#include "tools/lib/picture_encode.h"

namespace stackwrite {

namespace fmt = stackfmt;
using stacksrc::Object;
using stacksrc::Part;
using Bytes = std::vector<uint8_t>;

namespace {

constexpr int kMaxRecordSize = 32767;
constexpr int kMaxContents = 13900;
constexpr int kMaxHandlerName = 19;
constexpr int kMaxHandlers = 40;

struct Fail {
    int file, line;     // the place in the source: Stack::files[file], line
    std::string message;
};

void put16(Bytes& b, size_t at, uint16_t v) { put_be16(&b[at], v); }
void append(Bytes& b, const std::string& s) { b.insert(b.end(), s.begin(), s.end()); }

std::string upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = char(c - 32);
    return s;
}

struct Writer {
    const stacksrc::Stack& s;
    std::string base;
    std::vector<std::string>& warnings;
    std::vector<std::string> picture_dirs;   // looked in when a picture is not beside the source
    Bytes grp;
    std::map<Bytes, int32_t> placed;   // identical pictures share one copy

    void warn(int file, int line, const std::string& m) {
        warnings.push_back(s.where(file, line) + ": warning: " + m);
    }

    // The handler scan of a card, background or part script area, with its limits.
    void check_handlers(const std::string& area, int file, int line, bool table) {
        auto found = scan_script(area);
        for (const Handler& h : found)
            if (h.name.size() > size_t(kMaxHandlerName))
                warn(file, line, "handler name " + h.name + " is longer than 19 characters");
        if (table && found.size() > size_t(kMaxHandlers))
            warn(file, line, std::to_string(found.size()) + " handlers: the player keeps the first 40");
    }

    Bytes part_record(const Part& p) {
        if (p.name.find('\0') != std::string::npos)
            throw Fail{p.file, p.line, "a part name holds no zero byte"};
        Bytes r(fmt::kPartHeader, 0);
        append(r, p.name);
        r.push_back(0);
        append(r, p.script);
        if (r.size() > size_t(kMaxRecordSize))
            throw Fail{p.file, p.line, "part record longer than 32767 bytes"};
        uint8_t kind = p.field ? fmt::kKindField : fmt::kKindButton;
        fmt::put_part_head(r.data(), {uint16_t(r.size()), p.id, kind, p.flags, p.top, p.left,
                                      p.bottom, p.right, p.display, p.style, p.kept, p.icon,
                                      p.align, p.font, p.size, p.textstyle, p.height});
        std::string area(r.begin() + fmt::kPartHeader, r.end());
        check_handlers(area, p.file, p.line, false);
        return r;
    }

    Bytes parts(const Object& o, int cap, const char* what) {
        if (o.parts.size() > size_t(cap))
            throw Fail{o.file, o.line, std::string("a ") + what + " holds at most " + std::to_string(cap) +
                                   " parts"};
        int buttons = 0, fields = 0;
        Bytes out;
        for (const Part& p : o.parts) {
            (p.field ? fields : buttons)++;
            Bytes r = part_record(p);
            out.insert(out.end(), r.begin(), r.end());
        }
        if (buttons > kMaxButtons) throw Fail{o.file, o.line, "more than 70 buttons"};
        if (fields > kMaxFields) throw Fail{o.file, o.line, "more than 50 fields"};
        return out;
    }

    Bytes bkgd_record(const Object& b) {
        Bytes r(fmt::kBkgdParts, 0);
        Bytes p = parts(b, kMaxBkgdParts, "background");
        r.insert(r.end(), p.begin(), p.end());
        append(r, b.script);
        if (r.size() > size_t(kMaxRecordSize))
            throw Fail{b.file, b.line, "background record longer than 32767 bytes"};
        int cards = 0;
        for (const Object& c : s.cards) cards += c.bkgd == b.id;
        fmt::put_bkgd_head(r.data(), {uint32_t(r.size()), b.id, uint16_t(cards),
                                      uint16_t(b.parts.size())});
        check_handlers(b.script, b.file, b.line, true);
        return r;
    }

    void check_contents(const Object& c) {
        const Object* bk = nullptr;
        for (const Object& b : s.bkgds)
            if (b.id == c.bkgd) bk = &b;
        for (const auto& e : c.contents) {
            const Object* layer = e.owner < 0 ? &c : bk;
            int id = e.owner < 0 ? -e.owner : e.owner;
            bool found = false;
            for (const Part& p : layer->parts) found |= p.field && p.id == id;
            if (!found)
                warn(e.file, e.line, std::string("no ") + (e.owner < 0 ? "card" : "background") +
                                 " field " + std::to_string(id) + " for this text");
        }
    }

    Bytes card_record(const Object& c) {
        Bytes r(fmt::kCardParts, 0);
        Bytes p = parts(c, kMaxCardParts, "card");
        r.insert(r.end(), p.begin(), p.end());
        size_t contents_at = r.size();
        for (const auto& e : c.contents) {
            size_t at = r.size();
            r.resize(at + fmt::kContentsHead);
            put16(r, at, uint16_t(e.owner));
            put16(r, at + 2, uint16_t(e.bytes.size()));
            append(r, e.bytes);
            if (e.bytes.size() % 2) r.push_back(0);
        }
        size_t contents = r.size() - contents_at;
        if (contents > size_t(kMaxContents))
            throw Fail{c.file, c.line, "part contents longer than 13900 bytes"};
        check_contents(c);
        std::string area = c.name + '\0' + c.script;
        append(r, area);
        if (r.size() > size_t(kMaxRecordSize))
            throw Fail{c.file, c.line, "card record longer than 32767 bytes"};
        fmt::put_card_head(r.data(), {uint32_t(r.size()), c.id, c.bkgd, uint16_t(c.parts.size()),
                                      uint16_t(c.contents.size()), uint16_t(contents)});
        check_handlers(area, c.file, c.line, true);
        return r;
    }

    int32_t picture(const Object& o) {
        if (!o.has_picture) return kNoPictureLoc;
        const stacksrc::Picture& p = o.picture;
        // A picture is named relative to the folder of the file that names it.
        const std::string dir =
            p.file == 0 ? base : std::filesystem::path(s.files[size_t(p.file)]).parent_path().string();
        std::string path = dir.empty() || p.path[0] == '/' ? p.path : dir + "/" + p.path;
        if (p.path[0] != '/' && !std::filesystem::exists(path))
            for (const std::string& other : picture_dirs)
                if (std::filesystem::exists(other + "/" + p.path)) {
                    path = other + "/" + p.path;
                    break;
                }
        Bytes bytes;
        std::string err;
        if (p.kind == stacksrc::Picture::AsIs) {
            std::ifstream in(path, std::ios::binary);
            if (!in) throw Fail{p.file, p.line, "cannot read " + path};
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        } else {
            picture::Image img;
            bool ok = picture::read_png(path, img, err);
            // The player draws a picture by its own row length, but lays a transparent
            // one-plane picture through its mask at a stride of whole 16-pixel words.
            if (ok && p.kind == stacksrc::Picture::Pcx1 && p.transparent && img.width % 16)
                warn(p.file, p.line,
                     p.path + " is " + std::to_string(img.width) +
                         " pixels wide: the player draws a transparent one-plane picture's row "
                         "padding to "
                         "the right of a width that is not a multiple of 16");
            if (ok && p.kind == stacksrc::Picture::Packed)
                ok = picture::encode_packed(img, p.transparent, bytes, err);
            else if (ok)
                ok = picture::encode_pcx(
                    img, {p.kind == stacksrc::Picture::Pcx1 ? 1 : 4, p.x, p.y, p.transparent},
                    bytes, err);
            if (!ok) throw Fail{p.file, p.line, path + ": " + err};
        }
        auto [it, fresh] = placed.emplace(bytes, int32_t(grp.size()));
        if (fresh) grp.insert(grp.end(), bytes.begin(), bytes.end());
        return it->second;
    }

    Bytes index(const std::vector<Object>& list, const std::vector<uint32_t>& locs,
                const std::vector<int16_t>& sizes) {
        Bytes b(2 + list.size() * (4 + fmt::kObjEntry));
        put_le16(&b[0], uint16_t(list.size()));
        for (size_t i = 0; i < list.size(); ++i) {
            put_le32(&b[2 + 4 * i], list[i].id);
            uint8_t* e = &b[2 + 4 * list.size() + fmt::kObjEntry * i];
            const Object& o = list[i];
            put_le32(e, o.id);
            put_le32(e + 4, locs[i]);
            put_le16(e + 8, uint16_t(int16_t(o.bmpflag != -1 ? o.bmpflag : o.has_picture ? 1 : 0)));
            put_le16(e + 10, uint16_t(sizes[i]));
        }
        return b;
    }

    Bytes locs_file(const std::vector<int32_t>& locs, int entries) {
        Bytes b(size_t(entries) * 4);
        for (int i = 0; i < entries; ++i)
            put_le32(&b[size_t(i) * 4],
                     uint32_t(size_t(i) < locs.size() ? locs[size_t(i)] : kNoPictureLoc));
        return b;
    }

    std::string function_index() {
        std::vector<std::vector<Handler>> buckets(32);
        for (Handler& h : scan_script(s.script)) {
            int16_t b = store_scan::hash_of(h.name.c_str());
            if (h.name.size() > size_t(kMaxHandlerName) || b < 0) {
                warn(0, 1, "stack handler " + h.name + " cannot go into the function index");
                continue;
            }
            buckets[size_t(b)].push_back(h);
        }
        std::string out;
        for (const auto& bucket : buckets) {
            out += std::to_string(bucket.size()) + "\n";
            for (const Handler& h : bucket) out += h.name + " " + std::to_string(h.start) + "\n";
        }
        return out;
    }

    void texts(Files& out) {
        if (s.texts.size() > size_t(kMaxTexts))
            throw Fail{s.texts[kMaxTexts].file, s.texts[kMaxTexts].line, "more than 142 text resources"};
        Bytes txt;
        std::string tdx = std::to_string(s.texts.size()) + "\n";
        for (const auto& t : s.texts) {
            if (t.name.empty() || t.name.size() >= size_t(kTextNameSize) ||
                t.name.find_first_of(std::string("\r\n\0", 3)) != std::string::npos)
                throw Fail{t.file, t.line, "a resource name has 1 to 39 characters on one line"};
            tdx += std::to_string(txt.size()) + "\n" + t.name + "\n";
            append(txt, t.text);
            txt.push_back(0);
        }
        out[s.file + ".txt"] = txt;
        out[s.file + ".tdx"] = Bytes(tdx.begin(), tdx.end());
    }

    void run(Files& out) {
        if (s.bkgds.size() > size_t(kMaxBkgds))
            throw Fail{s.bkgds[kMaxBkgds].file, s.bkgds[kMaxBkgds].line, "more than 22 backgrounds"};
        if (s.cards.size() > size_t(kMaxCards))
            throw Fail{s.cards[kMaxCards].file, s.cards[kMaxCards].line, "more than 212 cards"};
        if (s.script.size() > size_t(32767))
            throw Fail{0, 1, "the stack script is longer than 32767 bytes"};
        Bytes stk(fmt::kStackHeader, 0);
        append(stk, s.script);
        fmt::put_stack_block(stk.data(), {uint32_t(stk.size()), s.id, s.current_bkgd, s.current_card,
                                          uint16_t(s.bkgds.size()), uint16_t(s.cards.size())});
        std::vector<uint32_t> bloc, cloc;
        std::vector<int16_t> bsize, csize;
        std::vector<int32_t> bpic, cpic;
        for (const Object& b : s.bkgds) {
            Bytes r = bkgd_record(b);
            bloc.push_back(uint32_t(stk.size()));
            bsize.push_back(int16_t(r.size()));
            stk.insert(stk.end(), r.begin(), r.end());
            bpic.push_back(picture(b));
        }
        std::string nme;
        for (const Object& c : s.cards) {
            Bytes r = card_record(c);
            cloc.push_back(uint32_t(stk.size()));
            csize.push_back(int16_t(r.size()));
            stk.insert(stk.end(), r.begin(), r.end());
            cpic.push_back(picture(c));
            nme += std::to_string(c.id) + " " + upper(c.name) + "\n";
        }
        out[s.file + ".stk"] = stk;
        out[s.file + ".bdx"] = index(s.bkgds, bloc, bsize);
        out[s.file + ".cdx"] = index(s.cards, cloc, csize);
        out[s.file + ".bgx"] = locs_file(bpic, kMaxBkgds);
        out[s.file + ".cgx"] = locs_file(cpic, kMaxCards);
        out[s.file + ".nme"] = Bytes(nme.begin(), nme.end());
        std::string fun = function_index();
        out[s.file + ".fun"] = Bytes(fun.begin(), fun.end());
        texts(out);
        out[s.file + ".grp"] = grp;
    }
};

}   // namespace

std::vector<Handler> scan_script(const std::string& script) {
    size_t at = 0;
    auto next = [&]() { return at < script.size() ? int(uint8_t(script[at++])) : -1; };
    std::vector<Handler> found;
    store_scan::scan_handlers(next, uint16_t(script.size() > 65535 ? 65535 : script.size()),
                              [&](store_scan::Found f) {
                                  found.push_back({f.name, f.start});
                              });
    return found;
}

bool build(const stacksrc::Stack& s, const std::string& base_dir, Files& out,
           std::vector<std::string>& warnings, std::string& error,
           const std::vector<std::string>& picture_dirs) {
    Writer w{s, base_dir, warnings, picture_dirs, {}, {}};
    try {
        w.run(out);
    } catch (const Fail& f) {
        error = s.where(f.file, f.line) + ": " + f.message;
        return false;
    }
    return true;
}

void build_world(const std::vector<stacksrc::Stack>& stacks, Files& out) {
    std::string tab = std::to_string(stacks.size()) + "\n";
    for (const auto& s : stacks) tab += s.name + "\n" + s.file + "\n";
    out["stacktab"] = Bytes(tab.begin(), tab.end());
    int start = stacks.empty() || stacks[0].start < 0 ? 0 : stacks[0].start;
    std::string st = std::to_string(start) + "\n";
    out["start"] = Bytes(st.begin(), st.end());
}

}   // namespace stackwrite
