// test_stream.cpp: the mixed stream as the headless capture records it: the speaker's tones and
// clicks, voices resampled with the status word following them, volume and mute, no card; and
// the window's audio device on SDL's dummy driver.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "host/audio.h"
#include "host/host.h"
#include "host/voc.h"
#include "tests/sound/audio_files.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t kRate = kAudioRate;

struct CaptureRun {
    std::string path = (fs::temp_directory_path() / ("roamways-capture-" + std::to_string(getpid()) + ".wav")).string();
    CaptureRun() {
        HostOptions o;
        o.headless = true;
        o.audio_file = path;
        EXPECT_TRUE(host_audio_open(o));
    }
    ~CaptureRun() { fs::remove(path); }
    Capture finish() {
        host_audio_close();
        return read_capture(path);
    }
};

size_t at_ms(unsigned ms) { return kRate * ms / 1000; }

size_t rising_edges(const std::vector<int16_t>& s, size_t from, size_t to) {
    size_t n = 0;
    for (size_t i = from + 1; i < to; ++i) n += s[i - 1] <= 0 && s[i] > 0;
    return n;
}

// The data blocks of a voice: `frames` samples of one value at 10000 a second.
std::vector<uint8_t> flat_voice(size_t frames, uint8_t value) {
    std::vector<uint8_t> b{kVocSound, 0, 0, 0, 156, 0};
    size_t len = frames + 2;
    b[1] = uint8_t(len), b[2] = uint8_t(len >> 8), b[3] = uint8_t(len >> 16);
    b.insert(b.end(), frames, value);
    b.push_back(kVocTerminator);
    return b;
}

// Advances virtual time a millisecond at a time until the voice has ended; its end in ms.
unsigned run_voice(unsigned from_ms, unsigned limit_ms = 10000) {
    unsigned t = from_ms;
    while (ct_voice_status != 0 && t < limit_ms) host_audio_advance(++t);
    return t;
}

TEST(SpeakerStream, ToneSoundsAtItsFrequencyForItsTime) {
    CaptureRun c;
    host_audio_advance(100);
    host_sound(441);   // 50 samples a period
    host_audio_advance(300);
    host_nosound();
    host_audio_advance(400);
    Capture cap = c.finish();
    ASSERT_EQ(cap.rate, int(kRate));
    ASSERT_EQ(cap.samples.size(), at_ms(400));
    auto runs = sounding_runs(cap.samples, 100);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].first, at_ms(100));
    EXPECT_NEAR(double(runs[0].last), double(at_ms(300)), 1);
    EXPECT_EQ(rising_edges(cap.samples, at_ms(100), at_ms(300)), 88u);
}

TEST(SpeakerStream, ChangingTheFrequencyKeepsSounding) {
    CaptureRun c;
    host_sound(441);
    host_audio_advance(100);
    host_sound(882);
    host_audio_advance(200);
    host_nosound();
    Capture cap = c.finish();
    EXPECT_EQ(sounding_runs(cap.samples, 100).size(), 1u);
    EXPECT_NEAR(double(rising_edges(cap.samples, 0, at_ms(100))), 44, 1);
    EXPECT_NEAR(double(rising_edges(cap.samples, at_ms(100), at_ms(200))), 88, 1);
}

TEST(SpeakerStream, OnAndOffAtOnceIsAClick) {
    CaptureRun c;
    host_audio_advance(10);
    host_sound(440);
    host_nosound();
    host_audio_advance(50);
    Capture cap = c.finish();
    auto runs = sounding_runs(cap.samples, 1);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].first, at_ms(10));
    EXPECT_EQ(runs[0].last - runs[0].first, 26u);   // half a period of 440 Hz
}

TEST(VoiceStream, PlaysResampledAndTheStatusWordFollowsIt) {
    CaptureRun c;
    ASSERT_EQ(ct_scan_card() & 3, 3u);
    ASSERT_NE(sbc_scan_int(), 0u);
    ASSERT_EQ(ctvm_init(), 0);
    std::vector<uint8_t> v = flat_voice(1000, 228);   // 0.1 s
    host_audio_advance(20);
    ASSERT_EQ(ctvm_output(v.data(), v.size()), 0);
    EXPECT_NE(ct_voice_status.load(), 0u);
    EXPECT_EQ(run_voice(20), 120u);
    host_audio_advance(200);
    Capture cap = c.finish();
    auto runs = sounding_runs(cap.samples, 1);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].first, at_ms(20));
    EXPECT_NEAR(double(runs[0].last - runs[0].first), 2205, 1);
    EXPECT_EQ(cap.samples[at_ms(50)], 100 * 256);
}

