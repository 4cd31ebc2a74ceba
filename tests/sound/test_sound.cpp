// test_sound.cpp: the sound index, voices by name and number with their waits, HARPSICHORD,
// play_voice2's skip, speaker mode, soundOn, missing and damaged voice files, and the card's
// start messages, heard through the headless capture in virtual time.
#include <gtest/gtest.h>

#include <cstdlib>

#include "base/config.h"
#include "host/voc.h"
#include "sound/sound.h"
#include "tests/sound/audio_files.h"
#include "tests/support/test_support.h"

namespace {

using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

constexpr size_t kRate = kAudioRate;
constexpr uint8_t kTc = 156;   // 10000 samples a second

// A voice file of `ms` milliseconds of one 8-bit value.
std::string voice_file(unsigned ms, uint8_t value) {
    std::vector<uint8_t> v = voc_write_8bit(std::vector<uint8_t>(ms * 10, value), kTc);
    return std::string(v.begin(), v.end());
}

// Level of each voice in the capture: (value - 128) * 256.
constexpr uint8_t kLaugh = 228, kCough = 28, kHarp = 178, kNumbered = 203;

struct World {
    TempDir dir;
    World(const std::string& config = "VGA MICRO-SOFT SOUND-BLASTER NONE", bool capture = true) {
        dir.write("snd.idx", "3\n3 Laugh\n4 cough\n5 Broken\n");
        dir.write("3.snd", voice_file(100, kLaugh));
        dir.write("4.snd", voice_file(50, kCough));
        dir.write("15.snd", voice_file(40, kHarp));
        dir.write("21.snd", voice_file(30, kNumbered));
        dir.write("roamways.cfg", config);
        soundOn = 1;   // as a process starts, whatever a test before this one set
        sound_speaker_tune = nullptr;
        HostOptions o;
        o.headless = true;
        o.data_dir = dir.path;
        if (capture) o.audio_file = dir.file("capture.wav");
        EXPECT_TRUE(host_open(o));
        read_config();
        rdtexsidx("snd.idx");
        if (sound_blaster == 1) {
            if (ct_scan_card() & 3) sb_start();
            else sound_blaster = 0, ibmsprk = 1;
        }
    }
    Capture finish() {
        host_delay_ms(200);   // let what plays be heard
        if (sound_blaster == 1) sb_shutdown();
        host_close();
        return read_capture(dir.file("capture.wav"));
    }
};

size_t at(uint64_t ms) { return size_t(ms * kRate / 1000); }
int16_t level(uint8_t v) { return int16_t((v - 128) * 256); }

// The runs of samples at one voice's level.
std::vector<Run> runs_of(const Capture& c, uint8_t v) {
    std::vector<int16_t> only(c.samples.size());
    for (size_t i = 0; i < only.size(); ++i) only[i] = c.samples[i] == level(v);
    return sounding_runs(only, 2);
}

TEST(SoundIndex, NamesAreFoundWhateverTheirCase) {
    TempDir dir;
    std::string long_name(90, 'q');
    dir.write("snd.idx", "6\n7 Full Orchestra\n8\tuhoh\r\n99 harpsichord\n10 " + long_name + "\n11 Clic1\n12 cough");
    open_headless(dir);
    rdtexsidx("snd.idx");
    EXPECT_EQ(Nsnd, 6u);
    struct Case {
        const char* name;
        int id;
    } cases[] = {{"full orchestra", 7}, {"UHOH", 8}, {"HarpSichord", 15}, {"clic1", 11}, {"Cough", 12},
                 {"Clic", kSndNotFound}, {"", kSndNotFound}};
    for (const Case& c : cases) {
        std::string name = c.name;
        EXPECT_EQ(sndsrh(name.data()), c.id) << c.name;
    }
    std::string lower = "clic1";
    sndsrh(lower.data());
    EXPECT_EQ(lower, "CLIC1");
    EXPECT_EQ(std::string(sndidx[3].name), std::string(77, 'Q'));
    host_close();
}

TEST(SoundIndex, MissingFileOrShortCountLeavesWhatWasRead) {
    TempDir dir;
    open_headless(dir);
    rdtexsidx("snd.idx");
    EXPECT_EQ(Nsnd, 0u);
    for (const char* none : {"", "0\n", "-3\n"}) {   // no entries: no table copied
        dir.write("snd.idx", none);
        rdtexsidx("snd.idx");
        EXPECT_EQ(Nsnd, 0u);
    }
    dir.write("snd.idx", "40\n1 one\n2 two\n");
    CaptureStderr();
    rdtexsidx("snd.idx");
    GetCapturedStderr();
    EXPECT_EQ(Nsnd, 2u);
    std::string two = "two";
    EXPECT_EQ(sndsrh(two.data()), 2);
    host_close();
}

TEST(PlayVoice, ByNameReturnsAtOnceByNumberWaits) {
    World w;
    uint64_t t0 = host_ms();
    play_voice(0, "laugh");
    EXPECT_EQ(host_ms(), t0);
    EXPECT_NE(ct_voice_status.load(), 0u);
    play_voice(21, "");
    uint64_t t1 = host_ms();
    EXPECT_EQ(ct_voice_status.load(), 0u);
    Capture c = w.finish();
    auto laugh = runs_of(c, kLaugh), numbered = runs_of(c, kNumbered);
    ASSERT_EQ(laugh.size(), 1u);
    ASSERT_EQ(numbered.size(), 1u);
    EXPECT_EQ(laugh[0].first, at(t0));
    EXPECT_NEAR(double(laugh[0].last), double(at(t0 + 100)), 2);
    // the second starts after the first has ended, and the wait lasts until it has ended
    EXPECT_GE(numbered[0].first, laugh[0].last);
    EXPECT_LE(numbered[0].first, laugh[0].last + at(1) + 1);
    EXPECT_NEAR(double(numbered[0].last), double(at(t1)), at(1) + 1);
}

TEST(PlayVoice, TwoByNameInARowAndHarpsichord) {
    World w;
    play_voice(0, "Laugh");
    play_voice(0, "COUGH");
    play_voice(0, "harpsichord");
    Capture c = w.finish();
    auto laugh = runs_of(c, kLaugh), cough = runs_of(c, kCough), harp = runs_of(c, kHarp);
    ASSERT_EQ(laugh.size(), 1u);
    ASSERT_EQ(cough.size(), 1u);
    ASSERT_EQ(harp.size(), 1u);
    EXPECT_NEAR(double(laugh[0].last - laugh[0].first), double(at(100)), 2);
    EXPECT_GE(cough[0].first, laugh[0].last);
    EXPECT_GE(harp[0].first, cough[0].last);
    EXPECT_NEAR(double(harp[0].last - harp[0].first), double(at(40)), 2);
}

TEST(PlayVoice, SecondFormSkipsWhileAVoicePlays) {
    World w;
    play_voice2(0, "laugh");
    play_voice2(0, "cough");   // skipped, not queued
    host_delay_ms(300);
    play_voice2(0, "cough");
    Capture c = w.finish();
    EXPECT_EQ(runs_of(c, kLaugh).size(), 1u);
    ASSERT_EQ(runs_of(c, kCough).size(), 1u);
    EXPECT_EQ(runs_of(c, kCough)[0].first, at(300));
}

TEST(PlayVoice, SoundOffPlaysNothingAndWaitsForNothing) {
    World w;
    soundOn = 0;
    play_voice(3, "");
    play_voice(0, "laugh");
    EXPECT_EQ(host_ms(), 0u);
    Capture c = w.finish();
    EXPECT_TRUE(sounding_runs(c.samples, 1).empty());
}

TEST(PlayVoice, MissingFileOrUnknownNameIsSilent) {
    World w;
    CaptureStderr();
    play_voice(0, "nobody");
    play_voice(0, "broken");   // in the index, no file
    play_voice(77, "");
    EXPECT_EQ(GetCapturedStderr(), "");
    EXPECT_EQ(host_ms(), 0u);
    Capture c = w.finish();
    EXPECT_TRUE(sounding_runs(c.samples, 1).empty());
}

TEST(PlayVoice, DamagedVoiceFilesAreRefused) {
    World w;
    std::string good = voice_file(20, kLaugh);
    std::string adpcm = good;
    adpcm[0x1A + 5] = 1;
    std::string past = good;
    past[0x14] = char(0xF0);
    std::string cut = good.substr(0, 0x1A + 10);
    w.dir.write("30.snd", adpcm);
    w.dir.write("31.snd", past);
    w.dir.write("32.snd", cut);
    w.dir.write("33.snd", "Cre");
    for (int n : {30, 31, 32, 33}) {
        CaptureStderr();
        play_voice(n, "");
        std::string err = GetCapturedStderr();
        EXPECT_NE(err.find(std::to_string(n) + ".snd: voice refused"), std::string::npos) << err;
        EXPECT_EQ(ct_voice_status.load(), 0u);
    }
    Capture c = w.finish();
    EXPECT_TRUE(sounding_runs(c.samples, 1).empty());
}

TEST(PlayVoice, VoiceLargerThanFreeMemoryIsSkipped) {
    in_new_process([&] {   // the setting is the process's own
        setenv("ROAMWAYS_FAR_MEMORY", "500", 1);
        World w;
        play_voice(3, "");
        EXPECT_EQ(host_ms(), 0u);
        Capture c = w.finish();
        EXPECT_TRUE(sounding_runs(c.samples, 1).empty());
    });
}

int tunes_asked = 0;
void test_tune(int tune) {
    tunes_asked = tune;
    host_sound(523);
    host_delay_ms(100);
}

TEST(SpeakerMode, EveryVoiceIsAClickButAweleIsATune) {
    World w("VGA MICRO-SOFT IBM NONE");
    sound_speaker_tune = test_tune;
    play_voice(3, "laugh");
    host_delay_ms(50);
    play_voice(0, "Awele");
    EXPECT_EQ(tunes_asked, 4);
    Capture c = w.finish();
    auto runs = sounding_runs(c.samples, 10);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].first, 0u);
    EXPECT_EQ(runs[0].last, 26u);   // a click: half a period of 440 Hz
    EXPECT_EQ(runs[1].first, at(50));
    EXPECT_NEAR(double(runs[1].last), double(at(150)), 1);
}

