// A tabular Q-learning brain. States and actions are texts chosen by its host.
//
// The host sets `State_And_Actions`, calls InitializeQBrain once, and then for every step calls MakeAChoice, acts,
// and reports the outcome with UpdateReward. Steps are only remembered at first: every `choicesBetweenBatchLearning`
// choices the brain learns from a sample of them and writes its two files.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "qlearning/ActionMap.h"
#include "qlearning/BrainSettings.h"
#include "qlearning/OpenQLearningBrainSaveManager.h"
#include "qlearning/ReplayBuffer.h"
#include "qlearning/Schedules.h"

namespace vantor::QLearning {

class OpenQLearningSharedData;

class OpenQLearningBrain final : public Component, public BrainSettings {
public:
    explicit OpenQLearningBrain(SceneObject& object);

    // Reads the files, or starts a new brain from the base states. Throws when the replay file cannot be read: the
    // table is then in place and usable, but `loaded` stays false.
    void InitializeQBrain();
    std::string MakeAChoice(std::string stateString, Attributes attributes = {});
    // The reward of the last choice and the state it led to; `done` marks that state as final.
    void UpdateReward(float rewarded, const State_Class& currentState, bool done);
    void Save_Open_QBrain();

    bool UsesAnnealingDecay() const { return epsilonAnnealingDecay || temperatureAnnealingDecay; }
    void ResetAnnealingEpisodeDecayCount() { schedules.decayAnnealing_current_episode_counter = 0; }
    // The host calls this once for every finished episode.
    void UpdateEpisodeForSessionAnnealingDecay() { ++schedules.decayAnnealing_current_episode_counter; }
    void ResetDecayInteractionCounter();

    // The steps that the calls above are made of.
    void InitialzeANewOpenBrain();
    // Enters a state that the table lacks, with the first base state's actions.
    const State_Class& GetCurrentState(const State_Class& state);
    std::string ChooseAnAction(const State_Class& state);
    void AddExperienceToReplayBuffer(const State_Class& state, float reward, bool done);
    void UpdateQTable();
    bool ReplayBufferExperienceRemoval();

    // The host may read and write both. Sharing brains all get the same two objects.
    QTable& Open_QBrain_Container() const { return *table_; }
    ReplayBuffer& Open_QBrain_Replay_Buffer() const { return *buffer_; }

    std::vector<Open_QBrain_Class> State_And_Actions;
    OpenQLearningSharedData* sharedDataSource = nullptr;
    OpenQLearningBrainSaveManager Save_Manager;
    Schedules schedules;

    State_Class old_state;
    std::string action_Choosen;
    float rewardGranted = 0;
    int choices_taken_count_batch_learning = 0;
    bool loaded = false;

private:
    void JoinSharedData();
    void TryBatch();
    Routine UpdateQTableCalledFlag(OpenQLearningSharedData& shared);
    void Learn(const Experience& experience);
    float* FindQValue(const State_Class& state, const std::string& action);

    std::shared_ptr<QTable> table_ = std::make_shared<QTable>();
    std::shared_ptr<ReplayBuffer> buffer_ = std::make_shared<ReplayBuffer>();
};

}  // namespace vantor::QLearning
