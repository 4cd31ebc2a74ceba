// drivers.h: the keyboard and Ctrl-Break handlers and the layer over the mouse driver.
#pragma once

extern unsigned int code;
extern unsigned int keymode;
extern int alt_flag, shift_flag, cntrl_flag;

void install_keyboard();
void restore_keyboard();
unsigned int kbdgetc();
void keyboard();
void Event_Register();

int mouse_chk();
void Mouse_reset();
void MMouseEventSet();
void LMouseEventSet();
void Restore_Lmouse();
int get_mouse();
void SetEventHandler(int mask, void (*handler)(int mask, int buttons, int x, int y));
void MouseEventHandler(int mask, int buttons, int x, int y);
// A press and a release of the left button at screen point (x, y), queued as the mouse driver
// reports them (the keyboard's press of a focused part).
void queue_click(int x, int y);
// What a key event in queue slot `slot` means to keyboard play: Tab, Shift+Tab (the BIOS gives it
// as scan code 0x0F), Enter or Space, Up and Down; Alt and Ctrl keep their own meanings.
enum class FocusKey { None, Next, Previous, Press, LineUp, LineDown };
FocusKey focus_key_of(int slot);
