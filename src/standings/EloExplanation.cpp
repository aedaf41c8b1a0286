/*
 * Turns a finished rating breakdown into coloured label markup. Apart from the gap between the old
 * ratings nothing is worked out anew: the figures are read from the breakdown and only rounded,
 * scaled to percent or given a sign. The helpers build on each other, Signed on Strong and Strong
 * on Colored, and the two builders join their results into sentences. No state is kept between
 * calls.
 */
#include "standings/EloExplanation.h"

#include <fmt/format.h>

#include <cstdint>

#include "standings/StandingsFormats.h"

namespace vantor::standings {
namespace {

constexpr const char* kCaption = "#B39A75";
constexpr const char* kPositive = "#56F273";
constexpr const char* kNegative = "#FF3D33";
constexpr const char* kKFactor = "#C792EA";
constexpr const char* kExpected = "#66D9EF";
constexpr const char* kBonus = "#FFD166";
constexpr const char* kPenalty = "#FF6A55";
constexpr const char* kPlain = "#FBE8C0";
constexpr const char* kFinalRule = "#FFB347";

// Zero takes the positive colour, so an unchanged rating does not look like a loss.
const char* SignColor(double value) {
    return value < 0 ? kNegative : kPositive;
}

// Two decimals.
std::string D(double value) {
    return fmt::format("{:.2f}", value);
}

// Converted to a float first, then rounded with ties to even.
int R(double value) {
    return RoundFloat(static_cast<float>(value));
}

// The text goes in as it is, so markup inside it stays in force; Strong relies on this for its
// bold tags.
std::string Colored(const char* color, const std::string& text) {
    return fmt::format("<color={}>{}</color>", color, text);
}

std::string Strong(const char* color, const std::string& text) {
    return Colored(color, "<b>" + text + "</b>");
}

std::string Signed(int change) {
    return Strong(SignColor(change), FormatSigned(change));
}

}  // namespace

std::string GetSimpleRatingGapText(int playerOldRating, int opponentOldRating) {
    // Either rating may come from the peer or from a file, so the gap may not fit an int.
    const std::int64_t difference = std::int64_t{playerOldRating} - opponentOldRating;
    // Both limits lie at a gap of 50: 1000 against 1050 gives -50 and a stronger opponent, 1000
    // against 1049 gives -49 and a similar one.
    if (difference < -49) return "a stronger opponent";
    if (difference >= 50) return "an easier opponent";
    return "a similar opponent";
}

// Of the opponent's breakdown only the old rating is read; the result and the change are the
// player's own.
std::string BuildEloHeadline(const EloRating::EloBreakdown& b, const EloRating::EloBreakdown& o) {
    return fmt::format("<b>{} against {}.\n</b> Your real ELO change is {}.", b.Won ? "You won" : "You lost",
                       GetSimpleRatingGapText(b.OldRating, o.OldRating), Signed(b.Change));
}

EloSideTexts BuildEloSideTexts(const std::string& title, const EloRating::EloBreakdown& b,
                               const EloRating::EloBreakdown& o) {
    // A share of 0.637 becomes 63.7 here and is written as 64%.
    const float expectedPercent = static_cast<float>(b.ExpectedScore) * 100.0f;
    const std::string ownCounts =
        fmt::format("16er {}, 24er {}, 4+last {}", Strong(kBonus, std::to_string(b.WonBy16)),
                    Strong(kBonus, std::to_string(b.WonBy24)), Strong(kBonus, std::to_string(b.WonBy4AndLast)));
    // These counts get bold tags but no colour of their own, because the penalty text wraps the
    // whole string in one.
    const std::string opponentCounts =
        fmt::format("16er <b>{}</b>, 24er <b>{}</b>, 4+last <b>{}</b>", o.WonBy16, o.WonBy24, o.WonBy4AndLast);
    const bool floored = b.LossFailureFloorApplied || b.TotalFailureFloorApplied;
    // If both floors were applied, the total one gives the reason. If neither was, the second text
    // is chosen here but not used.
    const char* floorReason = b.TotalFailureFloorApplied ? "time-out or many bad moves" : "bad move or time-out";

    EloSideTexts texts;
    texts.Title = "<b>" + title + "</b>";
    texts.RatingRange = fmt::format("{} -> {}", b.OldRating, b.NewRating);
    texts.Change = Signed(b.Change);
    texts.Expected =
        Colored(kCaption, "Expected:") + " " + Strong(kExpected, std::to_string(RoundFloat(expectedPercent)) + "%");
    texts.KFactor = Colored(kCaption, "K:") + " " + Strong(kKFactor, std::to_string(b.KFactor));
    // Each figure is rounded by itself, so the written subtraction can differ in the last digit:
    // 0.304 - 0.108 = 0.196 reads as 0.30 - 0.11 = 0.20.
    texts.Result = Colored(kCaption, "Classic result:") + " " + Strong(b.Won ? kPositive : kNegative, D(b.BaseScore)) +
                   "\n" + Colored(kCaption, "Performance modifier:") + " " + Strong(kBonus, D(b.Bonus)) + " " +
                   Colored(kCaption, "(own achievements)") + " - " + Strong(kPenalty, D(b.Malus)) + " " +
                   Colored(kCaption, "(opponent achievements + mistakes/time-outs)") + " = " +
                   Strong(SignColor(b.PerformanceModifier), D(b.PerformanceModifier)) + "\n" +
                   Colored(kCaption, "Own bonus source: " + ownCounts + ".");
    texts.Penalty = Colored(kPenalty, "Penalty source:") + "\nopponent achievements " +
                    Colored(kPenalty, opponentCounts) + ", bad moves " + Strong(kNegative, std::to_string(b.BadMoves)) +
                    ", time-outs " + Strong(kNegative, std::to_string(b.TimeUpFails)) + " " +
                    Colored(kCaption, "=> total penalty " + D(b.Malus));
    // The deltas are rounded to whole points one by one, so the two parts need not add up to the
    // raw change on show: 10.4 and 5.4 appear as 10 and 5, their sum of 15.8 as 16.
    texts.Adjusted = Colored(kCaption, "Classic ELO:") + " " + Strong(kKFactor, std::to_string(b.KFactor)) + " x (" +
                     Strong(kPlain, D(b.BaseScore)) + " - " + Strong(kExpected, D(b.ExpectedScore)) +
                     ") = " + Strong(SignColor(b.BaseDelta), FormatSigned(R(b.BaseDelta))) + "\n" +
                     Colored(kCaption, "Performance:") + " " + Strong(kKFactor, std::to_string(b.KFactor)) + " x " +
                     Strong(SignColor(b.PerformanceDelta), D(b.PerformanceModifier)) + " = " +
                     Strong(SignColor(b.PerformanceDelta), FormatSigned(R(b.PerformanceDelta))) + "\n" +
                     Colored(kCaption, "Raw change before final rule: ") +
                     Strong(SignColor(b.RawDelta), FormatSigned(R(b.RawDelta)));
    // The plus is fixed and the change brings its own sign, so a loss is written as the addition
    // of a negative change.
    texts.Formula = Colored(kCaption, "Final ELO:") + " \n" + Strong(kPlain, std::to_string(b.OldRating) + " + ") +
                    Signed(b.Change) + " = " + Strong(kPlain, std::to_string(b.NewRating));
    // The second colour tag is left open here, so both branches have to begin with its closing
    // bracket. The floored branch ends the caption colour before the change, which carries its
    // own.
    texts.Floor = fmt::format("<color={}>Final rule:</color> <color={}", kFinalRule, kCaption) +
                  (floored ? fmt::format(">extra failure floor applied because of {}. Final change: </color>{}",
                                         floorReason, Signed(b.Change))
                           : std::string(">classic ELO + performance result was used directly. No extra "
                                         "mistake/time-out floor changed it.</color>"));
    return texts;
}

}  // namespace vantor::standings
