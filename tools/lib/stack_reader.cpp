// stack_reader.cpp: the dumper's reader of F.stk and its index, name, function, text and
// picture files. Every offset and length is checked against the file before it is used.
#include "tools/lib/stack_reader.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "host/byteorder.h"
#include "stack/objects.h"
#include "stack/stackfmt.h"
#include "tools/lib/picture_encode.h"

namespace stackread {

namespace fmt = stackfmt;
using Bytes = std::vector<uint8_t>;
using stacksrc::Object;
using stacksrc::Part;

namespace {

struct Fail {
    std::string message;
};

bool slurp(const std::string& path, Bytes& out) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    const std::streamoff size = in.tellg();
    if (size < 0) return false;
    out.resize(size_t(size));
    in.seekg(0);
    return bool(in.read(reinterpret_cast<char*>(out.data()), size));
}

std::string line_of(const Bytes& b) { return std::string(b.begin(), b.end()); }

struct Entry {
    uint32_t id, loc;
    int16_t bmpflag, size;
};

std::string hexpos(size_t at) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08zx", at);
    return buf;
}

struct Reader {
    Reader(const std::string& d, const std::string& f, const std::string& p, Result& res)
        : dir(d), fname(f), picdir(p), r(res) {}
    std::string dir, fname, picdir;
    Result& r;
    Bytes stk;
    std::ostringstream list;

    Bytes need(const std::string& ext) {
        Bytes b;
        if (!slurp(dir + "/" + fname + ext, b)) throw Fail{"cannot read " + fname + ext};
        return b;
    }

    std::vector<Entry> index(const std::string& ext, std::vector<uint32_t>& ids) {
        Bytes b = need(ext);
        if (b.size() < 2) throw Fail{fname + ext + ": no count"};
        size_t n = le16(&b[0]);
        if (b.size() < 2 + n * (4 + fmt::kObjEntry)) throw Fail{fname + ext + ": cut short"};
        std::vector<Entry> out;
        for (size_t i = 0; i < n; ++i) ids.push_back(le32(&b[2 + 4 * i]));
        for (size_t i = 0; i < n; ++i) {
            const uint8_t* e = &b[2 + 4 * n + fmt::kObjEntry * i];
            out.push_back({le32(e), le32(e + 4), int16_t(le16(e + 8)), int16_t(le16(e + 10))});
            list << hexpos(2 + 4 * n + fmt::kObjEntry * i) << " " << fname << ext << " entry "
                 << i << ": id " << out.back().id << " at " << hexpos(out.back().loc) << " size "
                 << out.back().size << " picture flag " << out.back().bmpflag << "\n";
        }
        return out;
    }

    const Entry& find(const std::vector<Entry>& entries, uint32_t id, const char* what) {
        for (const Entry& e : entries)
            if (e.id == id) return e;
        throw Fail{std::string("no index entry for ") + what + " " + std::to_string(id)};
    }

    // The bytes of a record, checked against the stack file.
    const uint8_t* record(const Entry& e, int header, const char* what) {
        if (e.size < header || size_t(e.loc) + size_t(e.size) > stk.size())
            throw Fail{std::string(what) + " " + std::to_string(e.id) + ": record at " +
                       std::to_string(e.loc) + " of " + std::to_string(e.size) +
                       " bytes does not fit the stack file"};
        return &stk[e.loc];
    }

    size_t parts(const uint8_t* rec, size_t at, size_t size, int count, size_t loc, Object& o) {
        for (int i = 0; i < count; ++i) {
            if (at + fmt::kPartHeader > size)
                throw Fail{"part runs past its record at " + std::to_string(loc)};
            const uint8_t* p = rec + at;
            size_t len = be16(p);
            if (len < size_t(fmt::kPartHeader) || at + len > size)
                throw Fail{"bad part length at " + std::to_string(loc + at)};
            if (p[fmt::kPartKind] != fmt::kKindButton && p[fmt::kPartKind] != fmt::kKindField)
                throw Fail{"part of kind " + std::to_string(p[fmt::kPartKind]) + " at " +
                           std::to_string(loc + at)};
            fmt::PartHead h = fmt::get_part_head(p);
            if (h.id < 1 || h.id > 32767)
                throw Fail{"part id " + std::to_string(h.id) + " at " + hexpos(loc + at) +
                           " is not from 1 to 32767"};
            for (const Part& other : o.parts)
                if (other.id == h.id)
                    throw Fail{"part id " + std::to_string(h.id) + " at " + hexpos(loc + at) +
                               " used twice in one layer"};
            Part q;
            q.field = h.kind == fmt::kKindField;
            q.id = h.id;
            q.flags = h.flags;
            q.top = h.top;
            q.left = h.left;
            q.bottom = h.bottom;
            q.right = h.right;
            q.display = h.display;
            q.style = h.style;
            q.kept = h.kept;
            q.icon = h.icon;
            q.align = h.align;
            q.font = h.font;
            q.size = h.size;
            q.textstyle = h.textstyle;
            q.height = h.height;
            std::string area(p + fmt::kPartHeader, p + len);
            size_t z = area.find('\0');
            if (z == std::string::npos)
                throw Fail{"part name without its zero byte at " + std::to_string(loc + at)};
            q.name = area.substr(0, z);
            q.script = area.substr(z + 1);
            list << "  " << hexpos(loc + at) << " " << (q.field ? "field " : "button ") << q.id
                 << " length " << len << " rect " << q.left << "," << q.top << "," << q.right << ","
                 << q.bottom << " style " << int(q.style) << " name " << stacksrc::quote(q.name)
                 << " script " << q.script.size() << " bytes\n";
            o.parts.push_back(q);
            at += len;
        }
        return at;
    }

