// stackfile.h: the open stack file: the current stack's data file, which the record readers and
// the script reader share, the byte reader on it and the guard that keeps its position.
#pragma once

#include <cstdint>
#include <cstdio>

constexpr uint32_t kStackScriptLoc = 1536;   // the stack script begins here in the stack file

// The current stack's data file (F.stk), opened by the stack loader. The interpreter reads
// scripts straight from it; every reader that moves its position puts the position back.
extern FILE* ip1;

// Reads bytecount bytes at loc + srcidx of the stack file into container (zero-filled past
// the end of the file). Returns the number of bytes read.
int stackbyteread(void* container, int bytecount, int32_t srcidx, uint32_t loc);

// Reads n bytes at stack-file position loc, putting the script reader's position back.
int partbyteread(void* dst, int n, uint32_t loc);

// Keeps the stack file's position across a read elsewhere in the file: the position is taken
// when the guard is made and put back when it goes.
class StackFilePosition {
public:
    StackFilePosition() : at_(ip1 ? std::ftell(ip1) : -1) {}
    ~StackFilePosition() {
        if (ip1 && at_ >= 0) std::fseek(ip1, at_, SEEK_SET);
    }
    StackFilePosition(const StackFilePosition&) = delete;
    StackFilePosition& operator=(const StackFilePosition&) = delete;

private:
    long at_;
};

// The script display of the developer switches: shows nothing.
void type_script(uint32_t scriptloc, int32_t len, int kind);
