#include "online/game/LayoutBarriers.h"

#include <gtest/gtest.h>

namespace vantor::test {
namespace {

using Reported = LayoutBarriers::Reported;

// What a client reports a second time is worth one word, however often it comes; what lies far from the host's
// barrier is not kept.
TEST(LayoutBarriers, TellsARepeatedReportOnceAndKeepsNothingForIt) {
    LayoutBarriers barriers;
    Task<bool> released = barriers.Begin();
    EXPECT_EQ(barriers.Report(1, 5), Reported::Taken);
    EXPECT_EQ(barriers.Report(1, 5), Reported::Repeated);
    for (int i = 0; i < 1300; ++i) EXPECT_EQ(barriers.Report(1, 5), Reported::RepeatedAgain);
    EXPECT_EQ(barriers.Report(1, 6), Reported::Taken);
    EXPECT_EQ(barriers.Report(4, 5), Reported::Refused);
    EXPECT_LE(barriers.Held(), 3u);
    EXPECT_TRUE(barriers.ReleaseIfComplete(1, 2));
    barriers.Passed(1);
    EXPECT_EQ(barriers.Held(), 0u);
}

}  // namespace
}  // namespace vantor::test
