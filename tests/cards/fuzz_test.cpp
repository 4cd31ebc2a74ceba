// fuzz_test.cpp: the test stack with damaged part records and contents, loaded, painted and
// clicked: messages are fine, crashes and writes out of bounds are not (the sanitizer build
// checks the latter). The damage is seeded: every run is the same.
#include <random>

#include "base/arena.h"
#include "events/queue.h"
#include "stack/card.h"
#include "stack/hittest.h"
#include "stack/paint.h"
#include "stack/stacktab.h"
#include "tests/cards/cards_fixture.h"

namespace {

std::string damage(std::string bytes, std::mt19937& rng) {
    static const uint16_t limits[] = {0x0000, 0x0001, 0x7FFF, 0x8000, 0xFFFF, 0x01FF, 0x0258};
    for (int i = 0, n = 1 + int(rng() % 6); i < n; ++i) {
        // Past the stack block: the backgrounds, cards, parts and contents.
        const size_t at = 1536 + rng() % (bytes.size() - 1537);
        if (rng() % 2) {
            bytes[at] = char(rng());
        } else {
            const uint16_t v = limits[rng() % 7];
            bytes[at & ~size_t(1)] = char(v >> 8);
            bytes[(at & ~size_t(1)) + 1] = char(v);
        }
    }
    return bytes;
}

}  // namespace

TEST_F(CardsTest, DamagedPartsArePaintedAndClickedSafely) {
    start(kCardsStack);
    const std::string pristine = dir.read("CARDS.stk");
    std::mt19937 rng(6);
    testing::internal::CaptureStderr();  // the readers' messages
    for (int round = 0; round < 80; ++round) {
        stack_close_files();
        dir.write("CARDS.stk", damage(pristine, rng));
        initmem();
        stacktabin();
        setcurrentstack(0);
        stackret();
        for (int i = 0; i < Ncard; i++) {
            cardidret(&wrkcard, get_cardid(i));
            showcard(0);
            uint32_t loc, len;
            for (int p = 0; p < 6; p++) {
                queue[q_head] = p % 2 ? kEvMouseDown : kEvMouseUp;
                objectcapture(kEvMouseUp, int(rng() % 512), int(rng() % 342), &loc, &len);
            }
        }
    }
    testing::internal::GetCapturedStderr();
    SUCCEED();
}
