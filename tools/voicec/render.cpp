// render.cpp: speech through espeak-ng's library; effects and music through the SoX, abc2midi and
// FluidSynth programs, run without a shell, their WAV output read back with libsndfile.
#include "tools/voicec/render.h"

#include <espeak-ng/speak_lib.h>
#include <fcntl.h>
#include <samplerate.h>
#include <sndfile.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

extern char** environ;

namespace {

int speech_rate = 0;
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

bool speak(const VoiceLine& v, std::vector<float>& out, std::string& error) {
    espeak_VOICE wanted{};
    wanted.languages = v.language.c_str();
    if (!known_language(v.language) || espeak_SetVoiceByProperties(&wanted) != EE_OK) {
        error = "espeak-ng has no voice for language " + v.language;
        return false;
    }
    std::vector<short> said;
    speech = &said;
    espeak_Synth(v.source.c_str(), v.source.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
    espeak_Synchronize();
    speech = nullptr;
    std::vector<float> f(said.size());
    src_short_to_float_array(said.data(), f.data(), int(said.size()));
    out = resample(f, speech_rate, kRenderRate);
    return true;
}

std::string read_text(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Runs a program with its output and errors going to `log`; its exit status, or -1 when it did not
// start or ended on a signal.
int run(const std::vector<std::string>& args, const std::filesystem::path& log) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    pid_t pid;
    int rc = posix_spawnp(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (rc != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// Runs a step of a render; false with the program's own words in `error` when it failed or, with
// `strict`, said anything with "Warning", "Error" or "clipped" in it.
bool step(const std::vector<std::string>& args, const std::filesystem::path& log, const char* package, bool strict,
          std::string& error) {
    int rc = run(args, log);
    std::string said = read_text(log);
    bool complained = strict && (said.find("Warning") != std::string::npos || said.find("Error") != std::string::npos ||
                                 said.find("clipped") != std::string::npos);
    if (rc == 0 && !complained) return true;
    if (rc < 0) error = "cannot run " + args[0] + " (it comes with the package " + package + ")";
    else error = args[0] + " failed: " + said;
    while (!error.empty() && (error.back() == '\n' || error.back() == '\r')) error.pop_back();
    return false;
}

// A WAV file mixed down to one channel at kRenderRate.
bool read_wav(const std::filesystem::path& p, std::vector<float>& out, std::string& error) {
    SF_INFO info{};
    SNDFILE* f = sf_open(p.c_str(), SFM_READ, &info);
    if (!f || info.channels <= 0 || info.frames <= 0) {
        if (f) sf_close(f);
        error = "no sound was made (" + p.string() + ")";
        return false;
    }
    std::vector<float> frames(size_t(info.frames) * size_t(info.channels));
    sf_count_t got = sf_readf_float(f, frames.data(), info.frames);
    sf_close(f);
    std::vector<float> mono(static_cast<size_t>(got));
    for (size_t i = 0; i < mono.size(); ++i) {
        float sum = 0;
        for (int c = 0; c < info.channels; ++c) sum += frames[i * size_t(info.channels) + size_t(c)];
        mono[i] = sum / float(info.channels);
    }
    out = resample(mono, info.samplerate, kRenderRate);
    return true;
}

bool synthesise(const VoiceLine& v, const RenderTools& t, std::vector<float>& out, std::string& error) {
    std::filesystem::path wav = std::filesystem::path(t.work_dir) / "effect.wav";
    // -R: the same noise every run; -D: no dither; floating-point output, so that only an effect
    // that clips on its way (refused) loses samples.
    std::vector<std::string> args{t.sox, "-R", "-D", "-n", "-r", std::to_string(kRenderRate), "-e", "floating-point",
                                  "-b", "32", wav.string()};
    for (const std::string& a : effect_arguments(v)) args.push_back(a);
    if (!step(args, std::filesystem::path(t.work_dir) / "sox.log", "sox", true, error)) return false;
    return read_wav(wav, out, error);
}

bool play_tune(const VoiceLine& v, const RenderTools& t, std::vector<float>& out, std::string& error) {
    if (!std::filesystem::is_regular_file(t.soundfont)) {
        error = "no General MIDI sound font at " + t.soundfont + " (it comes with the package fluid-soundfont-gm)";
        return false;
    }
    std::filesystem::path dir(t.work_dir), mid = dir / "tune.mid", wav = dir / "tune.wav";
    if (!step({t.abc2midi, v.source, "-o", mid.string()}, dir / "abc2midi.log", "abcmidi", true, error)) return false;
    // One core and float samples: the same bytes every run, no dither.
    if (!step({t.fluidsynth, "-n", "-i", "-q", "-o", "synth.cpu-cores=1", "-r", std::to_string(kRenderRate), "-T",
               "wav", "-O", "float", "-F", wav.string(), t.soundfont, mid.string()},
              dir / "fluidsynth.log", "fluidsynth", false, error))
        return false;
    return read_wav(wav, out, error);
}

}  // namespace

std::vector<float> resample(const std::vector<float>& in, int from, int to) {
    if (from == to || in.empty()) return in;
    std::vector<float> out(size_t(double(in.size()) * to / from) + 16);
    SRC_DATA d{};
    d.data_in = in.data();
    d.input_frames = long(in.size());
    d.data_out = out.data();
    d.output_frames = long(out.size());
    d.src_ratio = double(to) / from;
    if (src_simple(&d, SRC_SINC_MEDIUM_QUALITY, 1) != 0) return {};
    out.resize(size_t(d.output_frames_gen));
    return out;
}

bool speech_start() {
    speech_rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (speech_rate <= 0) return false;
    espeak_SetSynthCallback(collect);
    return true;
}

void speech_end() { espeak_Terminate(); }

bool render_voice(const VoiceLine& v, const RenderTools& tools, std::vector<float>& samples, std::string& error) {
    switch (v.kind) {
        case VoiceKind::Speech: return speak(v, samples, error);
        case VoiceKind::Effect: return synthesise(v, tools, samples, error);
        case VoiceKind::Music: return play_tune(v, tools, samples, error);
    }
    return false;
}
