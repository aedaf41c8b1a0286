// A brain's memory of its steps: what batch learning samples from, and how it is cut back when full.
#pragma once

#include <string>
#include <vector>

#include "qlearning/BrainSettings.h"
#include "qlearning/State.h"

namespace vantor {
class Random;
}

namespace vantor::QLearning {

struct Replay_Buffer_Key {
    State_Class State;
    std::string Action;
    int ExperienceID = 0;  // the buffer's size when it was recorded, so not unique after a removal

    // By state text, action and number; negative, 0 or positive.
    int CompareTo(const Replay_Buffer_Key& other) const;
    bool operator==(const Replay_Buffer_Key&) const = default;
};

struct Replay_Buffer_Values {
    float Reward = 0;
    State_Class NextState;
    bool Done = false;  // the next state is final and has no future value

    bool operator==(const Replay_Buffer_Values&) const = default;
};

struct Experience {
    Replay_Buffer_Key key;
    Replay_Buffer_Values value;

    bool operator==(const Experience&) const = default;
};

// A list, so that equal experiences stay separate entries and a random sample need not walk the buffer.
using ReplayBuffer = std::vector<Experience>;

std::vector<Experience> GetPlayBackSample(const ReplayBuffer& buffer, const ReplaySettings& settings, Random& random);

// The oldest-first and newest-first strategies switch `experienceRemovalIdSorted` on for good.
void RemoveExperiences(ReplayBuffer& buffer, ReplaySettings& settings, Random& random);

}  // namespace vantor::QLearning
