// store.cpp: the script store: handler tables of the card and the background, the stack's
// function index and the word reader on the stack file.
#include "script/store.h"

#include <cctype>
#include <cstdlib>
#include <climits>
#include <cstring>
#include <string>

#include "host/host.h"
#include "script/store_scan.h"
#include "stack/stackfile.h"
#include "stack/stacktab.h"

cbfunc1 cfunc[kMaxHandlers];
int16_t ncidx = 0;
cbfunc1 bfunc[kMaxHandlers];
int16_t nbidx = 0;
hash1 hash[kHashBuckets];
char tokenbuf[kTokenBuf];

namespace {

struct FileBytes {
    StackFile& f;
    int operator()() { return f ? f.getc() : -1; }
};

void copy_name(char* dst, const char* src, const char* what) {
    size_t n = std::strlen(src);
    if (n >= size_t(kHandlerName)) {
        host_printf("%s: handler name %s longer than %d characters, cut\n", what, src,
                    kHandlerName - 1);
        n = kHandlerName - 1;
    }
    std::memcpy(dst, src, n);
    dst[n] = 0;
}

int16_t table_search(const cbfunc1* table, int16_t count, const char* name) {
    for (int i = 0; i < count && i < kMaxHandlers; ++i)
        if (std::strcmp(table[i].dname, name) == 0) return table[i].start;
    return kNotFound;
}

void free_hash() {
    for (hash1& b : hash) {
        for (int i = 0; i < b.Nitem; ++i) host_farfree(b.item[i].name);
        host_farfree(b.item);
        b = hash1{0, nullptr};
    }
}

// One whitespace-separated word of the index file, at most cap - 1 bytes (the rest is
// dropped); false at the end of the file.
bool read_field(FILE* f, char* buf, int cap, bool* cut) {
    int c;
    while ((c = std::getc(f)) != EOF && std::isspace(c)) {}
    if (c == EOF) return false;
    int n = 0;
    *cut = false;
    for (; c != EOF && !std::isspace(c); c = std::getc(f)) {
        if (n < cap - 1) buf[n++] = char(c);
        else *cut = true;
    }
    buf[n] = 0;
    return true;
}

bool read_number(FILE* f, long* value) {
    char buf[24];
    bool cut;
    if (!read_field(f, buf, sizeof buf, &cut) || cut) return false;
    char* end;
    *value = std::strtol(buf, &end, 10);
    return *end == 0;
}

// Reads one bucket's items; false when the file ends or is malformed.
bool read_bucket(FILE* f, const char* path, int b) {
    constexpr long kMaxItems = 4096;   // far more handlers than any stack script holds
    long n;
    if (!read_number(f, &n) || n < 0) {
        host_printf("%s: bad item count in bucket %d\n", path, b);
        return false;
    }
    if (n > kMaxItems) {
        host_printf("%s: %ld items in bucket %d, only %ld kept\n", path, n, b, kMaxItems);
        host_delay_ms(4000);
    }
    long keep = n > kMaxItems ? kMaxItems : n;
    hash[b].item = static_cast<item1*>(host_farmalloc(sizeof(item1) * size_t(keep ? keep : 1)));
    if (!hash[b].item) {
        host_printf("%s: no memory for the function index\n", path);
        return false;
    }
    for (long i = 0; i < n; ++i) {
        char name[kHandlerName];
        bool cut;
        long index;
        if (!read_field(f, name, sizeof name, &cut) || !read_number(f, &index) ||
            index < INT16_MIN || index > INT16_MAX) {
            host_printf("%s: bad item %ld in bucket %d\n", path, i, b);
            return false;
        }
        if (cut) host_printf("%s: name %s... longer than %d characters, cut\n", path, name,
                             kHandlerName - 1);
        if (i >= keep) continue;
        char* copy = static_cast<char*>(host_farmalloc(std::strlen(name) + 1));
        if (!copy) {
            host_printf("%s: no memory for the function index\n", path);
            return false;
        }
        std::strcpy(copy, name);
        hash[b].item[hash[b].Nitem++] = item1{copy, int16_t(index)};
    }
    return true;
}

}  // namespace

char* get_token(int32_t* idx, int32_t* start) {
    FileBytes next{ip1};
    store_scan::read_word(next, *idx, *start, tokenbuf, kTokenBuf);
    return tokenbuf;
}

void build_funtion_table(uint32_t scriptloc, int32_t len, int16_t mode, int16_t type) {
    cbfunc1* table = type == 0 ? cfunc : bfunc;
    int stored = 0;
    int count = 0;
    if (ip1 && ip1.seek(long(scriptloc))) {
        FileBytes next{ip1};
        const char* file = current_stack_file();
        count = store_scan::scan_handlers(next, uint16_t(len), [&](store_scan::Found h) {
            if (mode != 1 || stored >= kMaxHandlers) return;
            copy_name(table[stored].dname, h.name, file);
            table[stored].start = int16_t(h.start);
            ++stored;
        });
        if (mode == 1 && count > kMaxHandlers) {
            host_printf("%s: %d handlers in the script at %lu, only %d kept\n", file, count,
                        (unsigned long)scriptloc, kMaxHandlers);
            host_delay_ms(4000);
        }
    }
    int16_t result = int16_t(mode == 1 ? stored : count);
    if (type == 0) ncidx = result;
    else nbidx = result;
}

int16_t cfunsrh(const char* name) { return table_search(cfunc, ncidx, name); }
int16_t bfunsrh(const char* name) { return table_search(bfunc, nbidx, name); }

int16_t hashval(const char* text) { return store_scan::hash_of(text); }

int funidxrd(const char* stackname) {
    FILE* f = stkfunidxopen(stackname);
    if (!f) return 0;
    free_hash();
    std::string path = std::string(stackname) + ".fun";
    for (int b = 0; b < kHashBuckets; ++b)
        if (!read_bucket(f, path.c_str(), b)) break;
    std::fclose(f);
    return 1;
}

int16_t funhashsrh(const char* name) {
    int16_t b = hashval(name);
    if (b < 0) return kNotFound;
    for (int i = 0; i < hash[b].Nitem; ++i)
        if (std::strcmp(hash[b].item[i].name, name) == 0) return hash[b].item[i].index;
    return kNotFound;
}

