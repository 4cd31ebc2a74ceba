// stackfile.h: the open stack file: the current stack's data file, which the record readers and
// the script reader share, the byte reader on it and the guard that keeps its position.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

constexpr uint32_t kStackScriptLoc = 1536;   // the stack script begins here in the stack file

// The current stack's data file (F.stk), opened by the stack loader. The file is read whole
// into memory the first time it is read after it became `ip1` (a stack file is never written
// while open), and every reader then works on that copy with one position of its own, which
// moves as the file's position would: reads stop at the end, a position past the end may be
// set and reads nothing there. The script readers use the members below, the record reader
// `stackbyteread` the same copy and position (or, while a handler that went to another stack
// reads its own file as `ip1`, the current stack's file `stack_records`). Each card or background record read first looks
// whether the file is still the one the copy was taken from, unchanged (`check`), and takes
// the copy again when it is not.
// A stream whose reading position must outlive a spell as another stack's file is given its
// position back with `keep_position` before it is set aside.
class StackFile {
public:
    StackFile& operator=(FILE* f) {
        file_ = f;
        loaded_ = false;
        return *this;
    }
    operator FILE*() const { return file_; }
    friend bool operator==(const StackFile& a, std::nullptr_t) { return a.file_ == nullptr; }
    friend bool operator!=(const StackFile& a, std::nullptr_t) { return a.file_ != nullptr; }

    // The next byte, or EOF at the end (and with no file).
    int getc() {
        if (!loaded_ && !load()) return EOF;
        return pos_ < long(bytes_.size()) ? bytes_[size_t(pos_++)] : EOF;
    }
    // The position, or -1 with no file.
    long tell() {
        if (!loaded_ && !load()) return -1;
        return pos_;
    }
    // A new position from the start; false (and nothing moves) with no file or below zero.
    bool seek(long at) {
        if (!loaded_ && !load()) return false;
        if (at < 0) return false;
        pos_ = at;
        return true;
    }
    // Whether the copy is taken; while it is, the position is read and set without a check.
    bool loaded() const { return loaded_; }
    long position() const { return pos_; }
    void set_position(long at) { pos_ = at; }
    // Up to n bytes from the position on; the number read.
    size_t read(void* dst, size_t n);
    // The whole file, and its length.
    const uint8_t* bytes() {
        if (!loaded_) load();
        return bytes_.data();
    }
    long size() {
        if (!loaded_) load();
        return long(bytes_.size());
    }
    // Counts the copies taken: a reader that keeps what it found at positions of the copy
    // knows by this number that it is still the same copy.
    static uint32_t copies() { return copies_; }
    // Gives the stream the copy's position, so that the copy taken when it is ip1 again goes
    // on from there.
    void keep_position();
    // Takes the copy again, at the same position, unless the file is known to be the one it
    // was taken from, with the size and modification time it had then.
    void check();

private:
    bool load();
    FILE* file_ = nullptr;
    bool loaded_ = false;
    uint64_t identity_ = 0;   // host_file_identity when the copy was taken; 0: unknown
    long pos_ = 0;
    std::vector<uint8_t> bytes_;
    static uint32_t copies_;
};

extern StackFile ip1;

// The current stack's file while `ip1` is another stack's: a handler that went to another stack
// goes on reading its own script from `ip1`, and the current stack's records (cards,
// backgrounds, their parts and texts) are read from this one. Null while `ip1` is the current
// stack's file.
extern FILE* stack_records;

// Reads bytecount bytes at loc + srcidx of the current stack's file into container (zero-filled
// past the end of the file). Returns the number of bytes read. The reading position of `ip1`
// moves past them when `ip1` is that file, and stays when it is not.
int stackbyteread(void* container, int bytecount, int32_t srcidx, uint32_t loc);

// Reads n bytes at stack-file position loc, putting the script reader's position back.
int partbyteread(void* dst, int n, uint32_t loc);

// Keeps the stack file's position across a read elsewhere in the file: the position is taken
// when the guard is made and put back when it goes.
class StackFilePosition {
public:
    StackFilePosition() : at_(ip1.tell()) {}
    ~StackFilePosition() {
        if (at_ >= 0) ip1.seek(at_);
    }
    StackFilePosition(const StackFilePosition&) = delete;
    StackFilePosition& operator=(const StackFilePosition&) = delete;

private:
    long at_;
};

// The script display of the developer switches: shows nothing.
void type_script(uint32_t scriptloc, int32_t len, int kind);
