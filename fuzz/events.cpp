// events.cpp: fuzz target: the headless back end's event script reader.
#include <string>
#include <vector>

#include "host/headless/events.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<ScriptStep> steps;
    std::string error;
    parse_event_script(std::string(reinterpret_cast<const char*>(data), size), "fuzz", &steps, &error);
    return 0;
}
