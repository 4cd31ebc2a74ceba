// stackfile.cpp: the open stack file, its copy in memory and the byte reader on it.
#include "stack/stackfile.h"

#include <cstring>

#include "host/host.h"

StackFile ip1;
FILE* stack_records = nullptr;
uint32_t StackFile::copies_ = 0;

bool StackFile::load() {
    bytes_.clear();
    pos_ = 0;
    if (!file_) return false;
    long at = std::ftell(file_);
    if (at < 0) at = 0;
    if (std::fseek(file_, 0, SEEK_END) == 0) {
        long n = std::ftell(file_);
        if (n > 0 && std::fseek(file_, 0, SEEK_SET) == 0) {
            bytes_.resize(size_t(n));
            bytes_.resize(std::fread(bytes_.data(), 1, size_t(n), file_));
            bytes_.shrink_to_fit();
        }
    }
    std::fseek(file_, at, SEEK_SET);
    pos_ = at;
    loaded_ = true;
    identity_ = host_file_identity(file_);
    ++copies_;
    return true;
}

size_t StackFile::read(void* dst, size_t n) {
    if (!loaded_ && !load()) return 0;
    long size = long(bytes_.size());
    if (pos_ >= size || n == 0) return 0;
    size_t take = size_t(size - pos_) < n ? size_t(size - pos_) : n;
    std::memcpy(dst, bytes_.data() + pos_, take);
    pos_ += long(take);
    return take;
}

void StackFile::keep_position() {
    if (file_ && loaded_) std::fseek(file_, pos_, SEEK_SET);
}

void StackFile::check() {
    if (!file_ || !loaded_) return;
    if (identity_ != 0 && host_file_identity(file_) == identity_) return;
    // What the stream holds in its buffer may be of the file as it was.
    std::fflush(file_);
    std::fseek(file_, pos_, SEEK_SET);
    load();
}

int stackbyteread(void* container, int bytecount, int32_t srcidx, uint32_t loc) {
    if (bytecount <= 0) return 0;
    std::memset(container, 0, size_t(bytecount));
    // The reading position moves as reading the file would move it.
    long at = long(loc) + srcidx;
    if (stack_records) {
        if (at < 0 || std::fseek(stack_records, at, SEEK_SET) != 0) return 0;
        return int(std::fread(container, 1, size_t(bytecount), stack_records));
    }
    if (!ip1 || !ip1.seek(at)) return 0;
    return int(ip1.read(container, size_t(bytecount)));
}

int partbyteread(void* dst, int n, uint32_t loc) {
    StackFilePosition keep;
    return stackbyteread(dst, n, 0, loc);
}

void type_script(uint32_t, int32_t, int) {}
