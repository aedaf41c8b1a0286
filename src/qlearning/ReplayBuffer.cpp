/*
 * Draws the samples that a brain learns from and cuts its buffer back. A Sampler remembers the
 * indexes it has taken, so the enabled ways of sampling add to one another without repeating an
 * entry. Removal applies one strategy, chosen in a fixed order of precedence, and may then
 * renumber what is left. Age is judged by the experience number, not by the position in the
 * buffer.
 */
#include "qlearning/ReplayBuffer.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <unordered_set>

#include "base/Random.h"

namespace vantor::QLearning {
namespace {

constexpr int kMaxRedraws = 1000;

int SizeOf(const ReplayBuffer& buffer) {
    return static_cast<int>(buffer.size());
}

// Collects a sample in which no recorded experience appears twice.
class Sampler {
public:
    explicit Sampler(const ReplayBuffer& buffer) : buffer_(buffer) {}

    void TakeAtRandom(int count, Random& random) {
        // Redraws are counted over the whole call, not per experience, and the 1001st ends it. A
        // sample that needs nearly the whole buffer may therefore come out short, but the loop
        // ends.
        for (int redraws = 0; count > 0 && redraws <= kMaxRedraws;) {
            if (Take(random.Range(0, SizeOf(buffer_)))) {
                --count;
            } else {
                ++redraws;
            }
        }
    }

    void TakeMatching(int count, const std::function<bool(const State_Class&)>& matches) {
        for (int i = 0; count > 0 && i < SizeOf(buffer_); ++i) {
            // Scans from the front, so earlier entries are preferred. An entry that is already in
            // the sample does not use up the count.
            if (matches(buffer_[i].key.State) && Take(i)) --count;
        }
    }

    std::vector<Experience> sample;

private:
    bool Take(int index) {
        if (!taken_.insert(index).second) return false;
        sample.push_back(buffer_[index]);
        return true;
    }

    const ReplayBuffer& buffer_;
    std::unordered_set<int> taken_;
};

void SortById(ReplayBuffer& buffer) {
    // Numbers can repeat, and the stable sort keeps such entries in buffer order.
    std::ranges::stable_sort(buffer, {}, [](const Experience& experience) { return experience.key.ExperienceID; });
}

// Makes number and position agree again. If 3, 4 and 5 are left they become 0, 1 and 2, and the
// next experience recorded gets 3, the buffer's size.
void Renumber(ReplayBuffer& buffer) {
    SortById(buffer);
    for (int i = 0; i < SizeOf(buffer); ++i) buffer[i].key.ExperienceID = i;
}

// An experience counts once for every matching pair it has.
void RemoveByAttribute(ReplayBuffer& buffer, int count, const std::string& key, const std::string& value) {
    ReplayBuffer kept;
    for (Experience& experience : buffer) {
        // With a count of 3 and two pairs on each match, the count goes 3, 1, -1: two experiences
        // are removed and later matches stay.
        const int marks = count > 0 ? experience.key.State.CountAttribute(key, value) : 0;
        count -= marks;
        if (marks == 0) kept.push_back(std::move(experience));
    }
    buffer = std::move(kept);
}

void RemoveAtRandom(ReplayBuffer& buffer, int count, Random& random) {
    std::vector<int> left(buffer.size());
    std::iota(left.begin(), left.end(), 0);
    for (; count > 0; --count) {
        // Overwriting the drawn index with the last one makes a removal cheap but disturbs the
        // order, hence the sort below. From 0 1 2 3, drawing position 1 leaves 0 3 2. The count
        // must not exceed the buffer's size, which the caller's clamp ensures.
        left[random.Range(0, static_cast<int>(left.size()))] = left.back();
        left.pop_back();
    }
    std::ranges::sort(left);

    ReplayBuffer kept;
    for (const int index : left) kept.push_back(std::move(buffer[index]));
    buffer = std::move(kept);
}

}  // namespace

int Replay_Buffer_Key::CompareTo(const Replay_Buffer_Key& other) const {
    if (const int order = CompareTexts(State.stateString, other.State.stateString)) return order;
    if (const int order = CompareTexts(Action, other.Action)) return order;
    // Yields -1, 0 or 1; subtracting the numbers could overflow.
    return (ExperienceID > other.ExperienceID) - (ExperienceID < other.ExperienceID);
}

std::vector<Experience> GetPlayBackSample(const ReplayBuffer& buffer, const ReplaySettings& settings, Random& random) {
    const int size = settings.replayBatchSampleSize;
    if (SizeOf(buffer) <= size) return buffer;

    Sampler sampler(buffer);
    if (settings.randomReplayBuffer) sampler.TakeAtRandom(size, random);
    if (settings.singleAttributeReplayBuffer) {
        // Comes on top of what is already sampled. With a size of 4 and all three ways enabled,
        // the sample can reach 4 + 3 + 3 = 10.
        sampler.TakeMatching(size - 1, [&](const State_Class& state) {
            return state.CountAttribute(settings.singleAttributeReplayBufferKey,
                                        settings.singleAttributeReplayBufferValue) > 0;
        });
    }
    if (settings.stateStringReplayBuffer) {
        sampler.TakeMatching(size - 1, [&](const State_Class& state) {
            return state.stateString == settings.stateStringReplayBufferString;
        });
    }
    // A member is not moved implicitly on return; without std::move the sample would be copied.
    return std::move(sampler.sample);
}

void RemoveExperiences(ReplayBuffer& buffer, ReplaySettings& settings, Random& random) {
    const int excess = SizeOf(buffer) - settings.ReplayBufferSize;
    // With 105 experiences, a limit of 100 and 3 to remove, the excess of 5 wins. The clamp keeps
    // the iterator arithmetic below inside the buffer.
    const int count = std::clamp(std::max(settings.amountOfExperiencesToRemove, excess), 0, SizeOf(buffer));

    if (settings.RB_FirstIn_FirstOut) {
        settings.experienceRemovalIdSorted = true;
        SortById(buffer);
        buffer.erase(buffer.begin(), buffer.begin() + count);
    } else if (settings.RB_LastIn_FirstOut) {
        settings.experienceRemovalIdSorted = true;
        SortById(buffer);
        buffer.erase(buffer.end() - count, buffer.end());
        return;  // the older experiences keep their numbers
    } else if (settings.RB_Prioritised_AttributeRemoval) {
        RemoveByAttribute(buffer, count, settings.RB_Prioritised_AttributeRemovalKey,
                          settings.RB_Prioritised_AttributeRemovalValue);
    } else if (settings.RB_RandomRemoval) {
        RemoveAtRandom(buffer, count, random);
    } else {
        return;
    }
    // For removal by attribute or at random, this depends on the host's setting or on an earlier
    // age-based removal having switched it on.
    if (settings.experienceRemovalIdSorted) Renumber(buffer);
}

}  // namespace vantor::QLearning
