// stack_source.cpp: fuzz target: the stack compiler's source parser and its back end (without
// pictures: a source naming one is refused when the file is not there); what parses must write
// out as a source that parses again.
#include <string>

#include "tools/lib/stack_source.h"
#include "tools/lib/stack_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    stacksrc::Stack s;
    std::string error;
    if (!stacksrc::parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz.src", s, error))
        return 0;
    stacksrc::Stack again;
    if (!stacksrc::parse(stacksrc::write(s), "again.src", again, error)) __builtin_trap();
    stackwrite::Files files;
    std::vector<std::string> warnings;
    stackwrite::build(s, "/nonexistent", files, warnings, error);
    return 0;
}