TEST(VoiceStream, VolumeMuteAndTheCardSpeakerSwitch) {
    CaptureRun c;
    ASSERT_EQ(ctvm_init(), 0);
    std::vector<uint8_t> v = flat_voice(100000, 228);   // 10 s
    ASSERT_EQ(ctvm_output(v.data(), v.size()), 0);
    host_audio_advance(100);
    host_audio_set_volume(50);
    host_audio_advance(200);
    host_audio_set_muted(true);
    host_audio_advance(300);
    host_audio_set_muted(false);
    ctvm_speaker(0);
    host_sound(441);
    host_audio_advance(400);
    host_nosound();
    ctvm_stop();
    EXPECT_EQ(ct_voice_status.load(), 0u);
    v.assign(v.size(), 0);   // the driver has let go of the voice's memory
    host_audio_advance(500);
    host_audio_set_volume(100);
    Capture cap = c.finish();
    EXPECT_EQ(cap.samples[at_ms(50)], 25600);
    EXPECT_EQ(cap.samples[at_ms(150)], 12800);
    EXPECT_EQ(sounding_runs(std::vector<int16_t>(cap.samples.begin() + long(at_ms(200)), cap.samples.begin() + long(at_ms(300))), 1).size(), 0u);
    EXPECT_NEAR(double(rising_edges(cap.samples, at_ms(300), at_ms(400))), 44, 1);   // the speaker only, at half
    EXPECT_EQ(*std::max_element(cap.samples.begin() + long(at_ms(300)), cap.samples.begin() + long(at_ms(400))), 9000 / 2);
    EXPECT_EQ(sounding_runs(std::vector<int16_t>(cap.samples.begin() + long(at_ms(401)), cap.samples.end()), 1).size(), 0u);
}

TEST(VoiceStream, ANewVoiceReplacesARunningOne) {
    CaptureRun c;
    ASSERT_EQ(ctvm_init(), 0);
    std::vector<uint8_t> long_one = flat_voice(100000, 228), short_one = flat_voice(500, 28);
    ASSERT_EQ(ctvm_output(long_one.data(), long_one.size()), 0);
    host_audio_advance(10);
    ASSERT_EQ(ctvm_output(short_one.data(), short_one.size()), 0);
    EXPECT_EQ(run_voice(10), 60u);
    Capture cap = c.finish();
    EXPECT_EQ(cap.samples[at_ms(30)], -100 * 256);
}

TEST(VoiceStream, RefusedVoiceLeavesTheDriverIdle) {
    CaptureRun c;
    ASSERT_EQ(ctvm_init(), 0);
    std::vector<uint8_t> adpcm{kVocSound, 4, 0, 0, 156, 1, 0x12, 0x34, kVocTerminator};
    std::string why;
    EXPECT_EQ(ctvm_output(adpcm.data(), adpcm.size(), &why), kVoiceRefused);
    EXPECT_NE(why.find("packing"), std::string::npos);
    EXPECT_EQ(ct_voice_status.load(), 0u);
}

TEST(CardScan, AbsentWithoutCaptureOrWhenSwitchedOff) {
    HostOptions o;
    o.headless = true;
    ASSERT_TRUE(host_audio_open(o));
    EXPECT_EQ(ct_scan_card(), 0u);
    EXPECT_NE(ctvm_init(), 0);
    host_audio_close();

    setenv("ROAMWAYS_NO_SOUNDCARD", "1", 1);
    CaptureRun c;
    EXPECT_EQ(ct_scan_card(), 0u);
    EXPECT_EQ(sbc_scan_int(), 0u);
    EXPECT_NE(ctvm_init(), 0);
    std::vector<uint8_t> v = flat_voice(100, 228);
    EXPECT_EQ(ctvm_output(v.data(), v.size()), kVoiceDriverIdle);
    host_sound(441);   // the speaker is no card: still heard
    host_audio_advance(100);
    Capture cap = c.finish();
    unsetenv("ROAMWAYS_NO_SOUNDCARD");
    EXPECT_EQ(sounding_runs(cap.samples, 100).size(), 1u);
}

TEST(AudioDevice, DummyDeviceIsACardAndClosesWhilePlaying) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    HostOptions o;
    ASSERT_TRUE(host_audio_open(o));
    ASSERT_EQ(ct_scan_card(), kCardScanFound);
    ASSERT_EQ(ctvm_init(), 0);
    std::vector<uint8_t> short_one = flat_voice(500, 228), long_one = flat_voice(600000, 228);
    ASSERT_EQ(ctvm_output(short_one.data(), short_one.size()), 0);
    auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (ct_voice_status != 0 && std::chrono::steady_clock::now() < give_up) usleep(1000);
    EXPECT_EQ(ct_voice_status.load(), 0u);
    ASSERT_EQ(ctvm_output(long_one.data(), long_one.size()), 0);   // a minute
    host_audio_close();
    EXPECT_EQ(ct_voice_status.load(), 0u);
}

}  // namespace
