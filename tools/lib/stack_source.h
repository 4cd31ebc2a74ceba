// stack_source.h: a stack as the content tools see it, and its readable source text: parsed
// by the stack compiler, written by the stack dumper.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace stacksrc {

struct Picture {
    std::string path;           // as written in the source, relative to the source's folder
    enum Kind { Pcx4, Pcx1, Packed, AsIs } kind = Pcx4;
    int x = 0, y = 0;
    bool transparent = false;
    int file = 0, line = 0;     // where it is written: Stack::files[file], line
};

// Where a script's lines are written: the file, and the source line of each script line.
struct ScriptAt {
    int file = 0;
    std::vector<int> lines;     // an inline quoted script has one entry for all its lines
    // The source line of script line n (from 1).
    int line(int n) const;
};

struct Part {
    bool field = false;
    uint16_t id = 0;
    std::string name;
    uint8_t flags = 0;          // part flags byte: bit 7 hidden
    int16_t top = 0, left = 0, bottom = 0, right = 0;
    uint8_t display = 0;        // bit 7 show name, bit 6 highlighted
    uint8_t style = 0;
    uint16_t kept = 0;
    uint16_t icon = 0;
    uint16_t align = 0, font = 0, size = 12, textstyle = 0, height = 16;
    std::string script;
    ScriptAt script_at;
    int file = 0, line = 0;
};

// One entry of a card's part contents: owner is the negated id of a card field or the id of
// a background field; bytes are the contents as stored (a 0 byte then text for plain text).
struct Contents {
    int16_t owner = 0;
    std::string bytes;
    int file = 0, line = 0;
};

struct Object {
    uint32_t id = 0;
    std::string name;             // cards only
    uint32_t bkgd = 0;            // cards only: the background's id
    int bmpflag = -1;             // -1: 1 with a picture, 0 without
    bool has_picture = false;
    Picture picture;
    std::vector<Part> parts;      // back to front
    std::vector<Contents> contents;
    std::string script;
    ScriptAt script_at;
    int file = 0, line = 0;
};

struct TextResource {
    std::string name;
    std::string text;
    int file = 0, line = 0;
};

struct Stack {
    std::string name;       // the name scripts use, in stacktab
    std::string file;       // base name of the stack's files
    uint32_t id = 0;
    uint32_t current_bkgd = 0, current_card = 0;
    int start = -1;         // card number written to `start` (-1: none given)
    std::string script;
    ScriptAt script_at;
    std::vector<Object> bkgds;
    std::vector<Object> cards;
    std::vector<TextResource> texts;
    std::string source;     // the source file, for messages
    // The files the source was read from: [0] is the source itself, then each included file
    // as its includer names it, relative to the includer's folder.
    std::vector<std::string> files;
    // "file:line" of a place in the source.
    std::string where(int file, int line) const;
};

// Parses a source; on failure returns false with "file:line: message" in error. An
// `include "PATH"` line reads the file PATH (relative to the folder of the file that names
// it) in its place; filename names the source's own file for that.
bool parse(const std::string& text, const std::string& filename, Stack& out, std::string& error);
// The source text of a stack, in one file: parse(write(s)) gives s back.
std::string write(const Stack& s);

// Quoted strings of the source: "..." with \r \n \t \\ \" and \xHH.
std::string quote(const std::string& bytes);

}  // namespace stacksrc
