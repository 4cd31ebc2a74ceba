// events.h: the event script that drives a headless run: one event a line, '#' starts a comment.
#pragma once

#include <string>
#include <vector>

struct ScriptStep {
    enum Kind { Click, Down, Up, Move, Key, Wait, Shot, Dump, Break, Do } kind = Break;
    int x = 0, y = 0;            // card coordinates
    unsigned char scan = 0;
    bool shift = false, ctrl = false, alt = false;
    long ticks = 0;
    std::string file;            // shot, dump: the file; do: the text
    long after = -1;             // `after T`: taken T ticks after the step before, busy or not
    int line = 0;
};

// Reads an event script; on a fault returns false with "FILE:LINE: message" in `error`.
bool parse_event_script(const std::string& text, const std::string& file_name,
                        std::vector<ScriptStep>* steps, std::string* error);
