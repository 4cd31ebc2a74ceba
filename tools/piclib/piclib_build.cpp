// piclib_build.cpp: reading picture lists and pictures, writing the picture libraries, their
// indexes and the icon library, and listing them.
#include "tools/piclib/piclib_build.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "display/font.h"
#include "display/resfile.h"
#include "host/byteorder.h"

namespace {

std::string folder_of(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

bool ends_with(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::string where(const std::string& path, int line) {
    return path + ":" + std::to_string(line) + ": ";
}

bool parse_entry(std::istringstream& words, LibEntry& e, std::string& msg) {
    std::string w;
    while (words >> w) {
        if (w == "at") {
            std::string xy;
            char comma = 0;
            if (!(words >> xy) || sscanf(xy.c_str(), "%d%c%d", &e.x, &comma, &e.y) != 3 ||
                comma != ',') {
                msg = "expected at X,Y";
                return false;
            }
        } else if (w == "planes") {
            if (!(words >> e.planes) || (e.planes != 1 && e.planes != 4)) {
                msg = "planes is 1 or 4";
                return false;
            }
        } else if (w == "transparent") {
            e.transparent = true;
        } else {
            msg = "unknown word " + w;
            return false;
        }
    }
    return true;
}

}   // namespace

bool read_lib_list(const std::string& path, std::vector<LibEntry>& out, std::string& error,
                   const std::vector<std::string>& search) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot read";
        return false;
    }
    std::string line;
    for (int n = 1; std::getline(in, line); n++) {
        std::istringstream words(line.substr(0, line.find('#')));
        LibEntry e;
        std::string id;
        if (!(words >> id)) continue;
        try {
            e.id = int32_t(std::stol(id));
        } catch (const std::exception&) {
            error = where(path, n) + "not an id: " + id;
            return false;
        }
        if (!(words >> e.path)) {
            error = where(path, n) + "expected ID FILE";
            return false;
        }
        if (e.path[0] != '/') {
            const std::string name = e.path;
            e.path = folder_of(path) + "/" + name;
            for (size_t k = 0; k < search.size() && !std::ifstream(e.path); k++)
                e.path = search[k] + "/" + name;
        }
        std::string msg;
        if (!parse_entry(words, e, msg)) {
            error = where(path, n) + msg;
            return false;
        }
        for (const LibEntry& other : out)
            if (other.id == e.id) {
                error = where(path, n) + "id " + id + " is already used at " +
                        where(other.list, other.line);
                error.resize(error.size() - 2);
                return false;
            }
        e.list = path;
        e.line = n;
        out.push_back(e);
    }
    return true;
}

bool read_text_picture(const std::string& path, picture::Image& out, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot read";
        return false;
    }
    std::vector<std::string> rows;
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != ';') rows.push_back(line);
    if (rows.empty()) {
        error = path + ": no rows";
        return false;
    }
    out = picture::Image{int(rows[0].size()), int(rows.size()), {}};
    for (size_t y = 0; y < rows.size(); y++) {
        if (int(rows[y].size()) != out.width) {
            error = path + ":" + std::to_string(y + 1) + ": rows differ in length";
            return false;
        }
        for (char c : rows[y]) {
            int v = c == '#'               ? 0
                    : c == '.'             ? 15
                    : c >= '0' && c <= '9' ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                           : -1;
            if (v < 0) {
                error = path + ":" + std::to_string(y + 1) + ": '" + std::string(1, c) +
                        "' is not a colour";
                return false;
            }
            out.pixels.push_back(uint8_t(v));
        }
    }
    return true;
}

bool read_any_picture(const std::string& path, picture::Image& out, std::string& error) {
    if (ends_with(path, ".txt")) return read_text_picture(path, out, error);
    return picture::read_png(path, out, error);
}

