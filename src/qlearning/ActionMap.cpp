/*
 * A state's actions are searched from front to back, and one is chosen either by epsilon-greedy or
 * by Boltzmann odds, with the randomness drawn from the caller's Random. The free functions at the
 * end work out one learning step: the target first, then the move toward it.
 */
#include "qlearning/ActionMap.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Random.h"

namespace vantor::QLearning {

ActionMap::ActionMap(const std::vector<std::string>& actions) {
    for (const std::string& action : actions) Add(action);
}

void ActionMap::Add(const std::string& action, float value) {
    if (!Find(action)) entries_.push_back({action, value});
}

// The pointer leads into the vector, so an Add that grows the list leaves it dangling.
float* ActionMap::Find(std::string_view action) {
    const auto entry = std::ranges::find(entries_, action, &ActionValue::key);
    return entry == entries_.end() ? nullptr : &entry->value;
}

float ActionMap::MaxValue() const {
    // Starting from 0 would hide the best of several negative values.
    float best = std::numeric_limits<float>::lowest();
    for (const ActionValue& entry : entries_) best = std::max(best, entry.value);
    return best;
}

std::string ActionMap::ChooseEpsilonGreedy(float epsilon, Random& random) const {
    // The comparison is strict, so with epsilon 0 even a draw of 0 goes to Best.
    return epsilon > random.Value() ? Any(random) : Best();
}

std::string ActionMap::ChooseBoltzmann(float temperature, Random& random) const {
    if (temperature == 0) return Best();

    // Measuring from the best value leaves the odds as they are and keeps a large value from overflowing its weight.
    const float best = MaxValue();
    const auto weightOf = [&](const ActionValue& entry) { return std::exp((entry.value - best) / temperature); };
    float sum = 0;
    for (const ActionValue& entry : entries_) sum += weightOf(entry);

    // Walks the running total up to the draw. Values 1 and 0 at temperature 1 weigh 1 and 0.368,
    // so their shares are 0.73 and 0.27, and a draw of 0.8 takes the second.
    const float draw = random.Value();
    float total = 0;
    for (const ActionValue& entry : entries_) {
        total += weightOf(entry) / sum;
        if (total > draw) return entry.key;
    }
    // Reached when there are no actions, or when rounding leaves the total no higher than the
    // draw.
    return Any(random);
}

std::string ActionMap::Best() const {
    // Exact comparison works here because MaxValue returns one of the stored values unchanged.
    const auto best = std::ranges::find(entries_, MaxValue(), &ActionValue::value);
    return best == entries_.end() ? "" : best->key;
}

std::string ActionMap::Any(Random& random) const {
    return entries_.empty() ? "" : entries_[random.Range(0, static_cast<int>(entries_.size()))].key;
}

float DiscountedTarget(float reward, float bestNextValue, float discount) {
    const float future = bestNextValue * discount;
    return reward + future;
}

float StepToward(float current, float target, float learningRate) {
    const float step = (target - current) * learningRate;
    return step + current;
}

}  // namespace vantor::QLearning
