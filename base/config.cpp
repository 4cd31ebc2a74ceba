// config.cpp: roamways.cfg (video mode, mouse type, sound device, printer word) and the
// developer switches of roamways.swi.
#include "base/config.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/host.h"

char vmode[kConfigWordSize] = "";
char mouse_type[kConfigWordSize] = "";
char sound_type[kConfigWordSize] = "";
char printer_type[kConfigWordSize] = "";
int sound_blaster = 0;
int ibmsprk = 0;
int cb = 0, bb = 0, cf = 0, bf = 0, cd = 0, bg = 0, st = 0;

namespace {

constexpr int kLabelSize = 20;   // a switch label of at most 19 characters

// Reads one whitespace-separated word, cut to fit `size` bytes with its terminator.
bool read_word(FILE* f, char* out, int size) {
    int c;
    do c = std::fgetc(f); while (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v');
    if (c == EOF) return false;
    int n = 0;
    while (c != EOF && !(c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v')) {
        if (n < size - 1) out[n++] = char(c);
        c = std::fgetc(f);
    }
    out[n] = 0;
    return true;
}

}  // namespace

int read_config() {
    vmode[0] = mouse_type[0] = sound_type[0] = printer_type[0] = 0;
    sound_blaster = ibmsprk = 0;
    FILE* f = host_fopen("roamways.cfg", "r");
    if (f == nullptr) return 0;
    char* words[4] = {vmode, mouse_type, sound_type, printer_type};
    int n = 0;
    while (n < 4 && read_word(f, words[n], kConfigWordSize)) ++n;
    std::fclose(f);
    if (std::strcmp(sound_type, "SOUND-BLASTER") == 0) sound_blaster = 1;
    if (std::strcmp(sound_type, "IBM") == 0) ibmsprk = 1;
    return n;
}

unsigned config_video_mode(const char* word) {
    if (std::strcmp(word, "MCGA") == 0) return kModeMCGA;
    if (std::strcmp(word, "EGA") == 0) return kModeEGA;
    if (std::strcmp(word, "VGA") == 0) return kModeVGA;
    if (std::strcmp(word, "HERC") == 0) return kModeHerc;
    return 0;
}

void set_up_flag() {
    int* switches[7] = {&cb, &bb, &cf, &bf, &cd, &bg, &st};
    for (int* s : switches) *s = 0;
    FILE* f = host_fopen("roamways.swi", "r");
    if (f == nullptr) return;
    char label[kLabelSize], value[kLabelSize];
    for (int* s : switches) {
        if (!read_word(f, label, kLabelSize) || !read_word(f, value, kLabelSize)) break;
        *s = std::atoi(value);
    }
    std::fclose(f);
}

int chk_showcbscript() { return cb; }
int chk_showbbscript() { return bb; }
int chk_showcfscript() { return cf; }
int chk_showbfscript() { return bf; }
int chk_showcdscript() { return cd; }
int chk_showbgscript() { return bg; }
int chk_showstscript() { return st; }
