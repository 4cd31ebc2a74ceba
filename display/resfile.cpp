// resfile.cpp: reading and writing the resource file layout (big-endian: a 16-byte header,
// the data area of length-prefixed resources, and the map with its type and reference lists).
#include "display/resfile.h"

#include "host/byteorder.h"

namespace {

constexpr int kHeaderBytes = 16;
constexpr int kMapHeaderBytes =
    28;   // the header copy, next-map handle, file ref, attributes, offsets
constexpr int kRefBytes = 12;

long file_length(FILE* f) {
    long here = ftell(f);
    if (fseek(f, 0, SEEK_END) != 0) return -1;
    long n = ftell(f);
    fseek(f, here, SEEK_SET);
    return n;
}

bool read_at(FILE* f, long at, uint8_t* out, size_t n, long length) {
    if (at < 0 || at + long(n) > length) return false;
    return fseek(f, at, SEEK_SET) == 0 && fread(out, 1, n, f) == n;
}

}   // namespace

bool res_read_directory(FILE* file, size_t capacity, std::vector<ResEntry>& entries, long& count,
                        std::string& error) {
    entries.clear();
    count = 0;
    const long length = file_length(file);
    uint8_t h[kHeaderBytes], b[4];
    if (!read_at(file, 0, h, sizeof h, length)) {
        error = "the file is shorter than its header";
        return false;
    }
    const long data = long(be32(h)), map = long(be32(h + 4));
    if (!read_at(file, map + 24, b, 4, length)) {
        error = "the resource map lies outside the file";
        return false;
    }
    const long types = map + be16(b);
    uint8_t t[10];
    if (!read_at(file, types, t, sizeof t, length)) {
        error = "the type list lies outside the file";
        return false;
    }
    count = long(be16(t + 6)) + 1;
    const long refs = types + be16(t + 8);
    for (long i = 0; i < count && entries.size() < capacity; i++) {
        uint8_t r[kRefBytes];
        if (!read_at(file, refs + kRefBytes * i, r, 8, length)) {
            error = "the reference list runs past the end of the file";
            return false;
        }
        const uint32_t offset = uint32_t(r[5]) << 16 | uint32_t(r[6]) << 8 | r[7];
        entries.push_back(ResEntry{be16(r), uint32_t(data) + offset});
    }
    return true;
}

ResWalk res_walk_file(const std::string& path, size_t capacity, size_t record_bytes, long& count,
                   const std::function<bool(FILE*, const ResEntry&, const uint8_t*)>& visit,
                   std::string& error) {
    count = 0;
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) {
        error = path + ": cannot read";
        return ResWalk::unopened;
    }
    std::vector<ResEntry> entries;
    bool ok = res_read_directory(f, capacity, entries, count, error);
    std::vector<uint8_t> record(record_bytes);
    for (const ResEntry& e : entries) {
        const bool inside =
            fseek(f, long(e.loc), SEEK_SET) == 0 && fread(record.data(), 1, record_bytes, f) == record_bytes;
        if (!visit(f, e, inside ? record.data() : nullptr)) {
            ok = false;
            break;
        }
    }
    fclose(f);
    return ok ? ResWalk::done : ResWalk::failed;
}

std::vector<uint8_t> res_write_file(const char type[4], const std::vector<ResData>& resources) {
    std::vector<uint8_t> dataarea;
    std::vector<uint32_t> offsets;
    for (const ResData& r : resources) {
        offsets.push_back(uint32_t(dataarea.size()));
        uint8_t len[4];
        put_be32(len, uint32_t(r.bytes.size()));
        dataarea.insert(dataarea.end(), len, len + 4);
        dataarea.insert(dataarea.end(), r.bytes.begin(), r.bytes.end());
    }
    const uint32_t data_off = 256;   // the usual place of the data area, after a reserved block
    const uint32_t map_off = data_off + uint32_t(dataarea.size());
    const uint16_t type_list = kMapHeaderBytes;
    const uint16_t ref_list = 2 + 8;   // from the type list: its count and one type entry
    const uint16_t names = uint16_t(type_list + ref_list + kRefBytes * resources.size());
    std::vector<uint8_t> map(names, 0);
    const uint32_t map_len = uint32_t(map.size());

    std::vector<uint8_t> out(data_off, 0);
    put_be32(out.data(), data_off);
    put_be32(out.data() + 4, map_off);
    put_be32(out.data() + 8, uint32_t(dataarea.size()));
    put_be32(out.data() + 12, map_len);
    for (int i = 0; i < 16; i++) map[i] = out[i];
    put_be16(map.data() + 24, type_list);
    put_be16(map.data() + 26, names);
    uint8_t* tl = map.data() + type_list;
    put_be16(tl, 0);   // one type
    for (int i = 0; i < 4; i++) tl[2 + i] = uint8_t(type[i]);
    put_be16(tl + 6, uint16_t(resources.size() - 1));
    put_be16(tl + 8, ref_list);
    for (size_t i = 0; i < resources.size(); i++) {
        uint8_t* r = tl + ref_list + kRefBytes * i;
        put_be16(r, resources[i].id);
        put_be16(r + 2, 0xFFFF);   // no name
        r[4] = 0;
        r[5] = uint8_t(offsets[i] >> 16);
        r[6] = uint8_t(offsets[i] >> 8);
        r[7] = uint8_t(offsets[i]);
    }
    out.insert(out.end(), dataarea.begin(), dataarea.end());
    out.insert(out.end(), map.begin(), map.end());
    return out;
}
