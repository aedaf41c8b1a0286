/*
 * Runs the learning cycle of a tabular Q-learning brain: a choice leaves its state and action in
 * members, the reward that follows turns them into a recorded experience, and after enough choices
 * a sample of the recorded experiences updates the table. The table and the buffer are held by
 * shared pointers, so that several brains can work on the same two objects. InitializeQBrain
 * settles which objects those are and has to run first. A reward has to follow its own choice,
 * since the next choice overwrites the members.
 */
#include "qlearning/OpenQLearningBrain.h"

#include <algorithm>
#include <stdexcept>

#include "base/Runtime.h"
#include "qlearning/BrainFile.h"
#include "qlearning/OpenQLearningSharedData.h"

namespace vantor::QLearning {

OpenQLearningBrain::OpenQLearningBrain(SceneObject& object)
    : Component(object), Save_Manager(runtime().files, runtime().log) {}

void OpenQLearningBrain::InitializeQBrain() {
    // Cleared first, so that an early return or a throw below leaves it false.
    loaded = false;
    // New objects instead of cleared ones: after an earlier join the pointers hold the shared
    // table and buffer, which other brains may be using.
    table_ = std::make_shared<QTable>();
    buffer_ = std::make_shared<ReplayBuffer>();
    // The manager settles a file's name when it first needs it, so this has to precede the
    // existence check.
    Save_Manager.pathDir = brainsSaveDirectory;

    const bool hasFile = Save_Manager.BrainFileExists();
    if (sharedData && sharedDataSource) sharedDataSource->dataLoadedYet = hasFile;
    if (hasFile) {
        Save_Manager.LoadOQLBrain(*table_);
        Save_Manager.LoadOQLBReplay(*buffer_);
    } else if (!State_And_Actions.empty()) {
        InitialzeANewOpenBrain();
    } else {
        log().Error(kNothingToStartFrom);
        return;
    }
    Save_Manager.sortedOut = sortedOutput;
    // Joining comes after loading, because a brain may hand its loaded table over to the shared
    // objects.
    JoinSharedData();
    loaded = true;
}

void OpenQLearningBrain::JoinSharedData() {
    if (!sharedDataSource) {
        if (!sharedData) return;
        log().Error(
            "You are trying to share data with no Shared Data Component. Individual Learning has been activated");
        sharedData = false;
        return;
    }

    QTable& sharedTable = *sharedDataSource->Shared_Open_QBRain;
    ReplayBuffer& sharedBuffer = *sharedDataSource->Shared_Replay_Buffer;
    // With the component attached but sharing off, the shared data is emptied and the brain stays
    // on its own objects. The buffer is tested against the table before the table is cleared.
    if (!sharedData) {
        if (!sharedTable.empty()) sharedBuffer.clear();
        sharedTable.clear();
        return;
    }

    // The first brain to bring a filled table to an empty shared one moves its contents in; a
    // later one drops its own and adopts what is there. Contents move, not pointers, because other
    // brains may already hold the shared pointers.
    if (!table_->empty() && sharedTable.empty()) {
        log().Info("I called this.");
        sharedTable = std::move(*table_);
        sharedBuffer = std::move(*buffer_);
    }
    table_ = sharedDataSource->Shared_Open_QBRain;
    buffer_ = sharedDataSource->Shared_Replay_Buffer;
    sharedDataSource->QTableUpdateCalled = false;
}

void OpenQLearningBrain::InitialzeANewOpenBrain() {
    table_->clear();
    for (const auto& [state, actions] : State_And_Actions) table_->try_emplace(state, actions);
    Save_Manager.SaveOQLBrain(*table_);
}

void OpenQLearningBrain::Save_Open_QBrain() {
    Save_Manager.sortedOut = sortedOutput;
    Save_Manager.SaveOQLBrain(*table_);
    Save_Manager.SaveOQLReplay(*buffer_);
}

// Returns its argument, not the table's key. A reference obtained from a temporary therefore ends
// with the full expression, which is why MakeAChoice copies it at once.
const State_Class& OpenQLearningBrain::GetCurrentState(const State_Class& state) {
    if (table_->contains(state)) return state;
    if (State_And_Actions.empty())
        throw std::logic_error("A brain needs a base state before it can enter a new state.");
    table_->try_emplace(state, State_And_Actions.front().Actions);
    return state;
}

std::string OpenQLearningBrain::MakeAChoice(std::string stateString, Attributes attributes) {
    old_state = GetCurrentState({std::move(stateString), std::move(attributes)});
    action_Choosen = ChooseAnAction(old_state);
    ++choices_taken_count_batch_learning;
    if (epsilonEpisodeDecay || temperatureEpisodeDecay) ++schedules.decayEpisode_current_action_counter;
    return action_Choosen;
}

std::string OpenQLearningBrain::ChooseAnAction(const State_Class& state) {
    const ActionMap& actions = table_->at(state);
    Random& random = runtime().random;
    return Greedy_Epsilon ? actions.ChooseEpsilonGreedy(epsilon, random) : actions.ChooseBoltzmann(temperature, random);
}

void OpenQLearningBrain::UpdateReward(float rewarded, const State_Class& currentState, bool done) {
    rewardGranted = rewarded;
    AddExperienceToReplayBuffer(GetCurrentState(currentState), rewarded, done);
    // Tested here and not in MakeAChoice, so that the outcome of the latest choice is already in
    // the buffer. With a setting of 3, the third choice's reward starts the batch.
    if (choices_taken_count_batch_learning >= choicesBetweenBatchLearning) {
        TryBatch();
        // Reset even if another brain's turn made TryBatch skip the batch. The schedules read the
        // 0 as the sign to draw a new sample.
        choices_taken_count_batch_learning = 0;
    }
    schedules.Run(*this, choices_taken_count_batch_learning, *buffer_, runtime().random);
}

void OpenQLearningBrain::AddExperienceToReplayBuffer(const State_Class& state, float reward, bool done) {
    buffer_->push_back({{old_state, action_Choosen, static_cast<int>(buffer_->size())}, {reward, state, done}});
}

void OpenQLearningBrain::TryBatch() {
    if (!sharedData || !sharedDataSource) {
        UpdateQTable();
    } else if (!sharedDataSource->QTableUpdateCalled) {
        sharedDataSource->QTableUpdateCalled = true;
        UpdateQTable();
        UpdateQTableCalledFlag(*sharedDataSource);
    }
}

// Runs on the brain whose turn it was: if that brain is deactivated first, the flag stays until a brain initialises.
Routine OpenQLearningBrain::UpdateQTableCalledFlag(OpenQLearningSharedData& shared) {
    // Taken before the wait and tested after it: the component may be destroyed meanwhile, and the
    // reference would then dangle.
    const auto sharedLifetime = shared.Lifetime();
    co_await loop().Delay(OpenQLearningSharedData::kSecondsBetweenBatches);
    if (!sharedLifetime.expired()) shared.QTableUpdateCalled = false;
}

void OpenQLearningBrain::UpdateQTable() {
    for (const Experience& experience : GetPlayBackSample(*buffer_, *this, runtime().random)) Learn(experience);
    // Removal follows learning, so experiences about to go can still be sampled, and precedes the
    // save, so the file holds the reduced buffer.
    if (std::ssize(*buffer_) >= ReplayBufferSize) ReplayBufferExperienceRemoval();
    Save_Open_QBrain();
}

// A replay file may name states and actions that the brain file has lost. Such an experience teaches nothing.
void OpenQLearningBrain::Learn(const Experience& experience) {
    const auto& [key, outcome] = experience;
    // Points into the table. FindQValue may insert a state, but nothing is inserted between here
    // and the write through the pointer.
    float* value = FindQValue(key.State, key.Action);
    if (!value) return;

    float target = outcome.Reward;
    if (!outcome.Done) {
        const auto next = table_->find(outcome.NextState);
        if (next == table_->end()) return;
        target = DiscountedTarget(outcome.Reward, next->second.MaxValue(), dicountFactor);
    }
    *value = StepToward(*value, target, learningRate);
}

// A lost state is entered again only if the base actions fit it: a host that seeds its own states would otherwise
// find it there with the wrong actions.
float* OpenQLearningBrain::FindQValue(const State_Class& state, const std::string& action) {
    // The emptiness test also guards front() and keeps GetCurrentState from throwing.
    if (!State_And_Actions.empty() && std::ranges::count(State_And_Actions.front().Actions, action) > 0) {
        GetCurrentState(state);
    }
    const auto entry = table_->find(state);
    return entry == table_->end() ? nullptr : entry->second.Find(action);
}

bool OpenQLearningBrain::ReplayBufferExperienceRemoval() {
    RemoveExperiences(*buffer_, *this, runtime().random);
    return true;
}

// Besides the counter, both exploration values go back to 1, which is also what the episode decay
// yields at zero choices.
void OpenQLearningBrain::ResetDecayInteractionCounter() {
    schedules.decayEpisode_current_action_counter = 0;
    epsilon = 1;
    temperature = 1;
}

}  // namespace vantor::QLearning
