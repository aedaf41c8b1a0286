/*
 * Assembles the battle trainer's scene: one object carries the brain and the trainer, and a screen
 * shows the last fight, the totals and two buttons. The order matters: the screen needs the brain
 * for its figures, and the trainer needs both the brain and a label that the screen creates. The
 * screen's closures look the trainer up only when called, so it must be added before any of them
 * runs.
 */
#include "samples/SampleScreen.h"
#include "samples/Samples.h"
#include "samples/battle/BattleBot.h"

namespace vantor::QLearningExample {
namespace {

std::string Health(const BattleBot& trainer) {
    // This is the fight that finished last, not one in progress; before any has finished, it is a
    // newly constructed one.
    const FightInstance& fight = trainer.LastFight();
    return fmt::format("Hero {} : {} Devil", fight.Hero_Bot_Fighter.HP, fight.Devil_Bot_Enemy.HP);
}

std::string Results(const BattleBot& trainer) {
    return fmt::format("Won {}, lost {}, fled {}, timed out {}", trainer.battlesWon, trainer.battlesLost,
                       trainer.battlesFled, trainer.battlesTimerOut);
}

}  // namespace

void BuildBattleScene(Scene& scene) {
    using namespace widgets;
    SceneObject& bot = scene.AddObject("BattleTrainer");
    auto& brain = bot.Add<QLearning::OpenQLearningBrain>();
    brain.brainsSaveDirectory = "Battle_Bot.brain";
    // The first state comes from a new fight's own StateString, so it has the same form as the
    // states that the trainer looks up later.
    brain.State_And_Actions = {{{FightInstance().StateString()}, FightActions()}};
    brain.ReplayBufferSize = 2000;
    brain.amountOfExperiencesToRemove = 300;

    // The trainer is added below, once there is a label to give it.
    const auto trainer = [&bot]() -> BattleBot& { return *bot.Get<BattleBot>(); };
    // Stays null until Build has created the label, so the trainer cannot be added earlier.
    ui::Label* battleTrainingText = nullptr;
    SampleScreen{
        .title = "Battle trainer",
        .about = "The hero has ten turns to attack, defend, heal or flee. The last fight's health is shown.",
        .view = {Column({
            LiveLabel("Health", [trainer] { return Health(trainer()); }).FontSize(theme::kTitleSize).Centered(),
            LiveLabel("Results", [trainer] { return Results(trainer()); }).Tint(theme::GoldColor).Centered(),
        })},
        .figures = {Label("No fights yet").As("battleTrainingText", battleTrainingText), BrainFigures(brain)},
        .buttons = {Button(
                        "Train", [trainer] { trainer().MultiFightTraining(); }, Tone::Primary)
                        .Named("MultiFightTraining"),
                    Button("One fight", [trainer] { trainer().FightButtonClick(); }).Named("FightButtonClick")},
    }
        .Build(scene);
    bot.Add<BattleBot>(brain, *battleTrainingText);
}

}  // namespace vantor::QLearningExample
