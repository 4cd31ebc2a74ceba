// voice.cpp: fuzz target: a Creative Voice File parsed and played frame by frame, as far as a
// voice of a few minutes goes (a loop that repeats for ever is cut there).
#include "host/voc.h"

namespace {
constexpr uint32_t kMostFrames = 4u << 20;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    VocVoice voice;
    if (!voc_parse_file(data, size, voice).empty()) return 0;
    VocCursor cursor;
    VocFrame frame;
    for (uint32_t n = 0; n < kMostFrames && voc_next_frame(voice, cursor, frame); ++n) {
    }
    return 0;
}