    void bkgd(const Entry& e, const std::vector<int32_t>& locs, size_t i) {
        const uint8_t* rec = record(e, fmt::kBkgdParts, "background");
        fmt::BkgdHead h = fmt::get_bkgd_head(rec);
        Object o;
        o.id = h.id;
        if (o.id == 0) throw Fail{"background at " + hexpos(e.loc) + " has id 0"};
        o.bmpflag = e.bmpflag;
        list << hexpos(e.loc) << " background " << o.id << " size " << e.size << " cards "
             << h.ncards << " parts " << h.nparts << "\n";
        size_t end = parts(rec, fmt::kBkgdParts, size_t(e.size), h.nparts, e.loc, o);
        o.script.assign(rec + end, rec + e.size);
        list << "  " << hexpos(e.loc + end) << " script " << o.script.size() << " bytes\n";
        picture(o, i < locs.size() ? locs[i] : kNoPictureLoc, "background-" + std::to_string(o.id));
        r.stack.bkgds.push_back(o);
    }

    void card(const Entry& e, const std::vector<int32_t>& locs, size_t i) {
        const uint8_t* rec = record(e, fmt::kCardParts, "card");
        fmt::CardHead h = fmt::get_card_head(rec);
        Object o;
        o.id = h.id;
        if (o.id == 0) throw Fail{"card at " + hexpos(e.loc) + " has id 0"};
        o.bkgd = h.bkgd;
        o.bmpflag = e.bmpflag;
        int nparts = h.nparts, ncont = h.ncontents;
        size_t clen = h.contents_len;
        list << hexpos(e.loc) << " card " << o.id << " background " << o.bkgd << " size " << e.size
             << " parts " << nparts << " contents " << ncont << " (" << clen << " bytes)\n";
        size_t at = parts(rec, fmt::kCardParts, size_t(e.size), nparts, e.loc, o);
        size_t end = at + clen;
        if (end > size_t(e.size))
            throw Fail{"contents of card " + std::to_string(o.id) + " run past the record"};
        for (int k = 0; k < ncont; ++k) {
            if (at + fmt::kContentsHead > end)
                throw Fail{"contents entry past its area in card " + std::to_string(o.id)};
            stacksrc::Contents c;
            c.owner = int16_t(be16(rec + at));
            if (c.owner == 0 || c.owner == -32768)
                throw Fail{"contents entry at " + hexpos(e.loc + at) + " of card " + std::to_string(o.id) +
                           " names no field (owner " + std::to_string(c.owner) + ")"};
            size_t len = be16(rec + at + 2);
            if (at + fmt::kContentsHead + len > end)
                throw Fail{"contents entry too long in card " + std::to_string(o.id)};
            c.bytes.assign(rec + at + 4, rec + at + 4 + len);
            list << "  " << hexpos(e.loc + at) << " contents owner " << c.owner << " length " << len
                 << "\n";
            o.contents.push_back(c);
            at += fmt::kContentsHead + len + len % 2;
        }
        if (at != end)
            throw Fail{"contents of card " + std::to_string(o.id) + " do not fill their area"};
        std::string area(rec + end, rec + e.size);
        size_t z = area.find('\0');
        if (z == std::string::npos)
            throw Fail{"card " + std::to_string(o.id) + ": name without its zero byte"};
        o.name = area.substr(0, z);
        if (o.name.size() > 38 || o.name.find_first_of("\r\n") != std::string::npos)
            throw Fail{"card " + std::to_string(o.id) + ": the name at " + hexpos(e.loc + end) +
                       (o.name.size() > 38 ? " is longer than 38 characters" : " holds a line end")};
        o.script = area.substr(z + 1);
        card_at[o.id] = e.loc;
        list << "  " << hexpos(e.loc + end) << " name " << stacksrc::quote(o.name) << ", script "
             << o.script.size() << " bytes\n";
        picture(o, i < locs.size() ? locs[i] : kNoPictureLoc, "card-" + std::to_string(o.id));
        r.stack.cards.push_back(o);
    }

