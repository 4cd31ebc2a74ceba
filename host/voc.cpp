// voc.cpp: the Creative Voice File reader (block parser and frame cursor) and writer.
#include "host/voc.h"

#include <algorithm>
#include <cstring>

#include "host/byteorder.h"

namespace {

constexpr uint32_t kMaxRate = 1000000;   // what a time constant byte can ask for
constexpr size_t kMaxBlockSize = 0xFFFFFF;

struct SoundFormat {
    uint32_t rate = 0;
    uint8_t channels = 1;
    uint8_t bits = 8;
};

struct ParseState {
    VocVoice* voice = nullptr;
    bool extended = false;        // an extended block sets the format of the next sound block
    SoundFormat extended_format;
    uint8_t extended_pack = 0;
    bool have_format = false;     // what a continuation block continues
    SoundFormat format;
    bool in_repeat = false;
};

std::string packing_refusal(unsigned pack) {
    return "packing " + std::to_string(pack) + " is not 8-bit PCM and cannot be played";
}

void add_sound(ParseState& st, const SoundFormat& f, const uint8_t* data, size_t bytes) {
    VocEntry e{VocEntry::Sound};
    e.rate = f.rate;
    e.channels = f.channels;
    e.bits = f.bits;
    e.data = data;
    e.frames = uint32_t(bytes / (size_t(f.channels) * (f.bits / 8)));
    st.voice->entries.push_back(e);
    st.format = f;
    st.have_format = true;
}

std::string block_sound(ParseState& st, const uint8_t* p, size_t size) {
    if (size < 2) return "sound block too short";
    SoundFormat f;
    unsigned pack = p[1];
    f.rate = voc_rate_of(p[0]);
    if (st.extended) {
        f = st.extended_format;
        pack = st.extended_pack;
        st.extended = false;
    }
    if (pack != 0) return packing_refusal(pack);
    add_sound(st, f, p + 2, size - 2);
    return {};
}

std::string block_continue(ParseState& st, const uint8_t* p, size_t size) {
    if (!st.have_format) return "continuation block without a sound block";
    add_sound(st, st.format, p, size);
    return {};
}

std::string block_silence(ParseState& st, const uint8_t* p, size_t size) {
    if (size < 3) return "silence block too short";
    VocEntry e{VocEntry::Silence};
    e.frames = uint32_t(le16(p)) + 1;
    e.rate = voc_rate_of(p[2]);
    st.voice->entries.push_back(e);
    return {};
}

std::string block_repeat(ParseState& st, const uint8_t* p, size_t size) {
    if (size < 2) return "repeat block too short";
    if (st.in_repeat) return "repeat inside a repeat";
    VocEntry e{VocEntry::Repeat};
    e.count = le16(p);
    st.voice->entries.push_back(e);
    st.in_repeat = true;
    return {};
}

void block_end_repeat(ParseState& st) {
    if (!st.in_repeat) return;   // nothing to end
    st.voice->entries.push_back(VocEntry{VocEntry::EndRepeat});
    st.in_repeat = false;
}

std::string block_extended(ParseState& st, const uint8_t* p, size_t size) {
    if (size < 4) return "extended block too short";
    SoundFormat f;
    f.channels = p[3] ? 2 : 1;
    uint32_t divisor = (65536u - le16(p)) * f.channels;
    f.rate = (256000000u + divisor / 2) / divisor;
    if (f.rate == 0 || f.rate > kMaxRate) return "extended block rate out of range";
    st.extended = true;
    st.extended_format = f;
    st.extended_pack = p[2];
    return {};
}

std::string block_new_sound(ParseState& st, const uint8_t* p, size_t size) {
    if (size < 12) return "sound block too short";
    SoundFormat f;
    f.rate = le32(p);
    f.bits = p[4];
    f.channels = p[5];
    unsigned codec = le16(p + 6);
    if (f.rate == 0 || f.rate > kMaxRate) return "sound block rate out of range";
    if (f.channels != 1 && f.channels != 2) return "sound block with " + std::to_string(f.channels) + " channels";
    bool pcm8 = codec == 0 && f.bits == 8;
    bool pcm16 = codec == 4 && f.bits == 16;
    if (!pcm8 && !pcm16)
        return "codec " + std::to_string(codec) + " at " + std::to_string(f.bits) +
               " bits is not PCM and cannot be played";
    add_sound(st, f, p + 12, size - 12);
    return {};
}

}  // namespace

