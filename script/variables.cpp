// variables.cpp: the local and global variable tables. Names and values are arena handles;
// every entry always holds two valid handles.
#include "script/variables.h"

#include <cstring>
#include <string>

#include "base/arena.h"
#include "script/interp.h"

var1 localvar[kLocalVars];
var1 globalvar[kGlobalVars];
int16_t Nglobalvar = 0, Nlocalvar = 0;
uint32_t heap_epoch = 0;
uint32_t variable_names = 1;

// ---- look-ups ---------------------------------------------------------------------------------

// What a search of a table found for a name is kept until an entry's name changes (or the arena
// is emptied, which voids every name): a loop reads its variables without comparing every name
// of both tables each time. One entry a slot, by the name's hash. An entry's name changing from
// one name to another changes what a search finds for those two names only.
namespace {

uint32_t names_changed = 1;   // counts the times every name was made again
int locals_named = 0;         // the local entries from here on have the empty name

constexpr size_t kLookedName = 32;   // longer names are kept in `long_name`

struct Looked {
    uint32_t names = 0, arena = 0;
    uint32_t hash = 0;
    int16_t ref = kNoHandle;
    uint16_t length = 0;
    char name[kLookedName] = {};
    std::string long_name;
    bool same(const char* n, size_t len) const {
        if (len != length) return false;
        if (len >= kLookedName) return std::memcmp(long_name.c_str(), n, len) == 0;
        for (size_t i = 0; i < len; ++i)   // names are mostly a few letters long
            if (name[i] != n[i]) return false;
        return true;
    }
};

constexpr int kLookedSlots = 64;
Looked looked_local[kLookedSlots], looked_global[kLookedSlots];

inline uint32_t name_hash(const char* name, size_t* length) {
    uint32_t h = 2166136261u;
    const char* p = name;
    for (; *p; ++p) h = (h ^ uint8_t(*p)) * 16777619u;
    *length = size_t(p - name);
    return h;
}

unsigned slot_of(const char* name) {
    size_t n;
    return name_hash(name, &n) & (kLookedSlots - 1);
}

inline bool same_name(int16_t varid, const char* name) {
    const char* n = hptr(varid);
    return n[0] == name[0] && std::strcmp(n, name) == 0;
}

template <class Search>
int16_t looked_up(Looked* cache, const char* name, Search search) {
    size_t length;
    const uint32_t hash = name_hash(name, &length);
    Looked& e = cache[hash & (kLookedSlots - 1)];
    if (e.names == names_changed && e.arena == arena_resets && e.hash == hash &&
        e.same(name, length))
        return e.ref;
    int16_t ref = search();
    e.names = names_changed;
    e.arena = arena_resets;
    e.hash = hash;
    e.ref = ref;
    e.length = uint16_t(length < 0xFFFF ? length : 0xFFFF);
    if (length < kLookedName) {
        std::memcpy(e.name, name, length);
    } else {
        e.long_name.assign(name, length);
    }
    return ref;
}

// The searches of one table for this name are made again when next asked for.
void forget(Looked* cache, const char* name) {
    ++variable_names;
    cache[slot_of(name)].names = 0;
}

// What a search of the table now finds for the name, known without the search.
void remember(Looked* cache, const char* name, int16_t ref) {
    looked_up(cache, name, [ref]() { return ref; });
}

}  // namespace

// An entry's name changing changes what searches of its own table find, for the old name and
// the new one only.
static void empty_entry(Looked* cache, var1& v, int16_t lvl) {
    forget(cache, hptr(v.varid));   // before the allocations, which may drop a freed block
    forget(cache, "");
    v.varid = s2h("");
    v.value = s2h("");
    v.lvl = lvl;
}

void init_local_variable() {
    ++names_changed;
    ++variable_names;
    locals_named = 0;
    Nlocalvar = 0;
    for (var1& v : localvar) empty_entry(looked_local, v, 0);
}

void init_variable() {
    ++heap_epoch;
    funcresult = kNoHandle;   // a result kept from before the rebuild is void
    Nglobalvar = 0;
    init_local_variable();
    for (var1& v : globalvar) empty_entry(looked_global, v, 0);
    ++names_changed;
    ++variable_names;
}

void reset_variables() {
    init_variable();
    add_global_variable("IT");
}

int16_t Lvar_srh(const char* name) {
    return looked_up(looked_local, name, [name]() -> int16_t {
        const int end = name[0] ? locals_named : kLocalVars;
        for (int i = 0; i < end; ++i)
            if (same_name(localvar[i].varid, name)) return int16_t(i | kLocalRef);
        return kNoHandle;
    });
}

int16_t Gvar_srh(const char* name) {
    return looked_up(looked_global, name, [name]() -> int16_t {
        // Globals are added one after another: past the count every name is empty.
        const int end = name[0] ? Nglobalvar : kGlobalVars;
        for (int i = 0; i < end; ++i)
            if (same_name(globalvar[i].varid, name)) return int16_t(i);
        return kNoHandle;
    });
}

int var_fnd(const char* name) { return Lvar_srh(name) != kNoHandle || Gvar_srh(name) != kNoHandle; }

// When the local table is full the last entry is taken over, so a script that makes too many
// variables loses one instead of writing past the table.
int16_t add_local_variable(const char* name) {
    int i = 0;
    while (i < kLocalVars - 1 && hptr(localvar[i].varid)[0] != 0) ++i;
    std::string copy = name;
    forget(looked_local, hptr(localvar[i].varid));
    forget(looked_local, copy.c_str());
    ffarfree(localvar[i].varid);
    localvar[i].varid = s2h(copy.c_str());
    localvar[i].lvl = fslvl;
    if (!copy.empty() && i >= locals_named) locals_named = i + 1;
    return int16_t(i);
}

// A full global table adds nothing more; the name then resolves to a local.
void add_global_variable(const char* name) {
    if (Gvar_srh(name) != kNoHandle || Nglobalvar >= kGlobalVars) return;
    std::string copy = name;
    forget(looked_global, hptr(globalvar[Nglobalvar].varid));
    forget(looked_global, copy.c_str());
    ffarfree(globalvar[Nglobalvar].varid);
    globalvar[Nglobalvar].varid = s2h(copy.c_str());
    ++Nglobalvar;
}

int16_t var_srh(const char* name) {
    int16_t r = Lvar_srh(name);
    if (r == kNoHandle) r = Gvar_srh(name);
    if (r == kNoHandle) {
        // Neither table has the name: the new entry is the only local of that name, and
        // what a search of the globals found stays true.
        std::string copy = name;   // the name may lie in the arena, which the entry may move
        r = int16_t(add_local_variable(copy.c_str()) | kLocalRef);
        remember(looked_local, copy.c_str(), r);
    }
    return r;
}

int16_t get_var_val(const char* name) { return get_handle(var_srh(name)); }

void free_local_var() {
    // Past the last named entry every name is empty.
    for (int i = 0; i < locals_named; ++i) {
        var1& v = localvar[i];
        if (v.lvl != fslvl || hptr(v.varid)[0] == 0) continue;
        ffarfree(v.varid);
        ffarfree(v.value);
        empty_entry(looked_local, v, 0);
    }
    while (locals_named > 0 && hptr(localvar[locals_named - 1].varid)[0] == 0) --locals_named;
}

void put_opr(const char* name, const char* text) {
    std::string copy = text;
    int16_t ref = var_srh(name);
    ffarfree(get_handle(ref));
    put_handle(ref, s2h(copy.c_str()));
}
