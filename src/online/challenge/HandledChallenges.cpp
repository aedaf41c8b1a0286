/*
 * Remembers handled challenges in the preferences in two forms: a flag for each id, which answers
 * the lookup, and a joined list, which tells whose flag to delete once the limit is passed. The
 * two must change together, or flags would stay behind with nothing to remove them.
 */
#include "online/challenge/HandledChallenges.h"

#include <algorithm>

#include "base/Text.h"
#include "engine/device/Preferences.h"

namespace vantor {

bool HandledChallenges::IsChallengePushHandled(const std::string& challengeId) const {
    return !challengeId.empty() && preferences_.GetInt(HandledChallengePushPrefsPrefix + challengeId) == 1;
}

void HandledChallenges::MarkChallengePushHandled(const std::string& challengeId) {
    // Another player chose the id. These two would damage the list.
    const std::string key = HandledChallengePushPrefsPrefix + challengeId;
    // The id "ids" would give the list's own key, and "a|b" would be read back as two ids.
    if (challengeId.empty() || Contains(challengeId, "|") || key == HandledChallengePushIdsPrefsKey) return;

    preferences_.SetInt(key, 1);
    std::vector<std::string> ids = LoadHandledChallengePushIds();
    // Erased first, so a repeated id moves to the front and is not counted twice.
    std::erase(ids, challengeId);
    ids.insert(ids.begin(), challengeId);
    // A 51st id pushes out the oldest, whose challenge then counts as unhandled again.
    for (; ids.size() > MaxHandledChallengePushIds; ids.pop_back()) {
        preferences_.DeleteKey(HandledChallengePushPrefsPrefix + ids.back());
    }
    preferences_.SetString(HandledChallengePushIdsPrefsKey, Join(ids, "|"));
    preferences_.Save();
}

std::vector<std::string> HandledChallenges::LoadHandledChallengePushIds() const {
    std::vector<std::string> ids;
    for (std::string& id : Split(preferences_.GetString(HandledChallengePushIdsPrefsKey), '|')) {
        if (!id.empty() && std::ranges::find(ids, id) == ids.end()) ids.push_back(std::move(id));
    }
    return ids;
}

}  // namespace vantor