TEST(SpeakerMode, CardConfiguredButAbsentFallsBackToTheSpeaker) {
    in_new_process([&] {   // the setting is the process's own
        setenv("ROAMWAYS_NO_SOUNDCARD", "1", 1);
        World w;
        EXPECT_EQ(sound_blaster, 0);
        EXPECT_EQ(ibmsprk, 1);
        play_voice(0, "laugh");
        Capture c = w.finish();
        ASSERT_EQ(sounding_runs(c.samples, 10).size(), 1u);
        EXPECT_EQ(sounding_runs(c.samples, 10)[0].last, 26u);
    });
}

TEST(SpeakerMode, NoSoundDeviceIsSilent) {
    World w("VGA MICRO-SOFT NONE");
    CaptureStderr();
    play_voice(3, "");
    play_voice(0, "laugh");
    EXPECT_EQ(GetCapturedStderr(), "");
    Capture c = w.finish();
    EXPECT_TRUE(sounding_runs(c.samples, 1).empty());
}

TEST(CardStart, MessagesWhenTheSecondScanOrTheInterruptFails) {
    struct Case {
        unsigned bits, irq;
        const char* message;
    } cases[] = {{3, 7, "Sound Blaster card not found.\n"}, {7, 0, "int\n"}, {7, 7, ""}};
    for (const Case& c : cases) {
        World w("VGA MICRO-SOFT NONE");
        host_audio_set_card(c.bits, c.irq);
        CaptureStderr();
        sb_start();
        EXPECT_EQ(GetCapturedStderr(), c.message);
        std::vector<uint8_t> v = voc_write_8bit(std::vector<uint8_t>(10, 200), kTc);
        EXPECT_EQ(ctvm_output(v.data() + 0x1A, v.size() - 0x1A), *c.message ? kVoiceDriverIdle : 0);
        w.finish();
    }
}

}  // namespace