bool read_file(const std::string& path, std::vector<uint8_t>& bytes, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot read";
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

bool write_file(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error) {
    FILE* f = fopen(path.c_str(), "wb");
    if (!f || (!bytes.empty() && fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) ||
        fclose(f) != 0) {
        error = path + ": cannot write";
        return false;
    }
    return true;
}

bool build_picture_library(const std::vector<LibEntry>& entries, size_t capacity,
                           std::vector<uint8_t>& data, std::vector<uint8_t>& index,
                           std::string& error) {
    if (entries.size() > capacity) {
        error = std::to_string(entries.size()) + " pictures; the index holds " +
                std::to_string(capacity);
        return false;
    }
    data.clear();
    index.assign(2, 0);
    put_le16(index.data(), uint16_t(entries.size()));
    for (const LibEntry& e : entries) {
        std::vector<uint8_t> bytes;
        if (ends_with(e.path, ".pcx")) {
            if (!read_file(e.path, bytes, error)) return false;
        } else {
            picture::Image image;
            if (!read_any_picture(e.path, image, error)) return false;
            const picture::PcxOptions o{e.planes, e.x, e.y, e.transparent};
            if (!picture::encode_pcx(image, o, bytes, error)) {
                error = e.path + ": " + error;
                return false;
            }
        }
        uint8_t entry[8];
        put_le32(entry, uint32_t(e.id));
        put_le32(entry + 4, uint32_t(data.size()));
        index.insert(index.end(), entry, entry + 8);
        data.insert(data.end(), bytes.begin(), bytes.end());
    }
    return true;
}

bool build_icon_library(const std::vector<LibEntry>& entries, std::vector<uint8_t>& file,
                        std::string& error) {
    if (entries.empty() || entries.size() > size_t(kIcons)) {
        error = std::to_string(entries.size()) + " icons; the icon table holds 1 to " +
                std::to_string(kIcons);
        return false;
    }
    std::vector<ResData> resources;
    for (const LibEntry& e : entries) {
        picture::Image image;
        if (!read_any_picture(e.path, image, error)) return false;
        if (image.width != 32 || image.height != 32) {
            error = e.path + ": an icon is 32 x 32";
            return false;
        }
        if (e.id < 1 || e.id > 0xFFFF) {
            error = e.path + ": icon ids are 1 to 65535";
            return false;
        }
        ResData r{uint16_t(e.id), std::vector<uint8_t>(kIconBytes, 0)};
        for (int y = 0; y < 32; y++)
            for (int x = 0; x < 32; x++) {
                const uint8_t c = image.pixels[size_t(y) * 32 + x];
                if (c != 0 && c != 15) {
                    error = e.path + ": an icon is black and white only";
                    return false;
                }
                if (c == 0) r.bytes[size_t(y) * 4 + x / 8] |= uint8_t(0x80 >> (x % 8));
            }
        resources.push_back(r);
    }
    file = res_write_file("ICON", resources);
    return true;
}

bool list_picture_library(const std::string& index_path, const std::string& data_path,
                          std::string& listing, std::string& error) {
    std::vector<uint8_t> index, data;
    if (!read_file(index_path, index, error) || !read_file(data_path, data, error)) return false;
    if (index.size() < 2) {
        error = index_path + ": shorter than its count";
        return false;
    }
    const size_t count = le16(index.data());
    std::ostringstream out;
    out << "# " << count << " pictures\n# id offset kind planes x y width height transparent\n";
    for (size_t i = 0; i < count; i++) {
        if (2 + 8 * (i + 1) > index.size()) {
            error = index_path + ": shorter than its count";
            listing = out.str();
            return false;
        }
        const int32_t id = int32_t(le32(&index[2 + 8 * i]));
        const uint32_t loc = le32(&index[6 + 8 * i]);
        out << id << " " << loc;
        picture::Decoded d;
        std::string e;
        if (loc < data.size() &&
            picture::decode_picture(data.data() + loc, data.size() - loc, d, e))
            out << (d.packed ? " packed " : " pcx ") << d.options.planes << " " << d.options.x
                << " " << d.options.y << " " << d.image.width << " " << d.image.height << " "
                << (d.options.transparent ? 1 : 0) << "\n";
        else
            out << " unreadable: " << e << "\n";
    }
    listing = out.str();
    return true;
}

bool list_icon_library(const std::string& path, std::string& listing, std::string& error) {
    std::ostringstream body;
    long count = 0;
    auto visit = [&](FILE*, const ResEntry& e, const uint8_t* b) {
        if (!b) {
            body << "icon " << e.id << " lies outside the file\n";
            return true;
        }
        body << "icon " << e.id << "\n";
        for (int y = 0; y < 32; y++) {
            for (int x = 0; x < 32; x++)
                body << ((b[4 + y * 4 + x / 8] & (0x80 >> (x % 8))) ? '#' : '.');
            body << "\n";
        }
        return true;
    };
    const ResWalk walked = res_walk_file(path, 100000, 4 + kIconBytes, count, visit, error);
    if (walked == ResWalk::unopened) return false;
    listing = "# " + std::to_string(count) + " icons in " + path + "\n" + body.str();
    return walked == ResWalk::done;
}