    Bytes grp;
    std::set<int32_t> offsets;
    std::map<uint32_t, size_t> card_at;   // card id -> its record's offset
    std::map<int32_t, std::string> named;

    // A picture is kept as PNG when our encoder gives its bytes back; else as it is.
    void picture(Object& o, int32_t loc, const std::string& name) {
        if (loc == kNoPictureLoc) return;
        if (loc < 0 || size_t(loc) >= grp.size())
            throw Fail{"picture of " + name + " at " + std::to_string(loc) + " is outside " +
                       fname + ".grp"};
        o.has_picture = true;
        if (auto it = named.find(loc); it != named.end()) {
            o.picture = kind_of(it->second);
            return;
        }
        auto next = offsets.upper_bound(loc);
        size_t end = next == offsets.end() ? grp.size() : std::min(grp.size(), size_t(*next));
        picture::Decoded d;
        std::string err;
        PictureFile pf;
        stacksrc::Picture p;
        p.kind = stacksrc::Picture::AsIs;
        if (picture::decode_picture(&grp[size_t(loc)], grp.size() - size_t(loc), d, err)) {
            Bytes again;
            bool ok = d.packed ? picture::encode_packed(d.image, d.options.transparent, again, err)
                               : picture::encode_pcx(d.image, d.options, again, err);
            if (ok && again.size() <= grp.size() - size_t(loc) &&
                std::equal(again.begin(), again.end(), grp.begin() + loc)) {
                pf.png = true;
                pf.width = d.image.width;
                pf.height = d.image.height;
                pf.pixels = d.image.pixels;
                p.kind = d.packed                ? stacksrc::Picture::Packed
                         : d.options.planes == 1 ? stacksrc::Picture::Pcx1
                                                 : stacksrc::Picture::Pcx4;
                p.x = d.options.x;
                p.y = d.options.y;
                p.transparent = d.options.transparent;
                end = size_t(loc) + again.size();
            }
        }
        if (p.kind == stacksrc::Picture::AsIs) {
            pf.png = false;
            pf.raw.assign(grp.begin() + loc, grp.begin() + long(end));
        }
        p.path = picdir + "/" + name + (pf.png ? ".png" : ".pcx");
        list << "  picture at " << fname << ".grp " << hexpos(size_t(loc)) << " -> " << p.path
             << "\n";
        named[loc] = p.path;
        r.pictures[p.path] = pf;
        o.picture = p;
    }

    stacksrc::Picture kind_of(const std::string& path) {
        for (const auto* l : {&r.stack.bkgds, &r.stack.cards})
            for (const Object& x : *l)
                if (x.has_picture && x.picture.path == path) return x.picture;
        return {};
    }

    std::vector<int32_t> locs(const std::string& ext, int entries) {
        Bytes b;
        std::vector<int32_t> out(size_t(entries), kNoPictureLoc);
        if (!slurp(dir + "/" + fname + ext, b)) return out;
        for (size_t i = 0; i < size_t(entries) && 4 * i + 4 <= b.size(); ++i) {
            out[i] = int32_t(le32(&b[4 * i]));
            if (out[i] != kNoPictureLoc) offsets.insert(out[i]);
        }
        return out;
    }

    void texts() {
        Bytes tdx, txt;
        if (!slurp(dir + "/" + fname + ".tdx", tdx) || !slurp(dir + "/" + fname + ".txt", txt))
            return;
        std::istringstream in(line_of(tdx));
        std::string line;
        std::getline(in, line);
        long n = std::strtol(line.c_str(), nullptr, 10);
        for (long i = 0; i < n; ++i) {
            std::string loc, name;
            if (!std::getline(in, loc) || !std::getline(in, name))
                throw Fail{fname + ".tdx: cut short"};
            size_t at = std::strtoul(loc.c_str(), nullptr, 10);
            if (at > txt.size()) throw Fail{fname + ".tdx: offset past " + fname + ".txt"};
            auto z = std::find(txt.begin() + long(at), txt.end(), uint8_t(0));
            r.stack.texts.push_back({name, std::string(txt.begin() + long(at), z), 0});
            list << hexpos(at) << " resource " << stacksrc::quote(name) << " in " << fname
                 << ".txt\n";
        }
    }

    void warn(const std::string& m) { r.warnings.push_back(m); }

    // The name as the player keeps it: at most 19 characters; an empty one is the file name.
    std::string stack_name(std::string name) {
        if (!name.empty() && name.back() == '\r') name.pop_back();
        if (name.empty()) {
            warn("stacktab: the stack's name is empty; it is named " + fname);
            return fname;
        }
        if (name.size() > 19) {
            warn("stacktab: the stack's name \"" + name + "\" is cut to 19 characters");
            name.resize(19);
        }
        return name;
    }

