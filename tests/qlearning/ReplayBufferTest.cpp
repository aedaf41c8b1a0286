/*
 * Checks which experiences are picked for a learning batch and which are thrown out when the
 * buffer is trimmed. BufferOf builds a buffer in which reward, id and position start out equal.
 * Rewards are left alone by the code under test, so Places tells where an experience came from,
 * while Ids shows whether it was renumbered. The tables of cases also pin which setting wins when
 * several are on.
 */
#include "qlearning/ReplayBuffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "base/Random.h"

namespace vantor::QLearning {
namespace {

// Each experience's reward is its place in the buffer. Even places are in the state "even"; every third has the
// attribute k=v, and the first has it twice.
ReplayBuffer BufferOf(int count) {
    ReplayBuffer buffer;
    for (int i = 0; i < count; ++i) {
        // Parentheses choose the constructor that takes a count and a value: two copies for the
        // first experience, otherwise one or none from the bool.
        const Attributes attributes(i == 0 ? 2 : i % 3 == 0, {"k", "v"});
        buffer.push_back({{{i % 2 == 0 ? "even" : "odd", attributes}, "A", i}, {static_cast<float>(i)}});
    }
    return buffer;
}

std::vector<int> Places(const std::vector<Experience>& experiences) {
    std::vector<int> places;
    for (const Experience& experience : experiences) places.push_back(static_cast<int>(experience.value.Reward));
    return places;
}

std::vector<int> Ids(const ReplayBuffer& buffer) {
    std::vector<int> ids;
    for (const Experience& experience : buffer) ids.push_back(experience.key.ExperienceID);
    return ids;
}

TEST(ReplayBuffer, SampleModes) {
    const struct {
        int count;
        const char* attributeValue;
        const char* stateText;
        std::vector<int> expected;
    } cases[] = {
        {4, nullptr, nullptr, {0, 1, 2, 3}}, {12, nullptr, nullptr, {}},
        {12, "v", nullptr, {0, 3, 6}},       {12, "V", nullptr, {}},
        {12, nullptr, "odd", {1, 3, 5}},     {12, "v", "even", {0, 3, 6, 2, 4, 8}},
    };
    Random random(1);
    for (const auto& c : cases) {
        const ReplaySettings settings{.replayBatchSampleSize = 4,
                                      .randomReplayBuffer = false,
                                      .stateStringReplayBuffer = c.stateText != nullptr,
                                      .stateStringReplayBufferString = c.stateText ? c.stateText : "",
                                      .singleAttributeReplayBuffer = c.attributeValue != nullptr,
                                      .singleAttributeReplayBufferKey = "k",
                                      .singleAttributeReplayBufferValue = c.attributeValue ? c.attributeValue : ""};
        EXPECT_EQ(Places(GetPlayBackSample(BufferOf(c.count), settings, random)), c.expected) << "case " << &c - cases;
    }
}

TEST(ReplayBuffer, RandomSampleHasNoRepeatsAndGivesUpAfterItsRedraws) {
    Random random(1);
    // The default batch is 100, so nearly the whole buffer must be drawn. Towards the end most
    // draws hit something already taken and have to be repeated.
    const auto places = Places(GetPlayBackSample(BufferOf(101), {}, random));
    EXPECT_EQ(places.size(), 100u);
    EXPECT_EQ(std::set(places.begin(), places.end()).size(), 100u);

    // Near the end about one draw in a thousand finds a free place, so the redraws run out and the
    // sample comes back short.
    EXPECT_LT(GetPlayBackSample(BufferOf(2001), {.replayBatchSampleSize = 2000}, random).size(), 2000u);
}

TEST(ReplayBuffer, RemovalStrategies) {
    const struct {
        ReplaySettings settings;
        std::vector<int> places;
        std::vector<int> ids;
    } cases[] = {
        {{.RB_FirstIn_FirstOut = true, .RB_LastIn_FirstOut = true}, {2, 3, 4, 5}, {0, 1, 2, 3}},
        {{.RB_LastIn_FirstOut = true}, {0, 6, 1, 2}, {0, 0, 1, 2}},
        {{.RB_Prioritised_AttributeRemoval = true}, {1, 2, 4, 5, 6}, {1, 2, 4, 5, 0}},
        {{.experienceRemovalIdSorted = true, .RB_Prioritised_AttributeRemoval = true},
         {6, 1, 2, 4, 5},
         {0, 1, 2, 3, 4}},
        {{.RB_RandomRemoval = false}, {0, 1, 2, 3, 4, 5, 6}, {0, 1, 2, 3, 4, 5, 0}},
    };
    Random random(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        ReplayBuffer buffer = BufferOf(7);
        // Gives the newest place the same id as the oldest, so that order by id and order by place
        // differ.
        buffer.back().key.ExperienceID = 0;
        ReplaySettings settings = c.settings;
        settings.amountOfExperiencesToRemove = 3;
        settings.RB_Prioritised_AttributeRemovalKey = "k";
        settings.RB_Prioritised_AttributeRemovalValue = "v";
        RemoveExperiences(buffer, settings, random);
        EXPECT_EQ(Places(buffer), c.places);
        EXPECT_EQ(Ids(buffer), c.ids);
    }
}

TEST(ReplayBuffer, RandomRemovalLeavesAtMostTheLimit) {
    Random random(1);
    // The defaults remove 1500 and allow 10000: 10000 becomes 8500, 12000 would still be 10500 and
    // is cut to 10000, and 1000 is fewer than the 1500 to remove, so nothing is left.
    for (const auto& [before, after] : {std::pair{10000, 8500u}, {12000, 10000u}, {1000, 0u}}) {
        ReplayBuffer buffer = BufferOf(before);
        ReplaySettings settings;
        RemoveExperiences(buffer, settings, random);
        const auto places = Places(buffer);
        EXPECT_EQ(std::set(places.begin(), places.end()).size(), after);
        // Random removal keeps ids as they were, so each still equals its place.
        EXPECT_EQ(Ids(buffer), places);
    }
}

}  // namespace
}  // namespace vantor::QLearning
