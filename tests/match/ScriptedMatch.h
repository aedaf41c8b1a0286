// A match in which both sides follow one fixed policy that does not depend on the order of their hands.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "match/TableCards.h"
#include "match/save/LocalGameStateSaveService.h"
#include "opponents/IAIPlayer.h"
#include "support/CardText.h"
#include "support/TestMatch.h"

namespace vantor::test {

// Beats whenever it can, with the lowest id; otherwise gives its lowest id or ends the trick.
inline std::optional<Card> Policy(Cards hand, const Cards& trick) {
    // Sorting the copy makes the choice depend only on which cards are held, and makes the first
    // match the lowest id.
    std::ranges::sort(hand, {}, &Card::id);
    const auto beating = std::ranges::find_if(hand, [&](Card card) { return AIBase::isCardTrump(trick, card); });
    if (beating != hand.end()) return *beating;
    // An odd trick must be answered, so a card is given even if it does not beat; this needs a
    // hand that is not empty. In an even trick no card means ending it.
    return trick.size() % 2 == 1 ? std::optional(hand.front()) : std::nullopt;
}

struct ScriptedOpponent final : ILearningOpponent {
    const std::string& AIExplanation() const override { return explanation; }
    std::optional<Card> DoResponse(const MoveSituation& situation, int) override {
        // When muted it gives no card, whatever the situation.
        return mute ? std::nullopt : Policy(situation.myHandCards, situation.trickCards);
    }
    void ApplyTrainingStep(const GameModel&, CardSpan, CardSpan) override { ++trainingSteps; }
    void LogRoundStats(int, const GameModel::Statistics&) override { ++roundsLogged; }

    std::string explanation;
    bool mute = false;
    int trainingSteps = 0;
    int roundsLogged = 0;
};

// Plays both sides of a match: the controller asks `opponent` for one, and PlayUntil clicks for
// the other. Both go by Policy, so a given seed and start lead to the same course.
class ScriptedMatch : public TestMatch {
public:
    explicit ScriptedMatch(std::uint64_t seed = 1) : TestMatch(seed) {
        gm.USE_QAI = true;
        controller.ports.qai = &opponent;
        // The model is copied at the event, so later rounds do not change what was recorded.
        On(channels.wonRoundEvent, [this] { roundEnds.push_back(gm); });
        Listen(channels.updateMessageBox,
               [this](Component*, const EventData& text) { info = std::any_cast<std::string>(text); });
    }

    void Click(A_CardModelBase* card) { controller.OnCardClicked(card, card->Name()); }
    A_CardModelBase* PolicyCard() const {
        // When Policy gives no card the lookup finds none, and the first card of the trick is
        // clicked instead, which ends the trick.
        A_CardModelBase* card = FindInHand(table, true, Policy(HandOf(table, true), TrickOf(table)));
        return card ? card : table.GetTrickSlotsCards().front();
    }
    // A card of the player's that would be a bad move now.
    A_CardModelBase* BadCard() const {
        if (!PlayerIsDue()) return nullptr;
        for (A_CardModelBase* card : table.GetPlayerHandCardsSnapshot()) {
            if (controller.IsBadMove(card, true)) return card;
        }
        return nullptr;
    }
    bool PlayerIsDue() const { return controller.AwaitedMove() && controller.AwaitedMove()->isPlayerTurn; }

    bool PlayUntil(const std::function<bool()>& condition) {
        return RunUntil(
            [&] {
                // The condition is checked before the click, so the match stops in the state asked
                // for, with the player's move still open.
                if (condition()) return true;
                if (PlayerIsDue()) Click(PolicyCard());
                return false;
            },
            600);
    }
    bool PlayRound() {
        // The count is taken at the call, so a round that ended earlier does not satisfy it.
        return PlayUntil([this, before = roundEnds.size()] { return roundEnds.size() > before; });
    }

    // Creates an empty entry if there is none, so ask HasSave first where a missing save matters.
    std::string& SaveFile(int level) { return files.contents[LocalGameStateSaveService::SaveFileName(level)]; }
    bool HasSave(int level) const { return files.Exists(LocalGameStateSaveService::SaveFileName(level)); }

    ScriptedOpponent opponent;
    std::vector<GameModel> roundEnds;
    std::string info;
};

}  // namespace vantor::test
