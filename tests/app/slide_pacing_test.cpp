#include "app/slide_pacing.h"

#include <gtest/gtest.h>

namespace kolv::app {
namespace {

// Interval 1 ms with pictures that take 100 ms to decode: the turn slows so that decoding takes
// a quarter of the time; once pictures decode quickly the stored interval is back.
TEST(SlidePacing, ASlowDecodeSlowsTheTurnAndAQuickOneRestoresIt)
{
    SlidePacing pacing;
    EXPECT_EQ(pacing.intervalAfterTick(5000, 30), 5000);
    EXPECT_EQ(pacing.intervalAfterTick(1, 100), 400);
    EXPECT_EQ(pacing.intervalAfterTick(400, 150), 600);
    EXPECT_EQ(pacing.intervalAfterTick(600, 0), 1);
    EXPECT_EQ(pacing.intervalAfterTick(1, 100), 400);
    EXPECT_EQ(pacing.intervalForNewTurn(400), 1);
    EXPECT_EQ(pacing.intervalForNewTurn(1), 1);
}

}  // namespace
}  // namespace kolv::app
