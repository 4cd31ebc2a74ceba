// input.cpp: the keyboard as the BIOS saw it (scan code port, status word, the 15-key buffer)
// and the mouse driver (position, buttons, the show/hide counter, the event handler).
#include <algorithm>
#include <cstdlib>
#include <string>

#include "host/backend.h"
#include "host/keys.h"


namespace {

// ---- keyboard
uint8_t port60 = 0;          // the scan code of the current keyboard interrupt
uint8_t kbd_flags = 0;       // 0040:0017
constexpr int kBufferKeys = 16;   // a ring of 16 words holds 15 keys
uint16_t kbd_buffer[kBufferKeys];
int kbd_head = 0, kbd_tail = 0;

// ---- mouse
bool mouse_present = true;
int mouse_x = 0, mouse_y = 0, mouse_buttons = 0;
int show_counter = -1;
int handler_mask = 0;
host_mouse_handler handler = nullptr;
int limit_x = 639, limit_y = 479;

}  // namespace

void host_input_reset() {
    port60 = 0;
    kbd_flags = 0;
    kbd_head = kbd_tail = 0;
    mouse_present = !(std::getenv("ROAMWAYS_NO_MOUSE") && std::string(std::getenv("ROAMWAYS_NO_MOUSE")) == "1");
    mouse_x = 320;
    mouse_y = 240;
    mouse_buttons = 0;
    show_counter = -1;
    handler_mask = 0;
    handler = nullptr;
}

// ---- keyboard

void host_input_key(uint8_t scan, bool pressed) {
    port60 = pressed ? scan : uint8_t(scan | kReleaseBit);
    if (host_isr isr = host_getvect(kIntKeyboard)) isr();
}

void host_bios_int9() {
    uint8_t scan = port60 & 0x7F;
    bool pressed = !(port60 & kReleaseBit);
    uint8_t bit = scan == kScanRightShift ? 1 : scan == kScanLeftShift ? 2
                : scan == kScanCtrl ? 4 : scan == kScanAlt ? 8 : 0;
    if (bit) {
        kbd_flags = pressed ? uint8_t(kbd_flags | bit) : uint8_t(kbd_flags & ~bit);
        return;
    }
    if (!pressed) return;
    bool ctrl = kbd_flags & 4;
    if (ctrl && scan == kScanScrollLock) {   // Ctrl-Break
        kbd_head = kbd_tail = 0;
        host_input_break();
        return;
    }
    uint16_t word = bios_key_word(scan, kbd_flags & 3, ctrl, kbd_flags & 8);
    if (word == 0) return;
    int next = (kbd_tail + 1) % kBufferKeys;
    if (next == kbd_head) {   // buffer full: the BIOS beeps and drops the key
        host_bell();
        return;
    }
    kbd_buffer[kbd_tail] = word;
    kbd_tail = next;
}

uint16_t host_bios_kbd_peek() { return kbd_head == kbd_tail ? 0 : kbd_buffer[kbd_head]; }

uint16_t host_bios_kbd_read() {
    if (kbd_head == kbd_tail) return 0;
    uint16_t w = kbd_buffer[kbd_head];
    kbd_head = (kbd_head + 1) % kBufferKeys;
    return w;
}

uint8_t host_bios_kbd_flags() { return kbd_flags; }

// ---- mouse

void host_mouse_set_limits(int max_x, int max_y) {
    limit_x = max_x;
    limit_y = max_y;
    mouse_x = std::clamp(mouse_x, 0, limit_x);
    mouse_y = std::clamp(mouse_y, 0, limit_y);
}

void host_input_mouse(int x, int y, int buttons) {
    if (!mouse_present) return;
    x = std::clamp(x, 0, limit_x);
    y = std::clamp(y, 0, limit_y);
    int mask = 0;
    if (x != mouse_x || y != mouse_y) mask |= 1;
    int changed = buttons ^ mouse_buttons;
    const int kPress[3] = {2, 8, 32};   // left, right, middle: pressed; released is twice that
    for (int b = 0; b < 3; ++b)
        if (changed & (1 << b)) mask |= (buttons & (1 << b)) ? kPress[b] : kPress[b] * 2;
    bool moved = mask & 1;
    mouse_x = x;
    mouse_y = y;
    mouse_buttons = buttons;
    if (moved && show_counter >= 0) host_screen_changed();
    if (handler != nullptr && (mask & handler_mask)) handler(mask & handler_mask, buttons, x, y);
}

int host_mouse_reset() {
    if (!mouse_present) return 0;
    show_counter = -1;
    handler_mask = 0;
    handler = nullptr;
    return 0xFFFF;
}

void host_mouse_show() {
    if (!mouse_present || show_counter >= 0) return;
    if (++show_counter == 0) host_screen_changed();
}

void host_mouse_hide() {
    if (!mouse_present) return;
    if (show_counter-- == 0) host_screen_changed();
}

int host_mouse_status(int* x, int* y) {
    if (x) *x = mouse_x;
    if (y) *y = mouse_y;
    return mouse_present ? mouse_buttons : 0;
}

void host_mouse_set_handler(int mask, host_mouse_handler h) {
    if (!mouse_present) return;
    handler_mask = mask;
    handler = h;
}

bool host_mouse_visible() { return mouse_present && show_counter >= 0; }

// ---- typed messages

namespace {
host_message_handler message_handler = nullptr;
}

void host_set_message_handler(host_message_handler h) { message_handler = h; }

void host_input_message(const char* text) {
    if (message_handler != nullptr) message_handler(text);
}
