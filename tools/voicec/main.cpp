// main.cpp: voicec, the voice builder: makes each voice of a voice table (speech with espeak-ng,
// effects with SoX, music with abc2midi and FluidSynth) and writes the sound index snd.idx and
// one Creative Voice File "%d.snd" a voice, 8-bit mono.
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "tools/lib/cli_parse.h"
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "host/voc.h"
#include "tools/voicec/render.h"
#include "tools/voicec/voice_table.h"

namespace {

constexpr uint8_t kDefaultTimeConstant = 166;   // 11111 samples a second
constexpr float kPeak = 0.9f;                    // loudest sample after levelling
constexpr float kSilence = 0.01f;                // quieter than this at the ends is cut
constexpr unsigned kEdgeMs = 15;                 // kept around the sound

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

struct Made {
    std::vector<float> sound;
    std::string error;   // empty when it was made
};

// Every voice made: the speech here (espeak-ng speaks on one thread), the effects and tunes by
// `jobs` workers at once, each in a scratch folder of its own under `work`. Each voice is made
// alone, so the order they are made in changes no byte.
std::vector<Made> make_all(const std::vector<VoiceLine>& voices, const RenderTools& tools,
                           const std::filesystem::path& work, int jobs) {
    std::vector<Made> made(voices.size());
    std::atomic<size_t> next{0};
    auto worker = [&] {
        for (size_t i; (i = next++) < voices.size();) {
            if (voices[i].kind == VoiceKind::Speech) continue;
            RenderTools t = tools;
            t.work_dir = (work / std::to_string(i)).string();
            std::filesystem::create_directories(t.work_dir);
            render_voice(voices[i], t, made[i].sound, made[i].error);
        }
    };
    std::vector<std::thread> workers;
    for (int j = 0; j < jobs; ++j) workers.emplace_back(worker);
    bool speaking = speech_start();
    for (size_t i = 0; i < voices.size(); ++i) {
        if (voices[i].kind != VoiceKind::Speech) continue;
        if (!speaking) made[i].error = "espeak-ng could not start";
        else render_voice(voices[i], tools, made[i].sound, made[i].error);
    }
    if (speaking) speech_end();
    for (std::thread& w : workers) w.join();
    return made;
}

// A Markdown table of the voices as built: number, name, kind, length, what it is.
std::string markdown(const std::vector<VoiceLine>& voices, const std::vector<size_t>& frames, uint32_t rate) {
    std::string s = "| number | name | kind | seconds | what it is |\n|---|---|---|---|---|\n";
    for (size_t i = 0; i < voices.size(); ++i) {
        const VoiceLine& v = voices[i];
        char secs[16];
        std::snprintf(secs, sizeof secs, "%.2f", double(frames[i]) / rate);
        std::string about = v.about.empty() && v.kind == VoiceKind::Speech ? "says \"" + v.source + "\"" : v.about;
        s += "| " + std::to_string(v.number) + " | " + v.name + " | " + kind_text(v) + " | " + secs + " | " + about +
             " |\n";
    }
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"voicec: makes the voices of a voice table into snd.idx and \"%d.snd\" voice files"};
    std::string table, out_dir, table_out;
    int time_constant = kDefaultTimeConstant;
    int jobs = 4;
    RenderTools tools;
    app.add_option("table", table, "the voice table: number | name | kind | source")->required();
    app.add_option("-o,--output", out_dir, "the directory that gets snd.idx and the voice files")->required();
    app.add_option("--time-constant", time_constant, "the sound block's rate byte: 1000000 / (256 - N) a second")
        ->check(CLI::Range(6, 234));
    app.add_option("--soundfont", tools.soundfont, "the General MIDI sound font the music is played with")
        ->capture_default_str();
    app.add_option("--sox", tools.sox, "the SoX program")->capture_default_str();
    app.add_option("--abc2midi", tools.abc2midi, "the abc2midi program")->capture_default_str();
    app.add_option("--fluidsynth", tools.fluidsynth, "the FluidSynth program")->capture_default_str();
    app.add_option("-j,--jobs", jobs, "effects and tunes made at once")->check(CLI::Range(1, 64))->capture_default_str();
    app.add_option("--markdown", table_out, "also write a Markdown table of the voices as built to this file");
    ROAM_CLI_PARSE(app, argc, argv);

    std::vector<VoiceLine> voices;
    std::string error;
    if (!read_voice_table(table, voices, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::filesystem::create_directories(out_dir);
    std::filesystem::path work = std::filesystem::path(out_dir) / (".voicec-" + std::to_string(getpid()));
    std::vector<Made> made = make_all(voices, tools, work, jobs);
    std::filesystem::remove_all(work);
    uint32_t rate = voc_rate_of(uint8_t(time_constant));
    std::vector<size_t> frames;
    int status = 0;
    for (size_t i = 0; i < voices.size() && status == 0; ++i) {
        const VoiceLine& v = voices[i];
        if (!made[i].error.empty()) {
            std::fprintf(stderr, "%s:%d: %s\n", table.c_str(), v.line, made[i].error.c_str());
            status = 1;
            break;
        }
        std::vector<uint8_t> samples = to_8bit(resample(made[i].sound, kRenderRate, int(rate)), rate);
        frames.push_back(samples.size());
        std::vector<uint8_t> bytes = voc_write_8bit(samples, uint8_t(time_constant));
        auto path = std::filesystem::path(out_dir) / (std::to_string(v.number) + ".snd");
        if (!write_file(path, std::string(bytes.begin(), bytes.end()))) {
            std::fprintf(stderr, "voicec: cannot write %s\n", path.c_str());
            status = 1;
        }
    }
    if (status != 0) return status;
    if (!table_out.empty() && !write_file(table_out, markdown(voices, frames, rate))) {
        std::fprintf(stderr, "voicec: cannot write %s\n", table_out.c_str());
        return 1;
    }
    if (!write_file(std::filesystem::path(out_dir) / "snd.idx", sound_index_text(voices))) {
        std::fprintf(stderr, "voicec: cannot write snd.idx in %s\n", out_dir.c_str());
        return 1;
    }
    return 0;
}
