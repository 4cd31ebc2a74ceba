// keys.h: PC keyboard scan codes (set 1) and the names the event script gives keys.
#pragma once

#include <cstdint>
#include <string>

constexpr uint8_t kScanEsc = 0x01, kScanBackspace = 0x0E, kScanTab = 0x0F, kScanEnter = 0x1C;
constexpr uint8_t kScanCtrl = 0x1D, kScanLeftShift = 0x2A, kScanRightShift = 0x36, kScanAlt = 0x38;
constexpr uint8_t kScanSpace = 0x39, kScanF1 = 0x3B, kScanScrollLock = 0x46;
constexpr uint8_t kScanUp = 0x48, kScanLeft = 0x4B, kScanRight = 0x4D, kScanDown = 0x50;
constexpr uint8_t kReleaseBit = 0x80;

// The scan code of the key that types `c` on a US keyboard, and whether Shift is needed.
bool scan_for_char(char c, uint8_t* scan, bool* shift);
// A key name of the event script ("A", "Enter", "F3", "Up", ...), without modifiers.
bool scan_for_name(const std::string& name, uint8_t* scan, bool* shift);
// The BIOS translation of a key press into the keyboard buffer's word (0: nothing stored).
uint16_t bios_key_word(uint8_t scan, bool shift, bool ctrl, bool alt);
