/*
 * Checks the CSV text of the match log in memory: one header after a reset, and quoting only where
 * needed.
 */
#include "match/MatchLogger.h"

#include <gtest/gtest.h>

#include "base/Clock.h"
#include "base/Files.h"

namespace vantor {
namespace {

TEST(MatchLogger, WritesOneHeaderAndQuotesWhatNeedsIt) {
    MemoryFiles files;
    MatchLogger logger(files, VirtualClock());
    logger.Log({.player = "dropped by the reset"});
    logger.ResetLog();
    // A comma or a quote puts the field in quotes and doubles the quotes inside it, while the
    // empty LeadCard stays bare.
    logger.Log({1, 2, "Player", "Play", "clubs Ace", "safe, \"cheap\"", 1, "", true, 3, 4});
    logger.Log({.reason = "two\nlines"});
    EXPECT_EQ(
        files.Read("Vantor_MatchLog_20260101_120000.csv"),
        "Round,Trick,Player,ActionType,CardPlayed,Reason,PointsOnTable,LeadCard,IsTrickOwner,MyPoints,OpponentPoints\n"
        "1,2,Player,Play,clubs Ace,\"safe, \"\"cheap\"\"\",1,,True,3,4\n"
        "0,0,,,,\"two\nlines\",0,,False,0,0\n");
}

}  // namespace
}  // namespace vantor
