// core_test.cpp: the game's shared services in the test's own process over a headless host:
// tunes heard in a WAV capture, the clock across midnight, waits that end when the program is
// asked to stop, the flashing marker, and the info line typing itself.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "display/effects.h"
#include "display/font.h"
#include "display/pcx.h"
#include "display/video.h"
#include "events/drivers.h"
#include "events/queue.h"
#include "game/goback.h"
#include "game/helpers.h"
#include "game/state.h"
#include "game/tunes.h"
#include "host/backend.h"
#include "stack/card.h"
#include "tests/game/game_fixture.h"
#include "tests/support/golden.h"
#include "tests/support/test_support.h"

namespace fs = std::filesystem;

namespace {

constexpr double kRate = 22050;
constexpr double kTickSamples = kRate * 86400.0 / double(kTicksPerDay);

struct CoreTest : ::testing::Test {
    TempDir dir;
    void open(const std::string& events = "", const std::string& audio = "") {
        copy_world(dir);
        HostOptions o;
        o.headless = true;
        o.data_dir = dir.path;
        if (!events.empty()) {
            dir.write("events.txt", events);
            o.events_file = dir.file("events.txt");
        }
        o.audio_file = audio;
        ASSERT_TRUE(host_open(o));
        ctrl_break = 0;
        flush_queue();
        currentTinTok = 0;   // no guide picture yet, as a process starts
    }
    void graphics() { ASSERT_TRUE(start_graphics()); }
    void TearDown() override {
        font_close();
        host_close();
    }
};

// A note heard: its frequency (0 for silence) and its length in samples.
struct Heard {
    double hz;
    double samples;
};

std::vector<int16_t> read_wav(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    std::vector<int16_t> s;
    for (size_t i = 44; i + 1 < bytes.size(); i += 2)
        s.push_back(int16_t(uint8_t(bytes[i]) | uint8_t(bytes[i + 1]) << 8));
    return s;
}

// Splits a speaker capture into tones and silences. A tone is a run of square-wave edges at
// a steady spacing: an edge more than a sample and a half off the run's spacing starts the next.
std::vector<Heard> hear(const std::vector<int16_t>& s) {
    std::vector<Heard> out;
    size_t i = 0;
    auto sign = [&](size_t k) { return s[k] > 0 ? 1 : s[k] < 0 ? -1 : 0; };
    while (i < s.size()) {
        if (sign(i) == 0) {
            size_t j = i;
            while (j < s.size() && sign(j) == 0) ++j;
            if (j < s.size() || !out.empty()) out.push_back({0, double(j - i)});
            i = j;
            continue;
        }
        // Edges at the tone's spacing (its first interval may be cut short by the tone before):
        // an interval far off the spacing starts the next tone at once; when the last eight
        // intervals together are a little off, the next tone began about there.
        std::vector<size_t> edges{i};
        size_t j = i + 1, next = 0;
        for (; j < s.size() && sign(j) != 0; ++j) {
            if (sign(j) == sign(j - 1)) continue;
            edges.push_back(j);
            const size_t n = edges.size();
            if (n < 4) continue;
            const double h = double(edges[n - 2] - edges[1]) / double(n - 3);
            size_t cut = 0;
            if (std::fabs(double(edges[n - 1] - edges[n - 2]) - h) > 2.5) {
                cut = n - 2;
            } else if (n >= 18) {
                const double early = double(edges[n - 9] - edges[1]) / double(n - 10);
                if (std::fabs(double(edges[n - 1] - edges[n - 9]) / 8 - early) > 0.4) cut = n - 9;
            }
            if (cut) {
                next = edges[cut];
                edges.resize(cut + 1);
                break;
            }
        }
        // The spacing without the first interval, nor the last when silence cut it short.
        const size_t n = edges.size();
        double h = n > 1 ? double(edges.back() - edges.front()) / double(n - 1) : 1;
        if (!next && n >= 4) h = double(edges[n - 2] - edges[1]) / double(n - 3);
        else if (n >= 3) h = double(edges[n - 1] - edges[1]) / double(n - 2);
        if (next) j = next;
        // A few edges left between two tones belong to the tone before.
        if (!out.empty() && out.back().hz != 0 && double(j - i) < 0.3 * kTickSamples)
            out.back().samples += double(j - i);
        else
            out.push_back({kRate / (2 * h), double(j - i)});
        i = j;
    }
    // Trailing silence after the last note is the capture's end, not a rest.
    if (!out.empty() && out.back().hz == 0) out.pop_back();
    return out;
}

}  // namespace

