// stackfile.cpp: the open stack file and the byte reader on it.
#include "stack/stackfile.h"

#include <cstring>

FILE* ip1 = nullptr;

int stackbyteread(void* container, int bytecount, int32_t srcidx, uint32_t loc) {
    if (bytecount <= 0) return 0;
    std::memset(container, 0, size_t(bytecount));
    if (!ip1 || std::fseek(ip1, long(loc) + srcidx, SEEK_SET) != 0) return 0;
    return int(std::fread(container, 1, size_t(bytecount), ip1));
}

int partbyteread(void* dst, int n, uint32_t loc) {
    StackFilePosition keep;
    return stackbyteread(dst, n, 0, loc);
}

void type_script(uint32_t, int32_t, int) {}
