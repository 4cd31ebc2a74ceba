// test_voc.cpp: the voice file reader against SoX's decoding, hand-made block sequences with
// their expected frames, refusals, damaged files, and the writer the voice builder uses.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "host/voc.h"
#include "tests/sound/audio_files.h"

namespace fs = std::filesystem;

namespace {

struct Scratch {
    fs::path dir;
    Scratch() {
        dir = fs::temp_directory_path() / ("roamways-voc-" + std::to_string(getpid()));
        fs::create_directories(dir);
    }
    ~Scratch() { fs::remove_all(dir); }
    std::string at(const char* name) const { return (dir / name).string(); }
};

std::vector<uint8_t> slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void spit(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
}

std::string run(const std::string& command) {
    std::string out;
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    char buf[256];
    while (p && std::fgets(buf, sizeof buf, p)) out += buf;
    if (p) pclose(p);
    return out;
}

// Every frame of a voice, channels interleaved, and the rate of the last one.
std::vector<int16_t> frames_of(const VocVoice& voice, uint32_t* rate = nullptr, size_t cap = 1 << 24) {
    std::vector<int16_t> out;
    VocCursor cur;
    VocFrame f;
    while (out.size() < cap && voc_next_frame(voice, cur, f)) {
        for (unsigned c = 0; c < f.channels; ++c) out.push_back(f.sample[c]);
        if (rate) *rate = f.rate;
    }
    return out;
}

template <class T>
std::string case_name(const ::testing::TestParamInfo<T>& p) {
    return p.param.name;
}

int16_t u8(int v) { return int16_t((v - 128) * 256); }

// ---- against SoX

struct SoxCase {
    const char* name;
    int rate, channels, bits;
    uint8_t first_block;   // the block type SoX writes for that format
};

class VocAgainstSox : public ::testing::TestWithParam<SoxCase> {};

TEST_P(VocAgainstSox, DecodesToSoxSamples) {
    const SoxCase& c = GetParam();
    Scratch s;
    size_t frames = 3001;
    std::vector<uint8_t> raw;
    for (size_t i = 0; i < frames * c.channels; ++i) {
        unsigned v = unsigned(i * 37 + i * i / 7);
        raw.push_back(uint8_t(v));
        if (c.bits == 16) raw.push_back(uint8_t(v >> 5));
    }
    spit(s.at("in.raw"), raw);
    std::string enc = c.bits == 8 ? "unsigned-integer" : "signed-integer";
    std::string fmt = " -r " + std::to_string(c.rate) + " -c " + std::to_string(c.channels) + " -b " +
                      std::to_string(c.bits) + " -e " + enc;
    ASSERT_EQ(run(SOX_PROGRAM " -t raw" + fmt + " " + s.at("in.raw") + " " + s.at("t.voc")), "");
    ASSERT_EQ(run(SOX_PROGRAM " " + s.at("t.voc") + " -t raw -e signed-integer -b 16 " + s.at("out.raw")), "");
    int sox_rate = std::atoi(run(SOX_PROGRAM " --i -r " + s.at("t.voc")).c_str());

    std::vector<uint8_t> file = slurp(s.at("t.voc"));
    ASSERT_GT(file.size(), 0x1Au);
    EXPECT_EQ(file[0x1A], c.first_block);
    VocVoice voice;
    ASSERT_EQ(voc_parse_file(file.data(), file.size(), voice), "");
    uint32_t rate = 0;
    std::vector<int16_t> ours = frames_of(voice, &rate);
    std::vector<uint8_t> theirs_bytes = slurp(s.at("out.raw"));
    std::vector<int16_t> theirs(theirs_bytes.size() / 2);
    for (size_t i = 0; i < theirs.size(); ++i)
        theirs[i] = int16_t(theirs_bytes[2 * i] | theirs_bytes[2 * i + 1] << 8);
    // SoX writes the newer block's length 8 bytes short: both readers leave those 8 bytes.
    size_t short_by = c.first_block == kVocNewSound ? 8 / (c.bits / 8) : 0;
    EXPECT_EQ(ours.size(), frames * c.channels - short_by);
    EXPECT_EQ(ours, theirs);
    EXPECT_EQ(int(rate), sox_rate);
}

INSTANTIATE_TEST_SUITE_P(Formats, VocAgainstSox,
                         ::testing::Values(SoxCase{"mono8_8000", 8000, 1, 8, kVocSound},
                                           SoxCase{"mono8_11025", 11025, 1, 8, kVocSound},
                                           SoxCase{"mono8_22050", 22050, 1, 8, kVocSound},
                                           SoxCase{"mono8_44100", 44100, 1, 8, kVocSound},
                                           SoxCase{"stereo8_22050", 22050, 2, 8, kVocExtended},
                                           SoxCase{"mono16_22050", 22050, 1, 16, kVocNewSound},
                                           SoxCase{"stereo16_11025", 11025, 2, 16, kVocNewSound}),
                         case_name<SoxCase>);

TEST(VocWriter, SoxReadsWhatWeWrite) {
    Scratch s;
    std::vector<uint8_t> samples;
    for (int i = 0; i < 5000; ++i) samples.push_back(uint8_t(i * 7));
    spit(s.at("ours.voc"), voc_write_8bit(samples, 166));
    ASSERT_EQ(run(SOX_PROGRAM " " + s.at("ours.voc") + " -t raw -e unsigned-integer -b 8 " + s.at("back.raw")), "");
    EXPECT_EQ(slurp(s.at("back.raw")), samples);
    EXPECT_EQ(std::atoi(run(SOX_PROGRAM " --i -r " + s.at("ours.voc")).c_str()), 11111);
}

TEST(VocWriter, LongVoiceGoesOnInContinuationBlocks) {
    std::vector<uint8_t> samples(0xFFFFFD + 10, 200);
    samples.back() = 7;
    std::vector<uint8_t> file = voc_write_8bit(samples, 166);
    EXPECT_EQ(file[0x1A], kVocSound);
    EXPECT_EQ(file[0x1A + 4 + 0xFFFFFF], kVocContinue);
    VocVoice voice;
    ASSERT_EQ(voc_parse_file(file.data(), file.size(), voice), "");
    ASSERT_EQ(voice.entries.size(), 2u);
    EXPECT_EQ(voice.entries[0].frames + voice.entries[1].frames, samples.size());
    EXPECT_EQ(frames_of(voice, nullptr, samples.size()).back(), u8(7));
}

// ---- block sequences SoX does not write

using Bytes = std::vector<uint8_t>;

struct BlockCase {
    const char* name;
    std::vector<Bytes> blocks;
    std::vector<int16_t> frames;    // channels interleaved
    std::vector<uint32_t> rates;    // the rate of each frame
};

Bytes rate10k(std::initializer_list<uint8_t> samples) {   // time constant 156: 10000 a second
    Bytes b{156, 0};
    b.insert(b.end(), samples);
    return voc_block(kVocSound, b);
}

std::vector<uint32_t> same(uint32_t rate, size_t n) { return std::vector<uint32_t>(n, rate); }

std::vector<uint32_t> cat(std::vector<uint32_t> a, const std::vector<uint32_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const BlockCase kBlockCases[] = {
    {"ContinuationKeepsTheFormat", {rate10k({10, 20, 30}), voc_block(kVocContinue, {40, 50})},
     {u8(10), u8(20), u8(30), u8(40), u8(50)}, same(10000, 5)},
    {"SilenceAtItsOwnRate", {rate10k({200}), voc_block(kVocSilence, {2, 0, 206}), rate10k({100})},
     {u8(200), 0, 0, 0, u8(100)}, cat(cat({10000}, same(20000, 3)), {10000})},
    {"MarkerAndTextCarryNoSound",
     {rate10k({1}), voc_block(kVocMarker, {1, 0}), voc_block(kVocText, {'h', 'i', 0}), voc_block(kVocContinue, {2})},
     {u8(1), u8(2)}, same(10000, 2)},
    {"RepeatPlaysCountPlusOneTimes", {voc_block(kVocRepeat, {2, 0}), rate10k({5, 6}), voc_block(kVocEndRepeat, {}), rate10k({7})},
     {u8(5), u8(6), u8(5), u8(6), u8(5), u8(6), u8(7)}, same(10000, 7)},
    {"RepeatWithoutEndPlaysOnce", {voc_block(kVocRepeat, {3, 0}), rate10k({5, 6})}, {u8(5), u8(6)}, same(10000, 2)},
    {"ExtendedSetsTheNextSoundBlock",   // 65536 - 256000000 / 8000 = 0x8300
     {voc_block(kVocExtended, {0x00, 0x83, 0, 0}), voc_block(kVocSound, {0, 0, 1, 2}), rate10k({3})},
     {u8(1), u8(2), u8(3)}, {8000, 8000, 10000}},
    {"ExtendedStereo",   // 65536 - 256000000 / (2 * 8000) = 0xC180
     {voc_block(kVocExtended, {0x80, 0xC1, 0, 1}), voc_block(kVocSound, {0, 0, 10, 20, 30, 40, 50})},
     {u8(10), u8(20), u8(30), u8(40)}, same(8000, 2)},
    {"NewFormatSixteenBit",
     {voc_block(kVocNewSound, {0x39, 0x30, 0, 0, 16, 1, 4, 0, 0, 0, 0, 0, 0x34, 0x12, 0xFF, 0xFF, 0x01})},
     {0x1234, -1}, same(12345, 2)},
    {"NothingAfterTheTerminator", {rate10k({1}), {kVocTerminator}, rate10k({2})}, {u8(1)}, same(10000, 1)},
    {"CutBlockEndsTheVoice", {rate10k({1, 2}), {kVocContinue, 0xFF, 0, 0, 3}}, {u8(1), u8(2)}, same(10000, 2)},
    {"UnknownBlocksAreSkipped", {rate10k({1}), voc_block(0x42, {9, 9, 9}), voc_block(kVocContinue, {2})},
     {u8(1), u8(2)}, same(10000, 2)},
};

class VocBlocks : public ::testing::TestWithParam<BlockCase> {};

TEST_P(VocBlocks, GiveTheirFrames) {
    const BlockCase& c = GetParam();
    Bytes file = voc_file(c.blocks);
    VocVoice voice;
    ASSERT_EQ(voc_parse_file(file.data(), file.size(), voice), "");
    std::vector<int16_t> got;
    std::vector<uint32_t> rates;
    VocCursor cur;
    VocFrame f;
    while (voc_next_frame(voice, cur, f)) {
        for (unsigned ch = 0; ch < f.channels; ++ch) got.push_back(f.sample[ch]);
        rates.push_back(f.rate);
    }
    EXPECT_EQ(got, c.frames);
    EXPECT_EQ(rates, c.rates);
}

INSTANTIATE_TEST_SUITE_P(Hand, VocBlocks, ::testing::ValuesIn(kBlockCases),
                         case_name<BlockCase>);

TEST(VocBlocks, EndlessRepeatNeverEndsButAnEmptyOneDoes) {
    Bytes endless = voc_file({voc_block(kVocRepeat, {0xFF, 0xFF}), rate10k({1, 2, 3}), voc_block(kVocEndRepeat, {}), rate10k({9})});
    VocVoice voice;
    ASSERT_EQ(voc_parse_file(endless.data(), endless.size(), voice), "");
    std::vector<int16_t> got = frames_of(voice, nullptr, 300000);
    ASSERT_EQ(got.size(), 300000u);
    EXPECT_EQ(got[299999], u8(3));
    EXPECT_EQ(std::count(got.begin(), got.end(), u8(9)), 0);

    Bytes empty = voc_file({voc_block(kVocRepeat, {0xFF, 0xFF}), voc_block(kVocMarker, {1, 0}), voc_block(kVocEndRepeat, {}), rate10k({9})});
    ASSERT_EQ(voc_parse_file(empty.data(), empty.size(), voice), "");
    EXPECT_EQ(frames_of(voice), std::vector<int16_t>{u8(9)});
}

// ---- refusals

Bytes cat8(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct RefusalCase {
    const char* name;
    Bytes data;         // the data blocks, from the first one
    const char* why;    // part of the reason given
};

const RefusalCase kRefusals[] = {
    {"AdpcmPacking", voc_block(kVocSound, {156, 1, 0x12, 0x34}), "packing 1"},
    {"ExtendedAdpcm", cat8(voc_block(kVocExtended, {0, 0x83, 2, 0}), voc_block(kVocSound, {0, 0, 1})), "packing 2"},
    {"ALawCodec", voc_block(kVocNewSound, {0x40, 0x1F, 0, 0, 8, 1, 6, 0, 0, 0, 0, 0, 1}), "codec 6"},
    {"ZeroRate", voc_block(kVocNewSound, {0, 0, 0, 0, 8, 1, 0, 0, 0, 0, 0, 0, 1}), "rate"},
    {"ThreeChannels", voc_block(kVocNewSound, {0x40, 0x1F, 0, 0, 8, 3, 0, 0, 0, 0, 0, 0, 1}), "channels"},
    {"ContinuationFirst", voc_block(kVocContinue, {1, 2}), "continuation"},
    {"NestedRepeat", cat8(voc_block(kVocRepeat, {1, 0}), voc_block(kVocRepeat, {1, 0})), "repeat inside"},
    {"BlockPastTheEnd", {kVocSound, 0xFF, 0, 0, 156, 0, 1}, "past the end"},
    {"CutBlockHeader", {kVocSound, 5}, "header"},
    {"ShortSilence", voc_block(kVocSilence, {0}), "too short"},
};

class VocRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(VocRefusals, SayWhy) {
    const RefusalCase& c = GetParam();
    VocVoice voice;
    std::string why = voc_parse(c.data.data(), c.data.size(), voice);
    EXPECT_NE(why.find(c.why), std::string::npos) << why;
    EXPECT_TRUE(voice.entries.empty());
}

INSTANTIATE_TEST_SUITE_P(Bad, VocRefusals, ::testing::ValuesIn(kRefusals),
                         case_name<RefusalCase>);

TEST(VocRefusals, FirstBlockOffsetPastTheFile) {
    Bytes file = voc_file({rate10k({1})});
    file[0x14] = 0xFF;
    VocVoice voice;
    EXPECT_NE(voc_parse_file(file.data(), file.size(), voice), "");
    EXPECT_NE(voc_parse_file(file.data(), 0x15, voice), "");
}

// Every cut and many single-byte changes of a file with every block kind: refused or played,
// never read out of bounds (the sanitizer build watches).
TEST(VocDamage, CutsAndChangedBytesAreSafe) {
    Bytes file = voc_file({voc_block(kVocText, {'a', 0}), voc_block(kVocRepeat, {1, 0}), rate10k({1, 2, 3}),
                           voc_block(kVocSilence, {4, 0, 156}), voc_block(kVocEndRepeat, {}), voc_block(kVocExtended, {0x80, 0xC1, 0, 1}),
                           voc_block(kVocSound, {0, 0, 1, 2, 3, 4}), voc_block(kVocContinue, {5, 6}),
                           voc_block(kVocNewSound, {0x39, 0x30, 0, 0, 16, 2, 4, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5}),
                           voc_block(kVocMarker, {3, 0})});
    VocVoice voice;
    for (size_t n = 0; n <= file.size(); ++n) {
        Bytes cut(file.begin(), file.begin() + long(n));
        if (voc_parse_file(cut.data(), cut.size(), voice).empty()) frames_of(voice, nullptr, 100000);
    }
    for (size_t i = 0x14; i < file.size(); ++i)
        for (uint8_t v : {uint8_t(0), uint8_t(0xFF), uint8_t(file[i] + 1), uint8_t(file[i] ^ 0x80)}) {
            Bytes changed = file;
            changed[i] = v;
            if (voc_parse_file(changed.data(), changed.size(), voice).empty()) frames_of(voice, nullptr, 100000);
        }
}

}  // namespace
