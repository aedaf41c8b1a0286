// The actions open in one state with their learnt values, and the two ways of choosing among them.
// A state has a handful of actions, so they lie in a list, in the order they were added; ties go to the earlier one.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "qlearning/State.h"

namespace vantor {
class Random;
}

namespace vantor::QLearning {

using ActionValue = AttributesPair<std::string, float>;

class ActionMap {
public:
    ActionMap() = default;
    // Every action at 0.
    explicit ActionMap(const std::vector<std::string>& actions);

    // A repeated action keeps its first value.
    void Add(const std::string& action, float value = 0);
    float* Find(std::string_view action);
    const std::vector<ActionValue>& Entries() const { return entries_; }
    // The lowest finite float when there are no actions.
    float MaxValue() const;

    // Each gives the empty text when there are no actions.
    std::string ChooseEpsilonGreedy(float epsilon, Random& random) const;
    std::string ChooseBoltzmann(float temperature, Random& random) const;

    bool operator==(const ActionMap&) const = default;

private:
    std::string Best() const;
    std::string Any(Random& random) const;

    std::vector<ActionValue> entries_;
};

struct StateHash {
    std::size_t operator()(const State_Class& state) const { return state.GetHashCode(); }
};

using QTable = std::unordered_map<State_Class, ActionMap, StateHash>;

// The update rule, in two steps. Neither fuses its multiply and add, so every processor learns the same values.
float DiscountedTarget(float reward, float bestNextValue, float discount);
float StepToward(float current, float target, float learningRate);

}  // namespace vantor::QLearning
