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

// Counts the changes of any entry's name and the rebuilds of the tables: what var_srh gave for
// a name it gives again while this number and the arena's resets are unchanged.
extern uint32_t variable_names;
// var_srh of the name, the reference kept in `k` while no name changed.
struct KeptRef {
    int16_t ref = kNoHandle;
    uint32_t names = 0, arena = 0;
};
inline int16_t kept_var_srh(const char* name, KeptRef& k) {
    if (k.names == variable_names && k.arena == arena_resets) return k.ref;
    k.ref = var_srh(name);   // may add the name, which changes the count
    k.names = variable_names;
    k.arena = arena_resets;
    return k.ref;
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
