/*
 * Builds the combat agent's screen around one object that carries both the brain and the
 * controller using it. The labels read the live fields of these two, and the buttons start
 * training, play a single round or stop the routines.
 */
#include "samples/SampleScreen.h"
#include "samples/Samples.h"
#include "samples/combat/AgentController.h"

namespace vantor::QLearningExample {

void BuildCombatScene(Scene& scene) {
    using namespace widgets;
    SceneObject& bot = scene.AddObject("CombatAgent");
    auto& brain = bot.Add<QLearning::OpenQLearningBrain>();
    brain.brainsSaveDirectory = "Combat_Agent.brain";
    auto& agent = bot.Add<AgentController>(brain);

    const auto health = [&agent] { return fmt::format("Player {} : {} Enemy", agent.playerHealth, agent.enemyHealth); };
    const auto status = [&agent] {
        return fmt::format("{} of {} sessions", agent.sessionsSoFar, agent.amountOfSessions);
    };
    const auto train = [&agent] {
        // Stopping first keeps a second press from running two training loops over the same health
        // and session counters. The new run then counts from zero again.
        agent.StopRoutines();
        agent.RunTrainingSessions();
    };
    SampleScreen{
        .title = "Combat agent",
        .about = "A skeleton to fill in: the agent chooses, but its actions are empty, so nobody is ever hurt.",
        .view = {Column({
            LiveLabel("Health", health).FontSize(theme::kTitleSize).Centered(),
            LiveLabel("Action", [&brain] { return brain.action_Choosen; }).Tint(theme::GoldColor).Centered(),
        })},
        .figures = {LiveLabel("Status", status), BrainFigures(brain)},
        .buttons = {Button("Train", train, Tone::Primary).Named("RunTrainingSessions"),
                    Button("Round", [&agent] { agent.ExampleRound(); }).Named("ExampleRound"),
                    Button("Stop", [&agent] { agent.StopRoutines(); }).Named("StopRoutines")},
    }
        .Build(scene);
}

}  // namespace vantor::QLearningExample
