// render.h: the voice builder's three sound makers: espeak-ng for speech, SoX for effects,
// abc2midi and FluidSynth for music. Each gives mono samples from -1 to 1 at kRenderRate.
#pragma once

#include <string>
#include <vector>

#include "tools/voicec/voice_table.h"

constexpr int kRenderRate = 22050;

struct RenderTools {
    std::string sox = "sox";
    std::string abc2midi = "abc2midi";
    std::string fluidsynth = "fluidsynth";
    std::string soundfont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";   // fluid-soundfont-gm
    std::string work_dir;   // scratch files; the caller removes it
};

// The samples at another rate (libsamplerate); empty when it fails.
std::vector<float> resample(const std::vector<float>& in, int from, int to);

// Starts espeak-ng; false when it cannot start.
bool speech_start();
void speech_end();

// Makes the voice's sound; on a fault returns false with the reason in `error`.
bool render_voice(const VoiceLine& v, const RenderTools& tools, std::vector<float>& samples, std::string& error);