    // A card's link to a background the stack does not have: the player shows the stack's one
    // background; with more than one the link cannot be mended.
    void check_links() {
        for (Object& c : r.stack.cards) {
            bool found = false;
            for (const Object& b : r.stack.bkgds) found |= b.id == c.bkgd;
            if (found) continue;
            if (r.stack.bkgds.size() != 1)
                throw Fail{"card " + std::to_string(c.id) + " at " + hexpos(card_at[c.id]) +
                           " names background " + std::to_string(c.bkgd) + ", which the stack does not have"};
            warn("card " + std::to_string(c.id) + " at " + hexpos(card_at[c.id]) + " names background " +
                 std::to_string(c.bkgd) + ", which the stack does not have; it gets the stack's one background " +
                 std::to_string(r.stack.bkgds[0].id));
            c.bkgd = r.stack.bkgds[0].id;
        }
    }

    // A second entry of one id in the index order: the player finds the first.
    bool repeated(std::set<uint32_t>& seen, uint32_t id, const std::string& ext) {
        if (seen.insert(id).second) return false;
        warn(fname + ext + ": id " + std::to_string(id) + " is listed twice; the second is left out");
        return true;
    }

    void world() {
        Bytes tab;
        r.stack.name = fname;
        if (!slurp(dir + "/stacktab", tab)) return;
        std::istringstream in(line_of(tab));
        std::string line, name, file;
        std::getline(in, line);
        long n = std::strtol(line.c_str(), nullptr, 10);
        for (long i = 0; i < n && std::getline(in, name) && std::getline(in, file); ++i) {
            std::istringstream w(file);
            w >> file;
            if (file != fname) continue;
            r.stack.name = stack_name(name);
            Bytes st;
            if (i == 0 && slurp(dir + "/start", st)) {
                const long start = std::strtol(line_of(st).c_str(), nullptr, 10);
                if (start >= 0 && start <= 32767) r.stack.start = int(start);
                else warn("start: the first card's number " + std::to_string(start) + " is left out");
            }
        }
    }

    void run() {
        stk = need(".stk");
        world();
        r.stack.file = fname;
        if (stk.size() < size_t(fmt::kStackHeader))
            throw Fail{fname + ".stk: shorter than its stack block header"};
        fmt::StackBlock b = fmt::get_stack_block(stk.data());
        size_t length = b.length;
        if (length < size_t(fmt::kStackHeader) || length > stk.size())
            throw Fail{fname + ".stk: bad stack block length " + std::to_string(length)};
        r.stack.id = b.id;
        r.stack.current_bkgd = b.current_bkgd;
        r.stack.current_card = b.current_card;
        r.stack.script.assign(stk.begin() + fmt::kStackHeader, stk.begin() + long(length));
        list << hexpos(0) << " stack block length " << length << " backgrounds " << b.nbkgd
             << " cards " << b.ncard << "\n"
             << hexpos(fmt::kStackHeader) << " stack script " << r.stack.script.size()
             << " bytes\n";
        slurp(dir + "/" + fname + ".grp", grp);
        std::vector<int32_t> bl = locs(".bgx", kMaxBkgds), cl = locs(".cgx", kMaxCards);
        std::vector<uint32_t> bids, cids;
        std::vector<Entry> be = index(".bdx", bids), ce = index(".cdx", cids);
        std::set<uint32_t> seen;
        for (size_t i = 0; i < bids.size(); ++i) {
            if (repeated(seen, bids[i], ".bdx")) continue;
            const Entry& e = find(be, bids[i], "background");
            bkgd(e, bl, size_t(&e - be.data()));
        }
        seen.clear();
        for (size_t i = 0; i < cids.size(); ++i) {
            if (repeated(seen, cids[i], ".cdx")) continue;
            const Entry& e = find(ce, cids[i], "card");
            card(e, cl, size_t(&e - ce.data()));
        }
        check_links();
        texts();
        r.listing = list.str();
    }
};

}   // namespace

bool read(const std::string& dir, const std::string& fname, const std::string& picture_dir,
          Result& out, std::string& error) {
    out = Result{};
    Reader rd(dir, fname, picture_dir, out);
    try {
        rd.run();
    } catch (const Fail& f) {
        error = f.message;
        return false;
    }
    // Whatever else the source could not say is refused with the parser's reason.
    stacksrc::Stack again;
    std::string why;
    if (!stacksrc::parse(stacksrc::write(out.stack), fname + ".src", again, why)) {
        error = "the stack cannot be written as a source: " + why;
        return false;
    }
    return true;
}

}   // namespace stackread
