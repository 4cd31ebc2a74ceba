// stacktab.h: the stack table, the current stack and stack loading. The current stack's data
// file is `ip1` (stack/stackfile.h); its picture file is `graphfile`.
#pragma once

#include <cstdint>
#include <cstdio>

constexpr int kMaxStacks = 2;
constexpr int kStackNameSize = 20;    // at most 19 characters
constexpr int kStackFileSize = 10;    // at most 9 characters
constexpr int kStackPathSize = 80;
constexpr int kNoStack = 99;          // get_stackidx of an unknown name
constexpr const char* kHomeStack = "ROAMWAYS";   // the stack whose function index and start are read

struct stck1 {
    int available;
    int selected;
    uint32_t id;
    uint32_t length;                  // the stack block: header and stack script
    char stakname[kStackNameSize];
    char filename[kStackFileSize];
    int scriptidx;
    int Nbkgd;
    int Ncard;
    uint32_t currentbkgd;
    uint32_t currentcard;
};

extern stck1 stacktab[kMaxStacks];
extern int nstack;
extern int currentstack;
extern int oldstack;
extern stck1 stack;          // the header of the current stack file
extern int hkstart;          // 0, 1 after the function index is read, 2 after `start`
extern char stackpath[kStackPathSize];
extern FILE* graphfile;

int stacktabin();
int setcurrentstack(int idx);
// Loads the current stack: every per-stack table and file, and its first card into wrkcard.
// Returns the new picture file (nullptr when the stack has none).
FILE* stackret();
// Reads `start`, the number of the card shown first, into currentcard (kept when the file is
// missing or holds no number); stackret reads it once, when it first loads the home stack.
void read_start();
int get_stackidx(const char* name);
const char* get_stack_name(int n);
const char* get_stack_fname(int n);
void find_stack_script(int n);

FILE* stkfileopen(const char* fname);
FILE* stkbkgdidxopen(const char* fname);
FILE* stkcardidxopen(const char* fname);
FILE* stkfunidxopen(const char* fname);

// "F.stk" of the current stack, for messages ("" before a stack is chosen).
const char* current_stack_file();
// Closes every file of the current stack (shutdown, and tests between runs).
void stack_close_files();