TEST_F(CoreTest, TunesSoundAsWritten) {
    struct Note {
        double hz;   // 0: a rest
        int ticks;
    };
    struct Case {
        const char* tune;
        std::vector<Note> heard;
    } cases[] = {
        {"c5e", {{1046, 4}}},
        {"g3h", {{392, 16}}},
        {"c4q x4q C4Q", {{523, 8}, {0, 8}, {523, 8}}},
        {"a6e b2s d1t", {{2640, 4}, {329, 2}, {146, 1}}},
        // The seven blanks and g4q are three rests of 8 ticks; then F and E.
        {kLostTourTune,
         {{659, 8}, {587, 8}, {523, 8}, {659, 8}, {587, 8}, {523, 8}, {784, 8}, {698, 8}, {659, 8},
          {0, 24}, {698, 8}, {659, 8}}},
    };
    for (const Case& c : cases) {
        TempDir out;
        open("", out.file("tune.wav"));
        play_str(c.tune);
        host_close();
        fs::remove_all(dir.path);
        fs::create_directory(dir.path);
        std::vector<Heard> h = hear(read_wav(out.file("tune.wav")));
        std::string got;
        for (const Heard& n : h)
            got += std::to_string(int(n.hz)) + "/" + std::to_string(n.samples / kTickSamples) + " ";
        ASSERT_EQ(h.size(), c.heard.size()) << c.tune << ": " << got;
        for (size_t k = 0; k < h.size(); ++k) {
            if (c.heard[k].hz == 0) EXPECT_EQ(h[k].hz, 0) << c.tune << " note " << k;
            else EXPECT_NEAR(h[k].hz, c.heard[k].hz, c.heard[k].hz * 0.01) << c.tune << " note " << k;
            EXPECT_NEAR(h[k].samples / kTickSamples, c.heard[k].ticks, 1.0) << c.tune << " note " << k;
        }
    }
}

TEST_F(CoreTest, AnyBytesPlayAndEndAndNothingSoundsWithSoundOff) {
    TempDir out;
    open("", out.file("noise.wav"));
    std::string bytes;
    for (int b = 1; b < 256; ++b) bytes += char(b);
    play_str(bytes.c_str());
    play_str("c4");   // a note cut off by the end of the text
    soundOn = 0;
    play_str("c4w c4w");
    expplay(kGrandMasterTune);
    playWin();
    playLose();
    playLose2();
    soundOn = 1;
    const uint64_t before = host_ms();
    host_close();
    (void)before;
    std::vector<Heard> h = hear(read_wav(out.file("noise.wav")));
    double heard = 0;
    for (const Heard& n : h) heard += n.samples;
    // The 85 notes of the bytes last at most 32 ticks each; nothing after them sounded.
    EXPECT_LT(heard / kTickSamples, 85 * 32 + 1);
}

TEST_F(CoreTest, TimersAndPausesRunningAcrossMidnightEnd) {
    setenv("ROAMWAYS_CLOCK", "23:59:59", 1);
    open();
    unsetenv("ROAMWAYS_CLOCK");
    EXPECT_GT(host_bios_ticks(), uint32_t(kTicksPerDay - 40));
    setendtime(1);
    const uint64_t start = host_ms();
    mydelay(40);
    EXPECT_LT(host_bios_ticks(), 40u) << "the day's count began again";
    EXPECT_GE(checkDtime(), endtime) << "the question timer set before midnight has run out";
    EXPECT_NEAR(double(host_ms() - start), 40 * 86400000.0 / double(kTicksPerDay), 60.0);
}

TEST_F(CoreTest, EveryWaitEndsWhenTheProgramIsAskedToStop) {
    open();
    graphics();
    for (int stop = 0; stop < 2; ++stop) {
        // Ctrl-Break raises the main loop's flag; closing the window asks the host to quit.
        if (stop == 0) ctrl_break = 1;
        else host_request_quit();
        const uint64_t start = host_ms();
        mydelay(1000);
        waitTillMup();
        play_str("c4w c4w c4w c4w");
        drawInfo("a long message typed out to the very end", 10, 10, 400, 40, kInfoFont, 0,
                 kInfoLineHeight, kInfoColour, 1);
        EXPECT_LT(host_ms() - start, 100u) << (stop == 0 ? "Ctrl-Break" : "window closed");
        ctrl_break = 0;
    }
}

