/*
 * Runs fights as coroutines that all teach one brain, and tallies how they end. Train starts them
 * in waves, and each Battle plays one round a frame until its outcome is no longer open. The
 * running count that they share tells Train when it may reset the totals and when it may report
 * them.
 */
#include "samples/battle/BattleBot.h"

#include <algorithm>

#include "base/Runtime.h"
#include "engine/ui/Label.h"

namespace vantor::QLearningExample {
namespace {

constexpr double kSecondsBetweenWaves = 0.05;

// The brain file may have been edited; an action that no fight knows counts as an attack.
actionChoosen ActionNamed(const std::string& name) {
    // The position in this list is cast to the enum, so both must keep the same order.
    const auto names = FightActions();
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? actionChoosen::Attack : static_cast<actionChoosen>(found - names.begin());
}

}  // namespace

void BattleBot::Start() {
    if (!battleBrain_.loaded) battleBrain_.InitializeQBrain();
}

void BattleBot::FightButtonClick() {
    // A single fight does not count as training, so several can overlap.
    if (!training()) Battle(true);
}

void BattleBot::MultiFightTraining() {
    if (battleBrain_.UsesAnnealingDecay()) battleBrain_.ResetAnnealingEpisodeDecayCount();
    if (!training()) training_ = Train();
}

Routine BattleBot::Train() {
    // Single fights still under way would add to the totals after the reset below.
    co_await WaitForBattles();
    battleBrain_.Save_Manager.sortedOut = false;
    battlesFinished = battlesWon = battlesLost = battlesFled = battlesTimerOut = 0;

    for (int started = 0; started < battlesAmount;) {
        // The last wave takes what is left: 25 battles with 10 heroes run as 10, 10 and 5. The
        // lower bound of 1 keeps the loop moving if heroAmount is zero or negative.
        const int wave = std::clamp(heroAmount, 1, battlesAmount - started);
        for (int hero = 0; hero < wave; ++hero) Battle(false);
        started += wave;
        co_await loop().NextFrame();
        co_await loop().Delay(kSecondsBetweenWaves);
    }
    // Waves do not wait for one another, so several may still be fighting here.
    co_await WaitForBattles();

    battleBrain_.Save_Manager.sortedOut = true;
    log().Info("Battles: Won = {} || Lost = {} || Fled = {} || Timed Out = {}", battlesWon, battlesLost, battlesFled,
               battlesTimerOut);
}

Routine BattleBot::WaitForBattles() {
    while (battlesRunning_ > 0) co_await loop().NextFrame();
}

Routine BattleBot::Battle(bool singleFight) {
    ++battlesRunning_;
    // Lowers the count however the coroutine ends; otherwise WaitForBattles would wait forever.
    const auto done = Finally([this] { --battlesRunning_; });
    FightInstance fight;
    while (fight.CurrentOutcome() == FightInstance::Outcome::Open) {
        SimulateARound(fight, singleFight);
        co_await loop().NextFrame();
    }
    Count(fight.CurrentOutcome());
    co_await loop().NextFrame();

    battleTrainingText_.SetText(fmt::format("{} finished of {}", ++battlesFinished, battlesAmount));
    if (battleBrain_.UsesAnnealingDecay()) battleBrain_.UpdateEpisodeForSessionAnnealingDecay();
    lastFight_ = fight;
}

void BattleBot::SimulateARound(FightInstance& fight, bool singleFight) {
    const std::string action = battleBrain_.MakeAChoice(fight.StateString());
    fight.PlayRound(ActionNamed(action), runtime().random);
    if (singleFight) log().Info("{} || {} || {}", action, fight.Hero_Bot_Fighter.HP, fight.Devil_Bot_Enemy.HP);
    // The reward and the new state are read after the round, so they show what the chosen action
    // led to. Nothing is awaited between choice and reward, so no other fight can make its choice
    // in between.
    battleBrain_.UpdateReward(fight.RewardForCurrentState(), {fight.StateString()}, false);
}

void BattleBot::Count(FightInstance::Outcome outcome) {
    using enum FightInstance::Outcome;
    battlesWon += outcome == Won;
    battlesLost += outcome == Lost;
    battlesFled += outcome == Fled;
    battlesTimerOut += outcome == TimedOut;
}

}  // namespace vantor::QLearningExample
