// Everything a host may set on a brain, with the defaults of a new one.
#pragma once

#include <string>

namespace vantor::QLearning {

// How a brain chooses, and how its exploration rate or its temperature moves. Of the three schedules for either value,
// the first that is switched on runs: experience, annealing (by the host's episodes), episode (by choices).
struct ExplorationSettings {
    bool Greedy_Epsilon = true;  // when off, every choice is a Boltzmann draw
    float epsilon = 0.1f;
    bool dynamicEpsilon = false;
    float epsilonDecayRate = 0.005f;
    bool epsilonAnnealingDecay = false;
    int epsilonDynamicDecayTotalSessionValue = 0;
    float epsilonStart = 1.0f;
    float epsilonEnd = 0.1f;
    bool epsilonEpisodeDecay = false;
    int epsilonDynamicEpisode_InteractionsAmount = 0;
    bool epsilonExperienceFluctuations = false;
    float ageWeight_Epsilon = 0.5f;

    bool Boltzmann_Exploration = false;  // only lets the temperature's schedules run
    float temperature = 1.0f;
    bool dynamicTemperature = true;
    bool temperatureAnnealingDecay = true;
    int temperatureDynamicDecayTotalSessionValue = 0;
    float temperatureStart = 1.0f;
    float temperatureEnd = 0.1f;
    bool temperatureEpisodeDecay = false;
    int temperatureDynamic_EpisodeInteractionsAmount = 0;
    float temperatureDecayRate = 0.1f;
    bool temperatureExperienceFluctuations = false;
    float ageWeight_Temperature = 0.5f;
};

// Which experiences are learnt from and which are forgotten.
struct ReplaySettings {
    // Every sample mode that is switched on adds to the sample.
    int replayBatchSampleSize = 100;
    bool randomReplayBuffer = true;
    bool stateStringReplayBuffer = false;
    std::string stateStringReplayBufferString;
    bool singleAttributeReplayBuffer = false;
    std::string singleAttributeReplayBufferKey;
    std::string singleAttributeReplayBufferValue;

    // One removal strategy runs: the first that is on of oldest, newest, by attribute, at random.
    int ReplayBufferSize = 10000;
    int amountOfExperiencesToRemove = 1500;
    bool experienceRemovalIdSorted = false;  // renumber what is left
    bool RB_RandomRemoval = true;
    bool RB_FirstIn_FirstOut = false;
    bool RB_LastIn_FirstOut = false;
    bool RB_Prioritised_AttributeRemoval = false;
    std::string RB_Prioritised_AttributeRemovalKey;
    std::string RB_Prioritised_AttributeRemovalValue;
};

struct BrainSettings : ExplorationSettings, ReplaySettings {
    std::string brainsSaveDirectory = "DazuDadUredi.brain";  // the brain file's name in the data folder
    float learningRate = 0.1f;
    float dicountFactor = 0.9f;
    int choicesBetweenBatchLearning = 200;
    bool sortedOutput = false;
    bool sharedData = false;
};

}  // namespace vantor::QLearning
