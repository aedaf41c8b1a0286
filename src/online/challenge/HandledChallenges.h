// The latest challenges that were dealt with on this device, so that a repeated notification is not prompted again.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace vantor {

class Preferences;

class HandledChallenges {
public:
    static constexpr auto HandledChallengePushPrefsPrefix = "handled_challenge_push_";
    static constexpr auto HandledChallengePushIdsPrefsKey = "handled_challenge_push_ids";
    static constexpr std::size_t MaxHandledChallengePushIds = 50;

    explicit HandledChallenges(Preferences& preferences) : preferences_(preferences) {}

    bool IsChallengePushHandled(const std::string& challengeId) const;
    void MarkChallengePushHandled(const std::string& challengeId);
    // Newest first.
    std::vector<std::string> LoadHandledChallengePushIds() const;

private:
    Preferences& preferences_;
};

}  // namespace vantor
