/*
 * Writes actions as rows of a CSV file named after the local time at construction. The first `Log`
 * puts the header in front, and `ResetLog` removes the file so that the next `Log` begins it anew.
 */
#include "match/MatchLogger.h"

#include <fmt/core.h>

#include "base/Files.h"
#include "base/Text.h"
#include "base/TimeFormat.h"

namespace vantor {
namespace {

// Text with a comma, quote or line break is wrapped in quotes and its own quotes are doubled: a"b
// becomes "a""b".
std::string Quoted(const std::string& value) {
    if (value.find_first_of(",\"\r\n") == std::string::npos) return value;
    return '"' + ReplaceAll(value, "\"", "\"\"") + '"';
}

}  // namespace

MatchLogger::MatchLogger(Files& files, const Clock& clock)
    : files_(files), filePath_("Vantor_MatchLog_" + FormatTime(clock.LocalNow(), "yyyyMMdd_HHmmss") + ".csv") {}

void MatchLogger::Log(const Action& action) {
    if (!hasWrittenHeader_) {
        WriteHeader();
        // Set only after the write, so a header that failed is tried again.
        hasWrittenHeader_ = true;
    }
    files_.Append(filePath_, fmt::format("{},{},{},{},{},{},{},{},{},{},{}\n", action.round, action.trick,
                                         Quoted(action.player), Quoted(action.actionType), Quoted(action.cardPlayed),
                                         Quoted(action.reason), action.pointsOnTable, Quoted(action.leadCard),
                                         BoolText(action.isTrickOwner), action.myPoints, action.opponentPoints));
}

void MatchLogger::WriteHeader() {
    files_.Write(filePath_,
                 "Round,Trick,Player,ActionType,CardPlayed,Reason,PointsOnTable,LeadCard,IsTrickOwner,MyPoints,"
                 "OpponentPoints\n");
}

void MatchLogger::ResetLog() {
    hasWrittenHeader_ = false;
    files_.Remove(filePath_);
}

}  // namespace vantor
