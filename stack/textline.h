// textline.h: one line of the stack's text files (stacktab, the text-resource index), read
// without its line end, whether that is "\n" or "\r\n".
#pragma once

#include <cstdio>
#include <string>

// False at the end of the file.
inline bool read_line(FILE* f, std::string& line) {
    line.clear();
    int c;
    while ((c = std::fgetc(f)) != EOF && c != '\n') line += char(c);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return c != EOF || !line.empty();
}
