// queue.cpp: the circular event queue with its full mark, and the flags its consumers share.
#include "events/queue.h"

#include <cstdio>

#include "host/host.h"

unsigned char queue[kQueueSize] = {kEvNothing};
uint16_t qdata[kQueueSize][4] = {};
int q_head = 0, q_tail = 1, full = 0;

int ctrl_break = 0;
int hkqstart = 0;
int screenlock = 0;
int debugMode = 0;

int put_queue(int code, int* slot) {
    if (full) return 0;
    queue[q_tail] = static_cast<unsigned char>(code);
    if (slot) *slot = q_tail;
    q_tail = (q_tail + 1) % kQueueSize;
    if (q_tail == q_head) full = 1;
    return 1;
}

int Send_Msg(int code) { return put_queue(code, nullptr); }

bool queue_empty() { return q_head == q_tail && !full; }

void de_queue() {
    host_disable();
    if (!queue_empty()) {
        q_head = (q_head + 1) % kQueueSize;
        full = 0;
    }
    host_enable();
}

void flush_queue() {
    host_disable();
    q_tail = 0;
    q_head = kQueueSize - 1;
    queue[kQueueSize - 1] = kEvNothing;
    full = 0;
    host_enable();
}

bool poll_queue(bool idle) {
    // Input is taken when nothing waits: events already queued are handled first, so that a
    // scripted break comes after the click before it.
    if (!queue_empty()) return true;
    host_pump(idle);
    return !queue_empty();
}

namespace {
char message_texts[kQueueSize][kMessageSize];
}

void MessageEventHandler(const char* text) {
    int slot;
    if (!put_queue(kEvMessage, &slot)) return;
    std::snprintf(message_texts[slot], kMessageSize, "%s", text);
}

const char* message_text(int slot) { return message_texts[slot]; }
