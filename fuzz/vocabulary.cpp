// vocabulary.cpp: fuzz target: the keyword vocabulary "voca.has" read into the keyword table,
// and script words looked up in it.
#include <cstdio>

#include "script/lexer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FILE* f = size ? fmemopen(const_cast<uint8_t*>(data), size, "rb") : nullptr;
    vocaidxrd(f);   // it closes the file
    return 0;
}
