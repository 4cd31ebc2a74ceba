// queue.h: the event queue of 100 entries, which the main loop (engine/mainloop.h), the game's
// waits and the line editor read, and the flags they share.
#pragma once

#include <cstdint>

constexpr int kQueueSize = 100;
constexpr int kMessageSize = 200;   // a typed message: the memory text DO runs holds 199

// Event codes.
constexpr int kEvKey = 1;
constexpr int kEvOpenStack = 9;
constexpr int kEvPaintCard = 13;
constexpr int kEvShowPicture = 14;
constexpr int kEvShowCard = 15;
constexpr int kEvHitTest = 32;
constexpr int kEvMouseDown = 33;
constexpr int kEvMouseUp = 34;
constexpr int kEvMessage = 40;    // a typed message, run as DO runs it (headless `do`)
constexpr int kEvStop = 254;
constexpr int kEvNothing = 255;

extern unsigned char queue[kQueueSize];
extern uint16_t qdata[kQueueSize][4];
extern int q_head, q_tail, full;

extern int ctrl_break;
extern int hkqstart;
extern int screenlock;
extern int debugMode;

int put_queue(int code, int* slot);
int Send_Msg(int code);
void de_queue();
void flush_queue();
bool queue_empty();
// Pumps the host's input and reports whether an event waits (the consumers' poll).
bool poll_queue(bool idle);
// The host's handler of typed messages: queues kEvMessage with the text.
void MessageEventHandler(const char* text);
// The text of the message queued in that slot.
const char* message_text(int slot);
