/*
 * Turns a game's exported rating calculation into one HTML page with its style built in.
 * RenderExplanation reads the JSON into EloState and insists on both players; SideSection and
 * RulesSection then build tables out of Row, and Page puts the frame around them. The ratings and
 * deltas are not worked out again: the page prints the exported numbers beside the formula they
 * belong to. Text from the export has to pass through Escaped, which Row does for its cells, while
 * Page and the section titles take their text as it is.
 */
#include "server/services/ExplainerPage.h"

#include <fmt/core.h>

#include "base/Json.h"

namespace vantor::server {
namespace {

// As much of the game's export as the page shows.
struct Side {
    // change is exported next to both ratings and shown as given, not taken from their difference.
    int oldRating = 0, opponentOldRating = 0, newRating = 0, change = 0, kFactor = 0;
    bool won = false;
    int badMoves = 0, timeUpFails = 0;
    // Rounds by the way they were won: with all points, with all cards, or at 4:4 by the last
    // trick. The opponent's counts explain this side's penalty.
    int ownWonBy16 = 0, ownWonBy24 = 0, ownWonBy4AndLast = 0;
    int opponentWonBy16 = 0, opponentWonBy24 = 0, opponentWonBy4AndLast = 0;
    // expectedScore is a fraction, so 0.64 is shown as 64.0%. The page presents baseDelta as K ×
    // (baseScore − expectedScore): with K 32, a score of 1 and 0.64 expected, that is +11.52.
    double baseScore = 0, expectedScore = 0, bonus = 0, malus = 0;
    double performanceModifier = 0, baseDelta = 0, performanceDelta = 0, rawDelta = 0;
    // The rating after rounding but before the minimum losses, which can lower newRating further.
    int calculatedRatingBeforeFloor = 0;
    bool lossFailureFloorApplied = false, totalFailureFloorApplied = false;
};
VANTOR_RECORD(Side, oldRating, opponentOldRating, newRating, change, kFactor, won, badMoves, timeUpFails, ownWonBy16,
              ownWonBy24, ownWonBy4AndLast, opponentWonBy16, opponentWonBy24, opponentWonBy4AndLast, baseScore,
              expectedScore, bonus, malus, performanceModifier, baseDelta, performanceDelta, rawDelta,
              calculatedRatingBeforeFloor, lossFailureFloorApplied, totalFailureFloorApplied)

struct Rules {
    // The bonuses and penalties have the unit of a score and are multiplied by K, while the two
    // minimum penalties are whole rating points.
    double bonusPer16 = 0, bonusPer24 = 0, bonusPer4AndLast = 0, malusPerBadMove = 0, malusPerTimeUpFail = 0;
    int minimumLossPenalty = 0, minimumTotalFailurePenalty = 0;
    std::string kFactorRule, expectedScoreFormula, finalRatingFormula;
};
VANTOR_RECORD(Rules, bonusPer16, bonusPer24, bonusPer4AndLast, malusPerBadMove, malusPerTimeUpFail, minimumLossPenalty,
              minimumTotalFailurePenalty, kFactorRule, expectedScoreFormula, finalRatingFormula)

struct EloState {
    std::string formulaId, generatedUtc;
    Rules constants;
    // Optional, so that a missing side can be told from one full of zeros; RenderExplanation
    // refuses the former.
    std::optional<Side> playerA, playerB;
};
VANTOR_RECORD(EloState, formulaId, generatedUtc, constants, playerA, playerB)

constexpr auto kStyle = R"(
body { max-width: 62rem; margin: 0 auto; padding: 1.5rem; background: #1b1410; color: #fbe8c0;
       font: 1rem/1.5 system-ui, sans-serif; }
h1, h2 { font-family: Georgia, serif; margin: 0 0 .6rem; }
main { display: grid; gap: 1rem; grid-template-columns: repeat(auto-fit, minmax(min(22rem, 100%), 1fr)); }
section { padding: 1rem 1.2rem; border-radius: .6rem; background: #2a2019; }
section:last-child { grid-column: 1 / -1; }
table { width: 100%; border-collapse: collapse; }
th, td { padding: .45rem 0; border-top: 1px solid #43342a; text-align: left; vertical-align: top; }
td { padding-left: 1rem; text-align: right; white-space: nowrap; font-variant-numeric: tabular-nums; }
small { display: block; color: #b39a75; font-weight: normal; }
.up { color: #56f273; } .down { color: #ff6a55; }
)";

// Writes the five characters that mean something in HTML as numeric references, so '<' becomes
// &#60;. Both quotes are among them, so the result also fits inside a quoted attribute. UTF-8 text
// passes byte by byte unharmed, since its multi-byte characters contain none of the five.
std::string Escaped(std::string_view text) {
    std::string html;
    for (const char c : text) {
        const bool special = std::string_view("<>&\"'").find(c) != std::string_view::npos;
        html += special ? fmt::format("&#{};", static_cast<int>(c)) : std::string(1, c);
    }
    return html;
}

// The body goes in as it is, so it must be finished HTML. The style is an argument and not part of
// the format string, which is why its braces need no doubling.
std::string Page(std::string_view body) {
    return fmt::format(R"(<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1">
<title>Vantor: your Elo explained</title><style>{}</style></head>
<body><h1>Your Elo, explained</h1>
{}</body></html>
)",
                       kStyle, body);
}

// Escapes its three texts, so callers pass plain text; markup handed in would appear as characters
// on the page.
std::string Row(std::string_view title, std::string_view detail, std::string_view value) {
    return fmt::format("<tr><th>{}<small>{}</small></th><td>{}</td></tr>\n", Escaped(title), Escaped(detail),
                       Escaped(value));
}

std::string Rounds(int by16, int by24, int by4AndLast) {
    return fmt::format("{} × 16er, {} × 24er, {} × 4+last", by16, by24, by4AndLast);
}

// With both flags set, the total-failure text is the one shown, so the order of the tests matters.
// The views point to literals and stay valid.
std::string_view FinalRule(const Side& side) {
    if (side.totalFailureFloorApplied) return "Lowered further: lost with a time-out or many bad moves";
    if (side.lossFailureFloorApplied) return "Lowered further: lost with a bad move or a time-out";
    return "No mistake or time-out rule changed the result";
}

// The rows follow the order of the calculation, from expected score to final rating. The title is
// not escaped here, so it must stay a fixed text of ours.
std::string SideSection(std::string_view title, const Side& side) {
    using fmt::format;
    std::string rows;
    rows += Row("Expected score", format("Rated {} against {}", side.oldRating, side.opponentOldRating),
                format("{:.1f}%", side.expectedScore * 100));
    rows += Row("K factor", "How far one game moves this rating", format("{}", side.kFactor));
    rows += Row("Classic Elo", format("{} × ({:.2f} − {:.3f})", side.kFactor, side.baseScore, side.expectedScore),
                format("{:+.2f}", side.baseDelta));
    rows += Row("Bonus", "Own " + Rounds(side.ownWonBy16, side.ownWonBy24, side.ownWonBy4AndLast),
                format("{:.2f}", side.bonus));
    // The rounds listed are those the other side won: what gave that side a bonus counts here as a
    // penalty.
    rows += Row("Penalty",
                format("Other side's {}; bad moves: {}, time-outs: {}",
                       Rounds(side.opponentWonBy16, side.opponentWonBy24, side.opponentWonBy4AndLast), side.badMoves,
                       side.timeUpFails),
                format("{:.2f}", side.malus));
    // The same K as in the classic part: with K 32, a bonus of 0.10 and a penalty of 0.05 belong
    // to +1.60.
    rows += Row("Performance", format("{} × ({:.2f} − {:.2f})", side.kFactor, side.bonus, side.malus),
                format("{:+.2f}", side.performanceDelta));
    // The plus sign is forced, so the detail reads as a sum: 1500 +13.12 beside the rounded 1513.
    rows += Row("Rounded rating", format("{} {:+.2f}", side.oldRating, side.rawDelta),
                format("{}", side.calculatedRatingBeforeFloor));
    rows += Row("New rating", FinalRule(side), format("{}", side.newRating));
    // A change of 0 takes the "up" colour and is written as (+0).
    return format("<section><h2>{} {}: {} → {} <span class=\"{}\">({:+})</span></h2><table>\n{}</table></section>\n",
                  title, side.won ? "won" : "lost", side.oldRating, side.newRating, side.change < 0 ? "down" : "up",
                  side.change, rows);
}

// The values come from the export too, so the page shows the rules that the game says it used, not
// a copy kept by this server.
std::string RulesSection(const Rules& rules) {
    using fmt::format;
    constexpr auto kRound = "A bonus for its winner and the same penalty for the other side";
    std::string rows;
    rows += Row("Round won with all points (16er)", kRound, format("{:.2f}", rules.bonusPer16));
    rows += Row("Round won with all cards (24er)", kRound, format("{:.2f}", rules.bonusPer24));
    rows += Row("Round won 4:4 by the last trick (4+last)", kRound, format("{:.2f}", rules.bonusPer4AndLast));
    rows += Row("Bad move", format("A loser who made one loses at least {} points", rules.minimumLossPenalty),
                format("{:.2f}", rules.malusPerBadMove));
    rows += Row(
        "Time-out",
        format("A loser with one, or with many bad moves, loses at least {} points", rules.minimumTotalFailurePenalty),
        format("{:.2f}", rules.malusPerTimeUpFail));
    // These three rules are sentences, so they stand in the detail and leave the value cell empty.
    rows += Row("K factor", rules.kFactorRule, "");
    rows += Row("Expected score", rules.expectedScoreFormula, "");
    rows += Row("New rating", rules.finalRatingFormula, "");
    return format("<section><h2>The rules</h2><table>\n{}</table></section>\n", rows);
}

}  // namespace

std::string RenderExplanation(const Json& eloState) {
    const auto state = FromJson<EloState>(eloState);
    // Throws the same type that the header promises for bad input, so a caller needs one catch for
    // both.
    if (!state.playerA || !state.playerB) throw JsonError("playerA and playerB are needed");
    // The formula id and the time are placed outside Row, so they have to be escaped here.
    return Page(fmt::format("<main>\n{}{}{}</main><p><small>{} · {}</small></p>", SideSection("You", *state.playerA),
                            SideSection("Your opponent", *state.playerB), RulesSection(state.constants),
                            Escaped(state.formulaId), Escaped(state.generatedUtc)));
}

// One text for both cases, as the lookup in ExplainerService does not tell an expired id from an
// unknown one.
std::string RenderMissingExplanation() {
    return Page("<p>This calculation is unknown or has expired. Export it again from the game's statistics.</p>");
}

}  // namespace vantor::server
