// voice.cpp: fuzz target: a Creative Voice File parsed and played frame by frame. Of each pass
// through a sound or silence block only the first and last frames are read (the ones between take
// the same path), and a loop that repeats for ever is cut after a bound of frames.
#include "host/voc.h"

namespace {
constexpr uint32_t kMostFrames = 1u << 16;
constexpr uint32_t kEdgeFrames = 8;   // read at each end of a block
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    VocVoice voice;
    if (!voc_parse_file(data, size, voice).empty()) return 0;
    VocCursor cursor;
    VocFrame frame;
    for (uint32_t n = 0; n < kMostFrames && voc_next_frame(voice, cursor, frame); ++n) {
        const VocEntry& e = voice.entries[cursor.entry];
        if (cursor.frame == kEdgeFrames && e.frames > 2 * kEdgeFrames) cursor.frame = e.frames - kEdgeFrames;
    }
    return 0;
}
