// main.cpp: voicec, the voice builder: speaks each line of a voice table with espeak-ng and writes
// the sound index snd.idx and one Creative Voice File "%d.snd" a voice, 8-bit mono.
#include <espeak-ng/speak_lib.h>
#include <samplerate.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "host/voc.h"
#include "tools/voicec/voice_table.h"

namespace {

constexpr uint8_t kDefaultTimeConstant = 166;   // 11111 samples a second
constexpr float kPeak = 0.9f;                    // loudest sample after levelling
constexpr float kSilence = 0.01f;                // quieter than this at the ends is cut
constexpr unsigned kEdgeMs = 15;                 // kept around what is said

std::vector<short>* speech = nullptr;

int collect(short* wav, int count, espeak_EVENT*) {
    if (wav && count > 0) speech->insert(speech->end(), wav, wav + count);
    return 0;
}

// Whether espeak-ng has a voice for the language (its list: a priority byte, then the name).
bool known_language(const std::string& language) {
    for (const espeak_VOICE** v = espeak_ListVoices(nullptr); v && *v; ++v)
        for (const char* l = (*v)->languages; l && *l; l += std::strlen(l + 1) + 2)
            if (language == l + 1) return true;
    return false;
}

bool speak(const VoiceLine& v, std::vector<short>& out) {
    espeak_VOICE wanted{};
    wanted.languages = v.language.c_str();
    if (!known_language(v.language) || espeak_SetVoiceByProperties(&wanted) != EE_OK) return false;
    speech = &out;
    espeak_Synth(v.text.c_str(), v.text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
    espeak_Synchronize();
    speech = nullptr;
    return true;
}

std::vector<float> resample(const std::vector<short>& in, int from, int to) {
    std::vector<float> src(in.size());
    src_short_to_float_array(in.data(), src.data(), int(in.size()));
    std::vector<float> dst(size_t(double(in.size()) * to / from) + 16);
    SRC_DATA d{};
    d.data_in = src.data();
    d.input_frames = long(src.size());
    d.data_out = dst.data();
    d.output_frames = long(dst.size());
    d.src_ratio = double(to) / from;
    if (src_simple(&d, SRC_SINC_MEDIUM_QUALITY, 1) != 0) return {};
    dst.resize(size_t(d.output_frames_gen));
    return dst;
}

// Levelled to kPeak, the quiet ends cut, as 8-bit unsigned samples.
std::vector<uint8_t> to_8bit(std::vector<float> s, uint32_t rate) {
    float peak = 0;
    for (float x : s) peak = std::max(peak, std::fabs(x));
    if (peak <= 0) return std::vector<uint8_t>(rate / 10, 128);
    size_t first = 0, last = s.size();
    while (first < last && std::fabs(s[first]) < kSilence * peak) ++first;
    while (last > first && std::fabs(s[last - 1]) < kSilence * peak) --last;
    size_t edge = rate * kEdgeMs / 1000;
    first = first > edge ? first - edge : 0;
    last = std::min(s.size(), last + edge);
    std::vector<uint8_t> out;
    for (size_t i = first; i < last; ++i) {
        long v = std::lround(s[i] / peak * kPeak * 127.0f) + 128;
        out.push_back(uint8_t(std::clamp(v, 0L, 255L)));
    }
    return out;
}

bool write_file(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), long(bytes.size()));
    return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"voicec: speaks a voice table into snd.idx and \"%d.snd\" voice files"};
    std::string table, out_dir;
    int time_constant = kDefaultTimeConstant;
    app.add_option("table", table, "the voice table: number | name | language | text")->required();
    app.add_option("-o,--output", out_dir, "the directory that gets snd.idx and the voice files")->required();
    app.add_option("--time-constant", time_constant, "the sound block's rate byte: 1000000 / (256 - N) a second")
        ->check(CLI::Range(6, 234));
    CLI11_PARSE(app, argc, argv);

    std::vector<VoiceLine> voices;
    std::string error;
    if (!read_voice_table(table, voices, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    int speech_rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (speech_rate <= 0) {
        std::fprintf(stderr, "voicec: espeak-ng could not start\n");
        return 1;
    }
    espeak_SetSynthCallback(collect);
    std::filesystem::create_directories(out_dir);
    uint32_t rate = voc_rate_of(uint8_t(time_constant));
    for (const VoiceLine& v : voices) {
        std::vector<short> said;
        if (!speak(v, said)) {
            std::fprintf(stderr, "%s:%d: espeak-ng has no voice for language %s\n", table.c_str(), v.line,
                         v.language.c_str());
            return 1;
        }
        std::vector<uint8_t> bytes = voc_write_8bit(to_8bit(resample(said, speech_rate, int(rate)), rate),
                                                    uint8_t(time_constant));
        auto path = std::filesystem::path(out_dir) / (std::to_string(v.number) + ".snd");
        if (!write_file(path, std::string(bytes.begin(), bytes.end()))) {
            std::fprintf(stderr, "voicec: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    espeak_Terminate();
    if (!write_file(std::filesystem::path(out_dir) / "snd.idx", sound_index_text(voices))) {
        std::fprintf(stderr, "voicec: cannot write snd.idx in %s\n", out_dir.c_str());
        return 1;
    }
    return 0;
}
