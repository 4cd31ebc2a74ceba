// variables.h: the interpreter's local and global variable tables.
#pragma once

#include <cstdint>

#include "base/arena.h"

struct var1 {
    int16_t varid;   // handle of the name, in capitals; the empty text marks a free entry
    int16_t value;   // handle of the value
    int16_t lvl;     // locals: the call depth that made it
};

constexpr int kLocalVars = 80;
constexpr int kGlobalVars = 120;
constexpr int16_t kLocalRef = 0x4000;   // a reference with this bit names a local entry

extern var1 localvar[kLocalVars];
extern var1 globalvar[kGlobalVars];
extern int16_t Nglobalvar, Nlocalvar;

// Counts the rebuilds of the tables (start-up and every FREEHEAP): a handle taken before a
// rebuild is void after it.
extern uint32_t heap_epoch;

void init_variable();
// The tables made again as at start: empty, with the global IT (the arena's emptied hook).
void reset_variables();
void init_local_variable();
int16_t Lvar_srh(const char* name);
int16_t Gvar_srh(const char* name);
int var_fnd(const char* name);
int16_t var_srh(const char* name);
int16_t get_var_val(const char* name);

// What var_srh gives for a name depends only on the entries whose names fall in the name's slot
// (one of kNameSlots, by the name's hash): each slot counts the changes of such names, and
// `names_made` the times every name was made again. What var_srh gave for a name it gives again
// while its slot's count, `names_made` and the arena's resets are unchanged.
constexpr int kNameSlots = 1024;
extern uint32_t name_changes[kNameSlots];
extern uint32_t names_made;
uint16_t name_slot(const char* name);
// var_srh of the name, the reference kept in `k` while no name of its slot changed.
struct KeptRef {
    int16_t ref = kNoHandle;
    uint16_t slot = 0;
    uint32_t changes = 0, made = 0, arena = 0;
};
int16_t kept_var_again(const char* name, KeptRef& k);
// The reference of the variable of that name when there is one (as var_fnd, which adds
// nothing), else kNoHandle; a reference found is kept in `k` as kept_var_srh keeps it.
int16_t kept_var_find(const char* name, KeptRef& k);
inline int16_t kept_var_srh(const char* name, KeptRef& k) {
    if (k.changes == name_changes[k.slot] && k.made == names_made && k.arena == arena_resets)
        return k.ref;
    return kept_var_again(name, k);
}
int16_t add_local_variable(const char* name);
void add_global_variable(const char* name);
void free_local_var();

// The entry a reference names, or nullptr.
inline var1* var_entry(int16_t ref) {
    if (ref < 0) return nullptr;   // kNoHandle among them
    if (ref & kLocalRef) {
        int i = ref & ~kLocalRef;
        return i < kLocalVars ? &localvar[i] : nullptr;
    }
    return ref < kGlobalVars ? &globalvar[ref] : nullptr;
}
inline int16_t get_handle(int16_t ref) {
    var1* v = var_entry(ref);
    return v ? v->value : kNoHandle;
}
inline void put_handle(int16_t ref, int16_t h) {
    if (var1* v = var_entry(ref)) v->value = h;
}
// Gives the variable of that name a copy of the text, releasing its old value.
void put_opr(const char* name, const char* text);
