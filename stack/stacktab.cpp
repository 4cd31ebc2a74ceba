// stacktab.cpp: the stack table `stacktab`, the stack file openers, and loading the current
// stack with all its per-stack files.
#include "stack/stacktab.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/config.h"
#include "host/host.h"
#include "stack/card.h"
#include "stack/hooks.h"
#include "stack/objects.h"
#include "stack/stackfile.h"
#include "stack/textline.h"
#include "stack/textrsc.h"

stck1 stacktab[kMaxStacks];
int nstack = 0;
int currentstack = 0;
int oldstack = 0;
stck1 stack;
int hkstart = 0;
char stackpath[kStackPathSize];
FILE* graphfile = nullptr;

namespace {

std::string current_file;

// Copies text into a buffer of `size` bytes, cutting with a message when it does not fit.
void copy_cut(char* dst, const std::string& text, int size, const char* what) {
    size_t n = text.size();
    if (n >= size_t(size)) {
        host_printf("stacktab: %s \"%s\" longer than %d characters, cut\n", what, text.c_str(),
                    size - 1);
        n = size_t(size - 1);
    }
    std::memcpy(dst, text.data(), n);
    dst[n] = 0;
}

FILE* open_ext(const char* fname, const char* ext, const char* mode) {
    std::snprintf(stackpath, sizeof stackpath, "%s.%s", fname, ext);
    return host_fopen(stackpath, mode);
}

}  // namespace

void read_start() {
    FILE* f = host_fopen("start", "r");
    if (!f) {
        host_printf("Can't open %s: the first card is card %d\n",
                    host_data_path("start").c_str(), currentcard);
        return;
    }
    // The number that begins the file; one past the range of an int is no number (a scanned
    // %d that overflows has no defined value).
    char text[32];
    long n = 0;
    char* end = text;
    errno = 0;
    if (std::fscanf(f, "%31s", text) == 1) n = std::strtol(text, &end, 10);
    if (end != text && errno == 0 && n >= INT_MIN && n <= INT_MAX) currentcard = int(n);
    else host_printf("%s: no card number\n", host_data_path("start").c_str());
    std::fclose(f);
}

int stacktabin() {
    nstack = 0;
    FILE* f = host_fopen("stacktab", "r");
    if (!f) {
        host_printf("Error opening StackTab%c\n", 7);
        return 0;
    }
    std::string line;
    long count = 0;
    if (read_line(f, line)) count = std::strtol(line.c_str(), nullptr, 10);
    if (count > kMaxStacks) {
        host_printf("stacktab: %ld stacks, only %d kept\n", count, kMaxStacks);
        host_delay_ms(4000);
        count = kMaxStacks;
    }
    for (int i = 0; i < count; ++i) {
        std::string name, file;
        if (!read_line(f, name) || !read_line(f, file)) {
            host_printf("stacktab: cut short after %d of %ld stacks\n", i, count);
            break;
        }
        stck1& s = stacktab[i];
        s = stck1{};
        copy_cut(s.stakname, name, kStackNameSize, "stack name");
        size_t a = file.find_first_not_of(" \t");
        size_t b = a == std::string::npos ? a : file.find_first_of(" \t", a);
        copy_cut(s.filename, a == std::string::npos ? "" : file.substr(a, b - a), kStackFileSize,
                 "file name");
        nstack = i + 1;
    }
    std::fclose(f);
    return nstack;
}

int setcurrentstack(int idx) {
    oldstack = currentstack;
    currentstack = idx;
    return currentstack;
}

FILE* stackret() {
    if (currentstack < 0 || currentstack >= nstack) {
        host_printf("stackret: no stack %d in stacktab\n", currentstack);
        return nullptr;
    }
    const char* f = stacktab[currentstack].filename;
    cardnameopen(f);
    if (std::strcmp(f, kHomeStack) == 0 && hkstart == 0) {
        if (stack_hooks.home_stack_loaded) stack_hooks.home_stack_loaded(f);
        hkstart = 1;
    }
    objrd(f);
    // Background ids are the stack's own: the next card shown reads its background from this
    // stack, even when the last stack's background had the same id.
    oldbkgdid = 0;
    // The stack script shown by the developer switch; the scan's count is not kept.
    if (chk_showstscript() && stack.length > kStackScriptLoc)
        type_script(kStackScriptLoc, int32_t(stack.length - kStackScriptLoc), 3);
    if (hkstart == 1) {
        read_start();
        hkstart = 2;
    }
    cardidret(&wrkcard, get_cardid(currentcard));
    std::string base(f);
    InitText((base + ".txt").c_str());
    rdtextidx((base + ".tdx").c_str());
    if (graphfile) std::fclose(graphfile);
    graphfile = host_fopen((base + ".grp").c_str(), "rb");
    if (!graphfile)
        host_printf("roamways: cannot open %s: the pictures of the stack's cards and backgrounds "
                    "will be missing\n", host_data_path((base + ".grp").c_str()).c_str());
    return graphfile;
}

int get_stackidx(const char* name) {
    for (int i = 0; i < nstack; ++i)
        if (std::strcmp(stacktab[i].stakname, name) == 0) return i;
    return kNoStack;
}

const char* get_stack_name(int n) { return n >= 0 && n < nstack ? stacktab[n].stakname : ""; }
const char* get_stack_fname(int n) { return n >= 0 && n < nstack ? stacktab[n].filename : ""; }
void find_stack_script(int) {}

FILE* stkfileopen(const char* fname) {
    FILE* f = open_ext(fname, "stk", "rb");
    current_file = host_data_path(stackpath);
    if (!f)
        host_printf("roamways: cannot open %s: the stack's cards cannot be read\n",
                    host_data_path(stackpath).c_str());
    return f;
}

FILE* stkbkgdidxopen(const char* fname) { return open_ext(fname, "bdx", "rb"); }
FILE* stkcardidxopen(const char* fname) { return open_ext(fname, "cdx", "rb"); }

FILE* stkfunidxopen(const char* fname) {
    FILE* f = open_ext(fname, "fun", "r");
    if (!f)
        host_printf("roamways: cannot open %s: the stack script's handlers will not be found\n",
                    host_data_path(stackpath).c_str());
    return f;
}

const char* current_stack_file() { return current_file.c_str(); }

void stack_close_files() {
    if (ip1) std::fclose(ip1);
    ip1 = nullptr;
    for (FILE** f : {&graphfile, &namefile}) {
        if (*f) std::fclose(*f);
        *f = nullptr;
    }
    InitText(nullptr);
}
