/*
 * Recomputes epsilon or the temperature from one of three sources: the rewards in a sample, the
 * count of episodes or the count of choices. Run binds the chosen value and its settings into a
 * Plan, so each formula is written once for both. The counters are raised by the brain and set
 * back here when their span is complete, while the sample is kept between calls.
 */
#include "qlearning/Schedules.h"

#include <algorithm>

namespace vantor::QLearning {
namespace {

// Rewards are cut to this size in both directions, so that a single extreme one cannot dominate
// the average.
constexpr float kRewardLimit = 10;

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// Callers rule out a zero whole beforehand.
float Ratio(int part, int whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

}  // namespace

// The settings of one of the two values, under common names.
struct Schedules::Plan {
    // Refers to the brain's own setting, so assigning to it takes effect at once; a plan must not
    // outlive the settings.
    float& value;
    bool experience;
    float ageWeight;
    bool annealing;
    int totalEpisodes;
    float start;
    float end;
    bool episode;
    int choicesPerEpisode;
    float decayRate;

    static Plan ForEpsilon(ExplorationSettings& s) {
        // Designated initialisers have to keep the order in which the fields are declared.
        return {.value = s.epsilon,
                .experience = s.epsilonExperienceFluctuations,
                .ageWeight = s.ageWeight_Epsilon,
                .annealing = s.epsilonAnnealingDecay,
                .totalEpisodes = s.epsilonDynamicDecayTotalSessionValue,
                .start = s.epsilonStart,
                .end = s.epsilonEnd,
                .episode = s.epsilonEpisodeDecay,
                .choicesPerEpisode = s.epsilonDynamicEpisode_InteractionsAmount,
                .decayRate = s.epsilonDecayRate};
    }

    static Plan ForTemperature(ExplorationSettings& s) {
        return {.value = s.temperature,
                .experience = s.temperatureExperienceFluctuations,
                .ageWeight = s.ageWeight_Temperature,
                .annealing = s.temperatureAnnealingDecay,
                .totalEpisodes = s.temperatureDynamicDecayTotalSessionValue,
                .start = s.temperatureStart,
                .end = s.temperatureEnd,
                .episode = s.temperatureEpisodeDecay,
                .choicesPerEpisode = s.temperatureDynamic_EpisodeInteractionsAmount,
                .decayRate = s.temperatureDecayRate};
    }
};

void Schedules::Run(BrainSettings& settings, int choicesSinceBatch, const ReplayBuffer& buffer, Random& random) {
    const bool movesEpsilon = settings.Greedy_Epsilon && settings.dynamicEpsilon;
    const bool movesTemperature = settings.Boltzmann_Exploration && settings.dynamicTemperature;
    if (!movesEpsilon && !movesTemperature) return;

    // One value moves per call, and epsilon has precedence when both qualify. The sources below
    // are likewise exclusive, in the order tested.
    const Plan plan = movesEpsilon ? Plan::ForEpsilon(settings) : Plan::ForTemperature(settings);
    if (plan.experience) {
        KeepSample(settings, choicesSinceBatch, buffer, random);
        FollowExperience(plan, static_cast<int>(buffer.size()), settings.ReplayBufferSize);
    } else if (plan.annealing) {
        Anneal(plan);
    } else if (plan.episode) {
        DecayOverEpisode(plan);
    }
}

// One sample serves from one batch to the next; the buffer's fill still counts at every step.
void Schedules::KeepSample(const BrainSettings& settings, int choicesSinceBatch, const ReplayBuffer& buffer,
                           Random& random) {
    // A count of 0 means that a batch was just due. With 5 choices between batches, counts 1 to 4
    // keep the sample and 0 draws a new one. An empty sample is drawn again at the next call.
    const bool betweenBatches = choicesSinceBatch > 0 && choicesSinceBatch < settings.choicesBetweenBatchLearning;
    if (betweenBatches && !experienceFluctationExeperiences_.empty()) return;
    experienceFluctationExeperiences_ = GetPlayBackSample(buffer, settings, random);
}

void Schedules::FollowExperience(const Plan& plan, int bufferCount, int bufferLimit) const {
    float sum = 0;
    float largest = 0;
    for (const Experience& experience : experienceFluctationExeperiences_) {
        const float reward = std::clamp(experience.value.Reward, -kRewardLimit, kRewardLimit);
        sum += reward;
        largest = std::max(largest, reward);
    }
    // largest starts at 0, so this also catches an empty sample and one without a positive reward,
    // before either could lead to a division by zero.
    if (largest == 0 || bufferLimit == 0) return;

    const float freshness = 1 - Clamp01(plan.ageWeight * Ratio(bufferCount, bufferLimit));
    // The average reward relative to the largest, lowered as the buffer fills. Rewards 2, 4 and 0
    // with a half-full buffer and an age weight of 1 give 6 * 0.5 / 3 / 4 = 0.25.
    plan.value = Clamp01(sum * freshness / static_cast<float>(experienceFluctationExeperiences_.size()) / largest);
}

void Schedules::Anneal(const Plan& plan) {
    int& episodes = decayAnnealing_current_episode_counter;
    if (plan.totalEpisodes != 0) {
        // Moves in a straight line: from 1 to 0.1 over 10 episodes, the value after 5 is 0.55.
        plan.value = plan.start + (plan.end - plan.start) * Clamp01(Ratio(episodes, plan.totalEpisodes));
    }
    // The reset follows the calculation, so the end value is reached before the count starts over.
    if (episodes >= plan.totalEpisodes) episodes = 0;
}

void Schedules::DecayOverEpisode(const Plan& plan) {
    int& choices = decayEpisode_current_action_counter;
    // Starts from 1 and ends at 1 - decayRate: with a rate of 0.8, 5 of 10 choices give 0.6 and
    // all 10 give 0.2.
    if (plan.choicesPerEpisode != 0) plan.value = 1 - Clamp01(Ratio(choices, plan.choicesPerEpisode)) * plan.decayRate;
    if (choices >= plan.choicesPerEpisode) choices = 0;
}

}  // namespace vantor::QLearning
