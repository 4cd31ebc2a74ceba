// vocabulary_compiler.cpp: fuzz target: vocac's compiler of keyword lists; what it writes must
// read back.
#include <cstdio>
#include <string>

#include "script/lexer.h"
#include "script/vocab_write.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string out, error;
    if (!voca_compile(std::string(reinterpret_cast<const char*>(data), size), out, error)) return 0;
    if (out.empty()) return 0;
    FILE* f = fmemopen(out.data(), out.size(), "rb");
    vocaidxrd(f);
    return 0;
}
