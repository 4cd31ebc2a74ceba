// keys.cpp: the US keyboard layout as the BIOS translated it.
#include "host/keys.h"

#include <cctype>
#include <cstring>

namespace {

// Characters of scan codes 0x02 to 0x35, without and with Shift; 0 where the key types none.
const char kPlain[] = "1234567890-=\b\tqwertyuiop[]\r\0asdfghjkl;'`\0\\zxcvbnm,./";
const char kShifted[] = "!@#$%^&*()_+\b\tQWERTYUIOP{}\r\0ASDFGHJKL:\"~\0|ZXCVBNM<>?";
constexpr uint8_t kFirstCharScan = 0x02;
constexpr int kCharScans = int(sizeof kPlain) - 1;

struct NamedKey {
    const char* name;
    uint8_t scan;
};
const NamedKey kNamed[] = {
    {"ENTER", kScanEnter}, {"ESC", kScanEsc}, {"BACKSPACE", kScanBackspace}, {"TAB", kScanTab},
    {"SPACE", kScanSpace}, {"UP", kScanUp}, {"DOWN", kScanDown}, {"LEFT", kScanLeft},
    {"RIGHT", kScanRight}, {"HOME", 0x47}, {"END", 0x4F}, {"PGUP", 0x49}, {"PGDN", 0x51},
    {"INS", 0x52}, {"DEL", 0x53},
};

}  // namespace

bool scan_for_char(char c, uint8_t* scan, bool* shift) {
    if (c == ' ') { *scan = kScanSpace; *shift = false; return true; }
    if (c == 0) return false;
    for (int i = 0; i < kCharScans; ++i) {
        if (kPlain[i] == c) { *scan = uint8_t(kFirstCharScan + i); *shift = false; return true; }
        if (kShifted[i] == c) { *scan = uint8_t(kFirstCharScan + i); *shift = true; return true; }
    }
    return false;
}

bool scan_for_name(const std::string& name, uint8_t* scan, bool* shift) {
    if (name.size() == 1) return scan_for_char(name[0], scan, shift);
    std::string upper;
    for (char c : name) upper += char(std::toupper(static_cast<unsigned char>(c)));
    *shift = false;
    for (const NamedKey& k : kNamed)
        if (upper == k.name) { *scan = k.scan; return true; }
    if (upper.size() >= 2 && upper[0] == 'F') {
        int n = std::atoi(upper.c_str() + 1);
        if (n >= 1 && n <= 10) { *scan = uint8_t(kScanF1 + n - 1); return true; }
        if (n == 11 || n == 12) { *scan = uint8_t(0x57 + n - 11); return true; }
    }
    return false;
}

uint16_t bios_key_word(uint8_t scan, bool shift, bool ctrl, bool alt) {
    if (scan >= kFirstCharScan && scan < kFirstCharScan + kCharScans) {
        char plain = kPlain[scan - kFirstCharScan];
        char shifted = kShifted[scan - kFirstCharScan];
        if (plain == 0) return 0;
        if (alt) return uint16_t(scan << 8);
        if (ctrl) {
            if (std::isalpha(static_cast<unsigned char>(plain))) return uint16_t(scan << 8 | (plain - 'a' + 1));
            if (plain == '\r') return uint16_t(scan << 8 | '\n');
            if (plain == '\b') return uint16_t(scan << 8 | 0x7F);
            return 0;
        }
        return uint16_t(scan << 8 | static_cast<uint8_t>(shift ? shifted : plain));
    }
    if (scan == kScanEsc) return uint16_t(scan << 8 | 0x1B);
    if (scan == kScanSpace) return uint16_t(scan << 8 | ' ');
    if (scan >= kScanF1 && scan < kScanF1 + 10) {
        int n = scan - kScanF1;
        if (alt) return uint16_t((0x68 + n) << 8);
        if (ctrl) return uint16_t((0x5E + n) << 8);
        if (shift) return uint16_t((0x54 + n) << 8);
        return uint16_t(scan << 8);
    }
    if (scan >= 0x47 && scan <= 0x53 && scan != 0x4A && scan != 0x4E) return uint16_t(scan << 8);
    if (scan == 0x57 || scan == 0x58) return uint16_t((scan + 0x2E) << 8);   // F11, F12
    return 0;
}
