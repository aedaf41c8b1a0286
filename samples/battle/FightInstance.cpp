/*
 * Resolves a fight round by round on two sets of health points and rates the hero's last move.
 * PlayRound stores the choice and the health before it, then changes both fighters and spends a
 * turn. RewardForCurrentState and CurrentOutcome read what it left behind, so call them after the
 * round they are to judge.
 */
#include "samples/battle/FightInstance.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/Random.h"

namespace vantor::QLearningExample {
namespace {

constexpr int kMostHealing = 5;
constexpr int kDamageWhenDefending = 1;

void Hurt(FightersStatsClass& fighter, int damage) {
    fighter.HP = std::max(0, fighter.HP - damage);
}

}  // namespace

std::vector<std::string> FightActions() {
    return {"Attack", "Defend", "Heal", "Flee"};
}

std::string FightInstance::StateString() const {
    return fmt::format("{} , {} , {}", fightTurns, Hero_Bot_Fighter.HP, Devil_Bot_Enemy.HP);
}

void FightInstance::PlayRound(actionChoosen chosen, Random& random) {
    FightersStatsClass& hero = Hero_Bot_Fighter;
    FightersStatsClass& devil = Devil_Bot_Enemy;
    action = chosen;
    hero_HP_PreChoice = hero.HP;

    if (action == actionChoosen::Attack) Hurt(devil, hero.AttackPower);
    if (action == actionChoosen::Heal) {
        // The upper bound is exclusive, so with the devil's power of 2 this heals 1 to 5 points.
        // At 8 health a roll of 4 stops at 10, and the devil's answer brings it back to 8.
        hero.HP = std::min(hero.MaxHP, hero.HP + random.Range(devil.AttackPower / 2, kMostHealing + 1));
    }
    if (devil.HP > 0 && action != actionChoosen::Flee) {
        Hurt(hero, action == actionChoosen::Defend ? kDamageWhenDefending : devil.AttackPower);
    }
    --fightTurns;
}

float FightInstance::RewardForCurrentState() const {
    // The arguments follow the enumeration's order, because the action's number is the index.
    const auto pick = [this](float attack, float defend, float heal, float flee) {
        const float rewards[] = {attack, defend, heal, flee};
        return rewards[static_cast<int>(action)];
    };
    const int hero = Hero_Bot_Fighter.HP;
    const int devil = Devil_Bot_Enemy.HP;
    // Uses the health before the move, since healing has already changed the current value.
    const bool hurt = hero_HP_PreChoice < Hero_Bot_Fighter.MaxHP;

    if (hero <= 0) return pick(1.5f, 0.05f, 1, -2);
    if (devil <= 0) return 2;
    if (hero > devil) return pick(1, -1, hurt ? -0.25f : -1, -2.2f);
    if (hero < devil) return pick(1, -0.01f, hurt ? 0.01f : -1, hero >= Hero_Bot_Fighter.MaxHP ? -8 : -2);
    return pick(1, -0.15f, hurt ? 0.1f : -1, -2.1f);
}

FightInstance::Outcome FightInstance::CurrentOutcome() const {
    // Deaths come before the turn count, so a win on the last turn is Won and not TimedOut.
    if (Hero_Bot_Fighter.HP <= 0) return Outcome::Lost;
    if (Devil_Bot_Enemy.HP <= 0) return Outcome::Won;
    if (action == actionChoosen::Flee) return Outcome::Fled;
    return fightTurns <= 0 ? Outcome::TimedOut : Outcome::Open;
}

}  // namespace vantor::QLearningExample
