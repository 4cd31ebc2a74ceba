// gamefile.h: the game's readers of its question file: the index gamefile.idx, lines of
// gamefile.dat by game type and level, items of a line, and the small number readers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "game/gamefile_format.h"

// One entry of the game file index.
struct FileIndexStruct {
    int ID;              // the section id
    uint32_t startPos;   // byte offset of the section's first line in gamefile.dat
    int lineCnt;         // the section's number of lines
};

extern int gameTypes;   // entries loaded from gamefile.idx; 0 until it is loaded
extern FileIndexStruct indexFile[kGameFileIndexSize];

// Reads gamefile.idx once (nothing when `gameTypes` is not 0). Returns 0 when it is missing.
int loadGameFileIndex();
int GetGameTypeID(int gameType, int level);
// A section missing from the index counts 0 lines and starts at offset 0.
int GetGameTypeLineCount(int gameType, int level);
uint32_t GetGameTypeStartPos(int gameType, int level);

// Line lnum (from 1; 0 is the first line too) of the section of (gameType, level), without its
// carriage return, into linebuf of `size` bytes. Returns 0 when gamefile.dat is missing (linebuf
// keeps its text). A line past the end of the file is empty; a longer line is cut to the buffer.
// An overload of the C library's getline, which takes other arguments.
int getline(int lnum, int gameType, int level, char* linebuf, size_t size = kGameLineBuf);
// Item inum (from 1) of a comma-separated line into itembuf of `size` bytes, blanks kept.
// Returns -1 when the line has too few commas, leaving itembuf as it was.
int getitem(int inum, const char* linebuf, char* itembuf, size_t size = kGameItemBuf);
// The same with semicolons.
int getHitem(int inum, const char* linebuf, char* itembuf, size_t size = kGameItemBuf);

// The next unsigned decimal number of a text stream: 1 with the number stored when a character
// follows its digits, 0 at the end of the file (also right after a number).
int myfscanf(FILE* fp, int* dint);
// The leading decimal digits of str as a number (0 when there are none), stored and returned.
int i_str2num(const char* str, int* num);
