// The schedules that move a brain's exploration rate or its temperature after every reward.
// A schedule that would divide by zero leaves its value as it was.
#pragma once

#include <vector>

#include "qlearning/BrainSettings.h"
#include "qlearning/ReplayBuffer.h"

namespace vantor::QLearning {

class Schedules {
public:
    void Run(BrainSettings& settings, int choicesSinceBatch, const ReplayBuffer& buffer, Random& random);

    int decayAnnealing_current_episode_counter = 0;  // episodes, as the host counts them
    int decayEpisode_current_action_counter = 0;     // choices

private:
    struct Plan;

    void KeepSample(const BrainSettings& settings, int choicesSinceBatch, const ReplayBuffer& buffer, Random& random);
    void FollowExperience(const Plan& plan, int bufferCount, int bufferLimit) const;
    void Anneal(const Plan& plan);
    void DecayOverEpisode(const Plan& plan);

    std::vector<Experience> experienceFluctationExeperiences_;
};

}  // namespace vantor::QLearning
