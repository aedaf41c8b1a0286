/*
 * Resolves level ids against the table and lets the name getters fall back to Normal for an
 * unknown id.
 */
#include "rules/Levels.h"

#include <algorithm>

namespace vantor {

const Level* FindLevel(int level) {
    const auto found = std::ranges::find(kLevels, level, &Level::id);
    return found == kLevels.end() ? nullptr : &*found;
}

const Level& LevelOrNormal(int level) {
    const Level* found = FindLevel(level);
    return found ? *found : *FindLevel(kLevelNormal);
}

std::string GetLevelName(int level) {
    return LevelOrNormal(level).modeName;
}

std::string GetLevelHeaderName(int level) {
    return LevelOrNormal(level).headerName;
}

int MaxThinkDelayMilliseconds(int level) {
    // The clamp keeps the factor between 0 and 9: level 4 gives 5 * 250 = 1250 ms, level 9 or
    // above none.
    return (kLevelExtreme - std::clamp(level, kLevelLearn, kLevelExtreme)) * 250;
}

}  // namespace vantor
