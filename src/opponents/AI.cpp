/*
 * Routes each request for a move to one of three handlers: leading, answering, or deciding after
 * an exchange. The strategies make the choice, and the handlers store what the getters report.
 * Answers and extensions replace the explanation, while a lead leaves it at "undefined". The level
 * matters to leads and answers but not to extending.
 */
#include "opponents/AI.h"

#include "base/Log.h"
#include "opponents/Strategies.h"
#include "rules/Levels.h"

namespace vantor {

std::optional<Card> AI::DoResponse(const MoveSituation& situation, int playerLevel) {
    explanation_ = "undefined";
    if (situation.action == ActionMode::Coming) return Lead(situation, playerLevel);
    if (situation.action == ActionMode::Responding) return Answer(situation, playerLevel);
    return Extend(situation);
}

std::optional<Card> AI::Lead(const MoveSituation& situation, int playerLevel) {
    const Cards& hand = situation.myHandCards;
    if (playerLevel == kLevelLearn) {
        log_.Info("Learning Level. Playing Random Card in Coming");
        return AIBase::DoRandomCard(hand, random_);
    }
    const Decision lead =
        SearchBestCardStrategy::Execute(hand, situation.cardsPlayedMemory, situation.cardsPlayedCount, log_);
    // The search never offers a seven, so a hand of nothing but sevens gets its last seven from
    // the fallback. `undefined` stands for "no card led yet"; an empty hand still gives none.
    return lead.card ? lead.card
                     : SafePlayStrategy::Execute(hand, situation.cardsPlayedMemory, CardValue::undefined, log_).card;
}

std::optional<Card> AI::Answer(const MoveSituation& situation, int playerLevel) {
    if (playerLevel == kLevelLearn) {
        log_.Info("Learning Level. Playing Random Card in Responding");
        // The text of the last reasoned answer stands in here, and it is empty until there has
        // been one.
        explanation_ = lastAnswerExplanation_;
        return AIBase::DoRandomCard(situation.myHandCards, random_);
    }
    const Decision answer = ResponseStrategy::Execute(situation, random_, log_);
    explanation_ = lastAnswerExplanation_ = answer.Explanation;
    // Rules that decide before a bluff is considered leave `Bluff` unset, and then the earlier
    // flag stays.
    isBluff_ = answer.Bluff.value_or(isBluff_);
    return answer.card;
}

std::optional<Card> AI::Extend(const MoveSituation& situation) {
    const Decision decision = ExtendStrategy::Execute(situation);
    explanation_ = decision.Explanation;
    return decision.card;
}

}  // namespace vantor