std::string voc_parse(const uint8_t* blocks, size_t size, VocVoice& voice) {
    voice.entries.clear();
    ParseState st;
    st.voice = &voice;
    size_t at = 0;
    while (at < size && blocks[at] != kVocTerminator) {
        uint8_t type = blocks[at];
        // A block that runs past the end (a cut file, or a length written wrong) ends the voice
        // there: what came before it plays.
        if (size - at < 4) return voice.entries.empty() ? "block header runs past the end" : "";
        size_t len = size_t(blocks[at + 1]) | size_t(blocks[at + 2]) << 8 | size_t(blocks[at + 3]) << 16;
        const uint8_t* p = blocks + at + 4;
        if (len > size - at - 4) return voice.entries.empty() ? "block runs past the end" : "";
        std::string why;
        switch (type) {
        case kVocSound: why = block_sound(st, p, len); break;
        case kVocContinue: why = block_continue(st, p, len); break;
        case kVocSilence: why = block_silence(st, p, len); break;
        case kVocRepeat: why = block_repeat(st, p, len); break;
        case kVocEndRepeat: block_end_repeat(st); break;
        case kVocExtended: why = block_extended(st, p, len); break;
        case kVocNewSound: why = block_new_sound(st, p, len); break;
        default: break;   // markers, text and blocks of later kits carry no sound
        }
        if (!why.empty()) {
            voice.entries.clear();
            return why;
        }
        at += 4 + len;
    }
    return {};
}

std::string voc_parse_file(const uint8_t* file, size_t size, VocVoice& voice) {
    voice.entries.clear();
    if (size < kVocFirstBlockWord + 2) return "file too short for a voice header";
    size_t first = le16(file + kVocFirstBlockWord);
    if (first > size) return "first data block lies past the end";
    return voc_parse(file + first, size - first, voice);
}

namespace {

void read_frame(const VocEntry& e, uint32_t index, VocFrame& frame) {
    frame.channels = e.kind == VocEntry::Sound ? e.channels : 1;
    frame.rate = e.rate;
    frame.sample[0] = frame.sample[1] = 0;
    if (e.kind != VocEntry::Sound) return;
    for (unsigned c = 0; c < e.channels; ++c) {
        size_t i = size_t(index) * e.channels + c;
        frame.sample[c] = e.bits == 8 ? int16_t((int(e.data[i]) - 128) * 256) : int16_t(le16(e.data + 2 * i));
    }
}

}  // namespace

bool voc_next_frame(const VocVoice& voice, VocCursor& cur, VocFrame& frame) {
    // A pass through a loop that gives no frame ends the loop, so an empty endless loop ends.
    bool frame_in_pass = true;
    while (cur.entry < voice.entries.size()) {
        const VocEntry& e = voice.entries[cur.entry];
        switch (e.kind) {
        case VocEntry::Sound:
        case VocEntry::Silence:
            if (cur.frame < e.frames) {
                read_frame(e, cur.frame++, frame);
                return true;
            }
            ++cur.entry;
            cur.frame = 0;
            break;
        case VocEntry::Repeat:
            cur.looping = true;
            cur.endless = e.count == kVocEndless;
            cur.loop_left = e.count;
            cur.loop_start = ++cur.entry;
            frame_in_pass = false;
            break;
        case VocEntry::EndRepeat:
            if (cur.looping && frame_in_pass && (cur.endless || cur.loop_left > 0)) {
                if (!cur.endless) --cur.loop_left;
                cur.entry = cur.loop_start;
                frame_in_pass = false;
            } else {
                cur.looping = false;
                ++cur.entry;
            }
            break;
        }
    }
    return false;
}

std::vector<uint8_t> voc_write_8bit(const std::vector<uint8_t>& samples, uint8_t time_constant) {
    std::vector<uint8_t> out(kVocHeaderSize);
    std::memcpy(out.data(), "Creative Voice File\x1A", 20);
    put_le16(out.data() + kVocFirstBlockWord, uint16_t(kVocHeaderSize));
    constexpr uint16_t kVersion = 0x010A;
    put_le16(out.data() + 0x16, kVersion);
    put_le16(out.data() + 0x18, uint16_t(~kVersion + 0x1234));
    size_t done = 0;
    bool first = true;
    do {
        size_t room = first ? kMaxBlockSize - 2 : kMaxBlockSize;
        size_t n = std::min(room, samples.size() - done);
        size_t len = first ? n + 2 : n;
        out.push_back(first ? kVocSound : kVocContinue);
        out.push_back(uint8_t(len));
        out.push_back(uint8_t(len >> 8));
        out.push_back(uint8_t(len >> 16));
        if (first) {
            out.push_back(time_constant);
            out.push_back(0);   // 8-bit unsigned PCM
        }
        out.insert(out.end(), samples.begin() + long(done), samples.begin() + long(done + n));
        done += n;
        first = false;
    } while (done < samples.size());
    out.push_back(kVocTerminator);
    return out;
}
