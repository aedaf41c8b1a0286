// One turn-based fight of a hero against a devil, and what each of the hero's moves is worth.
#pragma once

#include <string>
#include <vector>

namespace vantor {
class Random;
}

namespace vantor::QLearningExample {

enum class actionChoosen { Attack, Defend, Heal, Flee };

// The names of the actions, in the enumeration's order.
std::vector<std::string> FightActions();

struct FightersStatsClass {
    int HP = 10;
    int MaxHP = 10;
    int AttackPower = 0;
};

struct FightInstance {
    // From the hero's side.
    enum class Outcome { Open, Won, Lost, Fled, TimedOut };

    // "10 , 10 , 10": the turns left and the two fighters' health.
    std::string StateString() const;
    // The hero acts, and the devil answers if it still can.
    void PlayRound(actionChoosen chosen, Random& random);
    float RewardForCurrentState() const;
    Outcome CurrentOutcome() const;

    FightersStatsClass Hero_Bot_Fighter{.AttackPower = 3};
    FightersStatsClass Devil_Bot_Enemy{.AttackPower = 2};
    actionChoosen action = actionChoosen::Attack;
    int hero_HP_PreChoice = 10;
    int fightTurns = 10;
};

}  // namespace vantor::QLearningExample
