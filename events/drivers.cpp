// drivers.cpp: the keyboard interrupt handler chained in front of the BIOS, the Ctrl-Break
// handler, and the mouse driver's callback; all of them only put events into the queue.
#include "events/drivers.h"

#include "events/queue.h"
#include "host/host.h"
#include "host/keys.h"

unsigned int code = 0;
unsigned int keymode = 0;
int alt_flag = 0, shift_flag = 0, cntrl_flag = 0;

namespace {

constexpr int kEventMaskAll = 0x7F;
constexpr int kLeftPressed = 2, kLeftReleased = 4;

host_isr saved_keyboard = nullptr;
host_isr saved_break = nullptr;
bool keyboard_installed = false;
void (*program_handler)(int, int, int, int) = nullptr;

void key_interrupt() {
    if (saved_keyboard) saved_keyboard();   // the BIOS reads the key into its buffer
    keyboard();
    Event_Register();
}

void break_interrupt() { ctrl_break = 1; }

// The driver calls the adapter with the condition mask, buttons and position in registers;
// it hands them to the program's handler as arguments.
void PrivateHandler(int mask, int buttons, int x, int y) {
    if (program_handler) program_handler(mask, buttons, x, y);
}

}  // namespace

void install_keyboard() {
    saved_keyboard = host_getvect(kIntKeyboard);
    saved_break = host_getvect(kIntCtrlBreak);
    host_setvect(kIntKeyboard, key_interrupt);
    host_setvect(kIntCtrlBreak, break_interrupt);
    keyboard_installed = true;
}

void restore_keyboard() {
    if (!keyboard_installed) return;
    host_setvect(kIntKeyboard, saved_keyboard);
    host_setvect(kIntCtrlBreak, saved_break);
    keyboard_installed = false;
}

unsigned int kbdgetc() {
    host_disable();
    unsigned int word = 0;
    if (host_bios_kbd_peek() != 0) {
        word = host_bios_kbd_read();
        if (word & 0xFF) word &= 0xFF;
    }
    host_enable();
    return word;
}

void keyboard() {
    code = kbdgetc();
    if (code & 0xFF) {
        keymode = 0x00FF;
    } else {
        code >>= 8;
        keymode = 0xFF00;
    }
}

void Event_Register() {
    uint8_t flags = host_bios_kbd_flags();
    alt_flag = (flags & 8) ? 1 : 0;
    shift_flag = (flags & 3) ? 1 : 0;
    cntrl_flag = (flags & 4) ? 1 : 0;
    int slot;
    if (!put_queue(kEvKey, &slot)) return;
    qdata[slot][0] = uint16_t(alt_flag * 1 | shift_flag * 2 | cntrl_flag * 4);
    qdata[slot][1] = uint16_t(code);
    qdata[slot][2] = uint16_t(keymode);
}

int mouse_chk() { return host_mouse_reset(); }
void Mouse_reset() { host_mouse_reset(); }

void SetEventHandler(int mask, void (*handler)(int, int, int, int)) {
    program_handler = handler;
    host_mouse_set_handler(mask, PrivateHandler);
}

void MMouseEventSet() { SetEventHandler(kEventMaskAll, MouseEventHandler); }
void LMouseEventSet() { SetEventHandler(kEventMaskAll, MouseEventHandler); }
void Restore_Lmouse() { SetEventHandler(0, MouseEventHandler); }
int get_mouse() { return 1; }

void MouseEventHandler(int mask, int buttons, int x, int y) {
    int event = (mask & kLeftReleased) ? kEvMouseUp : (mask & kLeftPressed) ? kEvMouseDown : 0;
    if (event == 0) return;
    int slot;
    if (!put_queue(event, &slot)) return;
    qdata[slot][0] = uint16_t((mask & 0xFF) | (buttons << 8));
    qdata[slot][1] = uint16_t(x);
    qdata[slot][2] = uint16_t(y);
}

void queue_click(int x, int y) {
    MouseEventHandler(kLeftPressed, 1, x, y);
    MouseEventHandler(kLeftReleased, 0, x, y);
}

FocusKey focus_key_of(int slot) {
    constexpr unsigned kTab = 9, kEnter = 13, kSpace = 32;
    constexpr int kShift = 2;   // qdata[0]: 1 Alt, 2 Shift, 4 Ctrl
    if (queue[slot] != kEvKey) return FocusKey::None;
    const int flags = qdata[slot][0];
    const unsigned key = qdata[slot][1];
    const bool has_char = qdata[slot][2] == 0x00FF;
    if ((flags & ~kShift) != 0) return FocusKey::None;
    if (has_char && key == kTab) return (flags & kShift) ? FocusKey::Previous : FocusKey::Next;
    if (!has_char && key == kScanTab) return FocusKey::Previous;
    if (!has_char && key == kScanUp) return FocusKey::LineUp;
    if (!has_char && key == kScanDown) return FocusKey::LineDown;
    if (has_char && (key == kEnter || key == kSpace)) return FocusKey::Press;
    return FocusKey::None;
}