TEST_F(CoreTest, MarkerBlinksOnlyOnTheGameBackgroundDuringAMapQuestion) {
    open();
    graphics();
    auto square = [] {   // the colour of the marker's square
        int v = 0;
        const int x = 110 + 12, y = 80 + 14;
        for (int k = 0; k < 4; k++)
            if (dspbuf[k][y * kPlaneRowBytes + x / 8] & (0x80 >> (x % 8))) v |= pcode[k];
        return v;
    };
    bufferclr();
    wrkcard.available = 1;
    markerPosX = 110;
    markerPosY = 80;
    gtype[kTileCopy] = kMapQuestion;
    markerState = 0;
    endtime = 0;
    struct Step {
        uint32_t bkgd;
        int wait_ms;
        int colour;   // of the square afterwards
        int state;
    } steps[] = {
        {7, 0, 0, 0},            // another background: no marker
        {kGameBkgdId, 0, 5, 1},  // phase 0 drawn dim
        {kGameBkgdId, 0, 0, 1},  // its second is not over: nothing drawn
        {kGameBkgdId, 1100, 11, 0},
        {kGameBkgdId, 1100, 5, 1},
    };
    for (const Step& s : steps) {
        bufferclr();   // the marker icon's black square, drawn anew at every phase
        wrkcard.bkgdlnk = s.bkgd;
        host_delay_ms(unsigned(s.wait_ms));
        game_idle();
        EXPECT_EQ(square(), s.colour) << "step " << (&s - steps);
        EXPECT_EQ(markerState, s.state) << "step " << (&s - steps);
    }
    markerState = kMarkerOff;   // CHECKIT's end of the marker
    host_delay_ms(1100);
    game_idle();
    EXPECT_EQ(markerState, kMarkerOff);
    wrkcard.available = 0;
}

namespace {
int breaks_left = 0;
void count_break() {
    if (--breaks_left == 0) ctrl_break = 1;
}
}  // namespace

TEST_F(CoreTest, InfoLineTypesACharacterAtATime) {
    // Each typed character pauses once; the event script's breaks are taken one a pause, and
    // the tenth stops the typing where it is: the seven letters, the run of blanks at once, "to".
    std::string events;
    for (int i = 0; i < 40; ++i) events += "break\n";
    open(events);
    graphics();
    static const GoldenPlace place{GAME_GOLDEN_DIR, GAME_DIFF_DIR};
    host_pump(true);   // the program has been idle once: breaks come while it is busy
    breaks_left = 10;
    host_setvect(kIntCtrlBreak, count_break);
    memblt1(0, kCardHeight);
    drawInfo("Welcome   to the tour", 20, 260, 400, 290, kInfoFont, 0, kInfoLineHeight,
             kInfoColour, 1);
    EXPECT_EQ(check_golden_card(dspbuf, place, "info_typing"), "");
    ctrl_break = 0;
    host_setvect(kIntCtrlBreak, nullptr);
    drawInfo("Welcome   to the tour", 20, 260, 400, 290, kInfoFont, 0, kInfoLineHeight,
             kInfoColour, 1);
    EXPECT_EQ(check_golden_card(dspbuf, place, "info_done"), "");
}

TEST_F(CoreTest, AskTakesTheTypedNameAndPutsTheCardBack) {
    struct Case {
        const char* events;
        const char* name;
    } cases[] = {{"key T\nkey o\nkey m\nkey Enter\n", "Tom"},
                 {"key a\nkey b\nkey c\nkey d\nkey Enter\n", "abc"},   // at most three
                 {"key Enter\n", ""},
                 {"key a\nbreak\n", ""}};
    std::string events;
    for (const Case& c : cases) events += c.events;
    open(events);
    graphics();
    install_keyboard();
    Mouse_reset();
    LMouseEventSet();
    for (const Case& c : cases) {
        for (int k = 0; k < 4; k++)
            for (int i = 0; i < kPlaneBytes; i++) dspbuf[k][i] = uint8_t(i * (k + 3));
        store_mem();
        std::vector<uint8_t> card(dspbuf[2], dspbuf[2] + kPlaneBytes);
        char name[kItemSize] = "kept";
        do_ask("Your name?", name, 3);
        EXPECT_STREQ(name, c.name) << c.events;
        EXPECT_TRUE(std::equal(card.begin(), card.end(), dspbuf[2])) << "the dialog stays on the card";
    }
    restore_keyboard();
}

TEST_F(CoreTest, ClickWaitReadsOnPastAKeyPressedAlone) {
    // One key's codes are fewer than a click's: the wait must go on taking input after them.
    open("key a\nwait 2\nclick 100 100\n");
    graphics();
    install_keyboard();
    Mouse_reset();
    LMouseEventSet();
    waitTillMup();
    EXPECT_EQ(ctrl_break, 0) << "the wait ended only when the script was used up";
    restore_keyboard();
}
