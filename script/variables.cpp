// variables.cpp: the local and global variable tables. Names and values are arena handles;
// every entry always holds two valid handles.
#include "script/variables.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>

#include "base/arena.h"
#include "script/interp.h"

var1 localvar[kLocalVars];
var1 globalvar[kGlobalVars];
int16_t Nglobalvar = 0, Nlocalvar = 0;
uint32_t heap_epoch = 0;
uint32_t name_changes[kNameSlots];
uint32_t names_made = 1;

// ---- look-ups ---------------------------------------------------------------------------------

// What a search of a table found for a name is kept until a name of the name's slot changes (or
// every name is made again, or the arena is emptied, which voids every name): a loop reads its
// variables without comparing every name of both tables each time. One entry a slot, by the
// name's hash.
//
// While the tables are known (made whole in the arena as it is now), each entry's slot and the
// number of named entries in each slot are kept too, so that a search for a name no entry has
// is answered without one, and the first local entry with the empty name is known.
namespace {

constexpr uint16_t kUnnamed = 0xFFFF;   // the slot kept for an entry with the empty name
uint16_t local_slot[kLocalVars], global_slot[kGlobalVars];
uint8_t locals_in[kNameSlots], globals_in[kNameSlots];
uint32_t tables_arena = 0;   // the arena's resets when the tables were made whole
int locals_named = 0;        // the local entries from here on have the empty name
int first_unnamed = 0;       // the first local entry with the empty name; kLocalVars for none

inline bool tables_known() { return tables_arena == arena_resets; }

inline uint32_t name_hash(const char* name, size_t* length) {
    uint32_t h = 2166136261u;
    const char* p = name;
    for (; *p; ++p) h = (h ^ uint8_t(*p)) * 16777619u;
    *length = size_t(p - name);
    return h;
}

constexpr uint16_t kEmptyNameSlot = uint16_t(2166136261u & (kNameSlots - 1));

constexpr size_t kLookedName = 32;   // longer names are kept in `long_name`

struct Looked {
    uint32_t changes = 0, made = 0, arena = 0;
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

inline bool same_name(int16_t varid, const char* name) {
    const char* n = hptr(varid);
    return n[0] == name[0] && std::strcmp(n, name) == 0;
}

// A name with its hash and length, taken once for the searches and changes of one look-up.
struct Name {
    const char* text;
    uint32_t hash;
    size_t length;
    explicit Name(const char* t) : text(t) { hash = name_hash(t, &length); }
    uint16_t slot() const { return uint16_t(hash & (kNameSlots - 1)); }
};

// `search(slot)` finds the name in its table; what it found is kept.
template <class Search>
int16_t looked_up(Looked* cache, const Name& n, Search search) {
    const char* name = n.text;
    const size_t length = n.length;
    const uint32_t hash = n.hash;
    const uint16_t slot = n.slot();
    Looked& e = cache[hash & (kLookedSlots - 1)];
    if (e.changes == name_changes[slot] && e.made == names_made && e.arena == arena_resets &&
        e.hash == hash && e.same(name, length))
        return e.ref;
    int16_t ref = search(slot);
    e.changes = name_changes[slot];
    e.made = names_made;
    e.arena = arena_resets;
    e.hash = hash;
    e.ref = ref;
    e.length = uint16_t(length < 0xFFFF ? length : 0xFFFF);
    if (length < kLookedName) {
        for (size_t i = 0; i < length; ++i) e.name[i] = name[i];
    } else {
        e.long_name.assign(name, length);
    }
    return ref;
}

// What a search of the table now finds for the name, known without the search.
void remember(Looked* cache, const Name& name, int16_t ref) {
    looked_up(cache, name, [ref](uint16_t) { return ref; });
}

// Entry i of a table is about to be named `to_slot`'s name (kUnnamed: the empty name): what
// searches found for its old name, the new one and the empty name is void.
void renaming(uint16_t* slots, uint8_t* counts, int i, int16_t old_varid, uint16_t to_slot) {
    const uint16_t from = slots[i];
    if (from != kUnnamed) {
        ++name_changes[from];
        if (counts[from]) --counts[from];
    }
    // Tables not known: the entry's name is the text it reads now.
    if (!tables_known()) ++name_changes[name_slot(hptr(old_varid))];
    if (to_slot != kUnnamed) {
        ++name_changes[to_slot];
        ++counts[to_slot];
    }
    ++name_changes[kEmptyNameSlot];
    slots[i] = to_slot;
}

// The empty text in a new block, as s2h("") makes it.
inline int16_t empty_text() {
    int16_t h = ffarmalloc(1);
    hptr(h)[0] = 0;
    return h;
}

// A name that lies in the arena may move with the next allocation: such a name is copied out.
bool in_arena(const char* p) {
    const uintptr_t a = reinterpret_cast<uintptr_t>(p), s = reinterpret_cast<uintptr_t>(space);
    return space != nullptr && a >= s && a < s + kArenaSize;
}

}  // namespace

uint16_t name_slot(const char* name) {
    size_t n;
    return uint16_t(name_hash(name, &n) & (kNameSlots - 1));
}

void init_local_variable() {
    ++names_made;
    locals_named = 0;
    first_unnamed = 0;
    Nlocalvar = 0;
    for (var1& v : localvar) {
        v.varid = empty_text();
        v.value = empty_text();
        v.lvl = 0;
    }
    std::fill(std::begin(local_slot), std::end(local_slot), kUnnamed);
    std::fill(std::begin(locals_in), std::end(locals_in), uint8_t(0));
}

void init_variable() {
    ++heap_epoch;
    funcresult = kNoHandle;   // a result kept from before the rebuild is void
    Nglobalvar = 0;
    init_local_variable();
    for (var1& v : globalvar) {
        v.varid = empty_text();
        v.value = empty_text();
        v.lvl = 0;
    }
    std::fill(std::begin(global_slot), std::end(global_slot), kUnnamed);
    std::fill(std::begin(globals_in), std::end(globals_in), uint8_t(0));
    ++names_made;
    tables_arena = arena_resets;   // every name now the empty text of this arena
}

void reset_variables() {
    init_variable();
    add_global_variable("IT");
}

static int16_t local_search(const Name& n) {
    const char* name = n.text;
    return looked_up(looked_local, n, [name](uint16_t slot) -> int16_t {
        if (!name[0]) {
            for (int i = 0; i < kLocalVars; ++i)
                if (hptr(localvar[i].varid)[0] == 0) return int16_t(i | kLocalRef);
            return kNoHandle;
        }
        const bool known = tables_known();
        if (known && locals_in[slot] == 0) return kNoHandle;
        for (int i = 0; i < locals_named; ++i)
            if ((!known || local_slot[i] == slot) && same_name(localvar[i].varid, name))
                return int16_t(i | kLocalRef);
        return kNoHandle;
    });
}

static int16_t global_search(const Name& n) {
    const char* name = n.text;
    return looked_up(looked_global, n, [name](uint16_t slot) -> int16_t {
        if (!name[0]) {
            for (int i = 0; i < kGlobalVars; ++i)
                if (hptr(globalvar[i].varid)[0] == 0) return int16_t(i);
            return kNoHandle;
        }
        // Globals are added one after another: past the count every name is empty.
        const bool known = tables_known();
        if (known && globals_in[slot] == 0) return kNoHandle;
        for (int i = 0; i < Nglobalvar; ++i)
            if ((!known || global_slot[i] == slot) && same_name(globalvar[i].varid, name))
                return int16_t(i);
        return kNoHandle;
    });
}

int16_t Lvar_srh(const char* name) { return local_search(Name(name)); }
int16_t Gvar_srh(const char* name) { return global_search(Name(name)); }

int var_fnd(const char* name) {
    const Name n(name);
    return local_search(n) != kNoHandle || global_search(n) != kNoHandle;
}

// When the local table is full the last entry is taken over, so a script that makes too many
// variables loses one instead of writing past the table.
static int16_t add_local(const char* name, uint16_t to);

int16_t add_local_variable(const char* name) {
    return add_local(name, name[0] ? name_slot(name) : kUnnamed);
}

// `to`: the name's slot, kUnnamed for the empty name.
static int16_t add_local(const char* name, uint16_t to) {
    int i = 0;
    if (tables_known()) {
        i = first_unnamed < kLocalVars - 1 ? first_unnamed : kLocalVars - 1;
    } else {
        while (i < kLocalVars - 1 && hptr(localvar[i].varid)[0] != 0) ++i;
    }
    std::string copy;
    if (in_arena(name)) name = (copy = name).c_str();
    renaming(local_slot, locals_in, i, localvar[i].varid, to);
    ffarfree(localvar[i].varid);
    localvar[i].varid = s2h(name);
    localvar[i].lvl = fslvl;
    if (to != kUnnamed) {
        if (i >= locals_named) locals_named = i + 1;
        if (i == first_unnamed) {
            int j = i + 1;
            while (j < kLocalVars && local_slot[j] != kUnnamed) ++j;
            first_unnamed = j;
        }
    } else if (i < first_unnamed) {
        first_unnamed = i;
    }
    return int16_t(i);
}

// A full global table adds nothing more; the name then resolves to a local.
void add_global_variable(const char* name) {
    if (Gvar_srh(name) != kNoHandle || Nglobalvar >= kGlobalVars) return;
    std::string copy;
    if (in_arena(name)) name = (copy = name).c_str();
    const uint16_t to = name[0] ? name_slot(name) : kUnnamed;
    renaming(global_slot, globals_in, Nglobalvar, globalvar[Nglobalvar].varid, to);
    ffarfree(globalvar[Nglobalvar].varid);
    globalvar[Nglobalvar].varid = s2h(name);
    ++Nglobalvar;
}

int16_t var_srh(const char* name) {
    const Name n(name);
    // No entry of either table is named in the name's slot: a new local, without the searches.
    if (name[0] && tables_known() && locals_in[n.slot()] == 0 && globals_in[n.slot()] == 0) {
        std::string copy;
        if (in_arena(name)) name = (copy = name).c_str();
        return int16_t(add_local(name, n.slot()) | kLocalRef);
    }
    int16_t r = local_search(n);
    if (r == kNoHandle) r = global_search(n);
    if (r == kNoHandle) {
        // Neither table has the name: the new entry is the only local of that name, and
        // what a search of the globals found stays true.
        std::string copy;
        Name kept = n;
        if (in_arena(name)) kept.text = (copy = name).c_str();   // the entry may move the arena's texts
        r = int16_t(add_local(kept.text, name[0] ? n.slot() : kUnnamed) | kLocalRef);
        remember(looked_local, kept, r);
    }
    return r;
}

static bool kept_ref_holds(const char* name, KeptRef& k);

int16_t kept_var_find(const char* name, KeptRef& k) {
    if (k.changes == name_changes[k.slot] && k.made == names_made && k.arena == arena_resets)
        return k.ref;
    if (k.made == names_made && k.arena == arena_resets && kept_ref_holds(name, k)) return k.ref;
    const Name n(name);
    int16_t r = local_search(n);
    if (r == kNoHandle) r = global_search(n);
    if (r == kNoHandle) return r;
    k.ref = r;
    k.slot = n.slot();
    k.changes = name_changes[k.slot];
    k.made = names_made;
    k.arena = arena_resets;
    return r;
}

int16_t get_var_val(const char* name) { return get_handle(var_srh(name)); }

// A name of the slot changed since the reference was kept: it still holds when the entry it
// names is the slot's only entry that a search of this name meets first (a call's parameters
// are freed and made again in the same entries round after round).
static bool same_text(const char* a, const char* b) {
    for (;; ++a, ++b) {   // names are mostly a few letters long
        if (*a != *b) return false;
        if (*a == 0) return true;
    }
}

static bool kept_ref_holds(const char* name, KeptRef& k) {
    if (!tables_known() || k.ref == kNoHandle) return false;
    const uint16_t slot = k.slot;
    bool holds;
    if (k.ref & kLocalRef) {
        const int i = k.ref & ~kLocalRef;
        holds = locals_in[slot] == 1 && local_slot[i] == slot &&
                same_text(hptr(localvar[i].varid), name);
    } else {
        holds = locals_in[slot] == 0 && globals_in[slot] == 1 && global_slot[k.ref] == slot &&
                same_text(hptr(globalvar[k.ref].varid), name);
    }
    if (holds) k.changes = name_changes[slot];
    return holds;
}

int16_t kept_var_again(const char* name, KeptRef& k) {
    if (k.made == names_made && k.arena == arena_resets && kept_ref_holds(name, k)) return k.ref;
    k.ref = var_srh(name);   // may add the name, which changes its slot's count
    k.slot = name_slot(name);
    k.changes = name_changes[k.slot];
    k.made = names_made;
    k.arena = arena_resets;
    return k.ref;
}

void free_local_var() {
    const bool known = tables_known();
    auto named = [known](int i) {
        return known ? local_slot[i] != kUnnamed : hptr(localvar[i].varid)[0] != 0;
    };
    // Past the last named entry every name is empty.
    for (int i = 0; i < locals_named; ++i) {
        var1& v = localvar[i];
        if (v.lvl != fslvl || !named(i)) continue;
        renaming(local_slot, locals_in, i, v.varid, kUnnamed);
        ffarfree(v.varid);
        ffarfree(v.value);
        v.varid = empty_text();
        v.value = empty_text();
        v.lvl = 0;
        if (i < first_unnamed) first_unnamed = i;
    }
    while (locals_named > 0 && !named(locals_named - 1)) --locals_named;
}

void put_opr(const char* name, const char* text) {
    std::string copy = text;
    int16_t ref = var_srh(name);
    ffarfree(get_handle(ref));
    put_handle(ref, s2h(copy.c_str()));
}
