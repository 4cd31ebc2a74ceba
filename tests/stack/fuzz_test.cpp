// fuzz_test.cpp: mutated copies of the stack fixtures, read by the player's stack store and by
// the dumper's reader: messages are fine, crashes and reads out of bounds are not (the
// sanitizer build checks the latter). The mutations are seeded: every run is the same.
#include <gtest/gtest.h>

#include <random>

#include "base/arena.h"
#include "script/store.h"
#include "stack/card.h"
#include "stack/stacktab.h"
#include "tests/stack/stack_fixture.h"
#include "tools/lib/picture_encode.h"
#include "tools/lib/stack_reader.h"

namespace {

std::string mutate(std::string bytes, std::mt19937& rng) {
    auto pick = [&](size_t n) { return n ? size_t(rng() % n) : 0; };
    switch (rng() % 5) {
        case 0:   // a few random bytes
            for (int i = 0, n = 1 + int(rng() % 4); i < n && !bytes.empty(); ++i)
                bytes[pick(bytes.size())] = char(rng());
            break;
        case 1:   // cut short
            bytes.resize(pick(bytes.size() + 1));
            break;
        case 2:   // a 16-bit number at its limits, at an even place as the records hold them
            if (bytes.size() >= 2) {
                static const uint16_t values[] = {0x0000, 0x0001, 0x7FFF, 0x8000, 0xFFFF, 0x00FF};
                size_t at = pick(bytes.size() - 1) & ~size_t(1);
                uint16_t v = values[rng() % 6];
                bytes[at] = char(v >> 8);
                bytes[at + 1] = char(v);
            }
            break;
        case 3:   // random bytes appended
            for (int i = 0, n = int(rng() % 64); i < n; ++i) bytes += char(rng());
            break;
        default:   // a byte run duplicated
            if (!bytes.empty()) {
                size_t at = pick(bytes.size()), len = pick(bytes.size() - at + 1);
                bytes.insert(at, bytes.substr(at, len));
            }
    }
    return bytes;
}

// What the player does with a stack: load it, walk the cards both ways, read backgrounds,
// look up names and handlers.
void exercise() {
    initmem();
    hkstart = 0;
    stacktabin();
    setcurrentstack(0);
    stackret();
    for (int i = 0; i < 4; ++i) {
        bkgdidret(&wrkbkgd, wrkcard.bkgdlnk);
        find_card_script(currentcard);
        if (NxtCardExecute() == 99) break;
    }
    PrevCardExecute();
    namecardsrh("FIRST");
    cfunsrh("MOUSEUP");
    funhashsrh("HI");
}

TEST(Fuzz, PlayerReadsMutatedStacks) {
    TempDir pristine, dir;
    copy_handmade(pristine);
    write_files(pristine, compile(kSmallStack));   // a second stack beside the hand-made one
    pristine.write("stacktab", "2\nRoam Home\nROAMWAYS\nSmall World\nSMALL\n");
    const char* names[] = {"ROAMWAYS.stk", "ROAMWAYS.cdx", "ROAMWAYS.bdx", "ROAMWAYS.cgx",
                           "ROAMWAYS.bgx", "ROAMWAYS.nme", "ROAMWAYS.fun", "ROAMWAYS.tdx",
                           "stacktab",     "start",        "SMALL.stk",    "SMALL.cdx"};
    for (const char* n : names) dir.write(n, pristine.read(n));
    for (const char* n : {"ROAMWAYS.txt", "SMALL.bdx", "SMALL.bgx", "SMALL.cgx", "SMALL.nme",
                          "SMALL.fun", "SMALL.tdx", "SMALL.txt", "SMALL.grp"})
        dir.write(n, pristine.read(n));
    open_headless(dir);
    std::mt19937 rng(20261222);
    testing::internal::CaptureStderr();
    for (int round = 0; round < 2500; ++round) {
        const char* name = names[rng() % (sizeof names / sizeof *names)];
        dir.write(name, mutate(pristine.read(name), rng));
        exercise();
        if (rng() % 2) {   // and the second stack, after a switch
            setcurrentstack(1);
            stackret();
            NxtCardExecute();
        }
        dir.write(name, pristine.read(name));
    }
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(said.empty());
    stack_close_files();
}

TEST(Fuzz, DumperReadsMutatedStacks) {
    TempDir pristine, dir;
    write_files(pristine,
                compile(read_file(STACK_FIXTURES "/sources/tour.src"), STACK_FIXTURES "/sources"));
    const char* names[] = {"TOUR.stk", "TOUR.cdx", "TOUR.bdx", "TOUR.cgx", "TOUR.bgx",
                           "TOUR.grp", "TOUR.tdx", "TOUR.txt", "stacktab", "start"};
    for (const char* n : names) dir.write(n, pristine.read(n));
    std::mt19937 rng(7);
    int refused = 0;
    for (int round = 0; round < 1500; ++round) {
        const char* name = names[rng() % (sizeof names / sizeof *names)];
        dir.write(name, mutate(pristine.read(name), rng));
        stackread::Result r;
        std::string error;
        refused += !stackread::read(dir.path, "TOUR", "p", r, error);
        dir.write(name, pristine.read(name));
    }
    EXPECT_GT(refused, 0);
}

TEST(Fuzz, PictureDecoderOnMutatedPictures) {
    picture::Image card{512, 342, std::vector<uint8_t>(512 * 342, 15)};
    for (size_t i = 0; i < card.pixels.size(); i += 7) card.pixels[i] = 8;
    std::vector<uint8_t> packed, pcx;
    std::string error;
    ASSERT_TRUE(picture::encode_packed(card, false, packed, error));
    ASSERT_TRUE(picture::encode_pcx(card, {}, pcx, error));
    std::mt19937 rng(11);
    for (int round = 0; round < 400; ++round) {
        const std::vector<uint8_t>& base = round % 2 ? packed : pcx;
        std::string m = mutate(std::string(base.begin(), base.end()), rng);
        picture::Decoded d;
        if (picture::decode_picture(reinterpret_cast<const uint8_t*>(m.data()), m.size(), d,
                                    error)) {
            EXPECT_EQ(d.image.pixels.size(), size_t(d.image.width) * size_t(d.image.height));
        }
    }
}

}   // namespace
