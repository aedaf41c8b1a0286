// What a brain knows of a situation: a text and an ordered list of attributes, both chosen by its host.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/Record.h"

namespace vantor::QLearning {

template <class Key, class Value>
struct AttributesPair {
    Key key{};
    Value value{};

    bool operator==(const AttributesPair&) const = default;
    BOOST_DESCRIBE_CLASS(AttributesPair, (), (key, value), (), ())
};

using Attribute = AttributesPair<std::string, std::string>;
using Attributes = std::vector<Attribute>;

struct State_Class {
    std::string stateString;
    Attributes state_attributes;

    // The order of the attributes matters.
    bool operator==(const State_Class&) const = default;
    std::size_t GetHashCode() const;
    int CountAttribute(std::string_view key, std::string_view value) const;
};

// A base state: one of the states that a new brain starts with, and its actions.
struct Open_QBrain_Class {
    State_Class State;
    std::vector<std::string> Actions;
};

// Orders texts as a dictionary does: case decides only between texts that are otherwise equal. Negative, 0 or positive.
int CompareTexts(std::string_view a, std::string_view b);

}  // namespace vantor::QLearning
