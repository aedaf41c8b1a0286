// The one list of the profile's fields. The record's members, its JSON, its cloud keys and the cloud merge all come
// from here, so a new field needs one line. Names and order are a file format: add, but never rename.
#pragma once

// clang-format off

// The counters that are summed over recorded games, by their names in `GameModel::Statistics`.
#define VANTOR_GAME_COUNTERS(COUNTER, ...)                                              \
    COUNTER(WonTricks, __VA_ARGS__)     COUNTER(LostTricks, __VA_ARGS__)                \
    COUNTER(WonRounds, __VA_ARGS__)     COUNTER(LostRounds, __VA_ARGS__)                \
    COUNTER(WonGames, __VA_ARGS__)      COUNTER(LostGames, __VA_ARGS__)
// These two stand apart so that the level blocks can leave them out; moved into the game counters,
// they would add two fields to every level block. COUNTER is the name of a macro, called with a
// counter's name and whatever else was passed on. With VANTOR_COUNTER_FIELD, Stats and FIELD, the
// first entry becomes FIELD(int, StatsWonMatches, Public, Counter), which the record's declaring
// macro turns into `int StatsWonMatches{};`. In the overall block the pair comes after
// StatsLostGames and before StatsWonPoints, and that place is part of the field order.
#define VANTOR_MATCH_COUNTERS(COUNTER, ...)                                             \
    COUNTER(WonMatches, __VA_ARGS__)    COUNTER(LostMatches, __VA_ARGS__)
// A counter added here becomes five fields of the profile, one in the overall block and one in
// each of the four level blocks: BadMoves gives StatsBadMoves, StatsNormalBadMoves,
// StatsPvP32ABadMoves, StatsHardBadMoves and StatsVeryHardBadMoves. The name is pasted behind the
// block's name, which is why a part such as 16er may hold digits. Entries have no separator
// between them, so the macro passed as FIELD must bring its own, as the declaring one brings its
// semicolon. Each line but the last needs its closing backslash, or the list ends early.
#define VANTOR_ROUND_COUNTERS(COUNTER, ...)                                             \
    COUNTER(WonPoints, __VA_ARGS__)     COUNTER(LostPoints, __VA_ARGS__)                \
    COUNTER(WonByPoints, __VA_ARGS__)   COUNTER(LostByPoints, __VA_ARGS__)              \
    COUNTER(WonBy16er, __VA_ARGS__)     COUNTER(LostBy16er, __VA_ARGS__)                \
    COUNTER(WonBy24er, __VA_ARGS__)     COUNTER(LostBy24er, __VA_ARGS__)                \
    COUNTER(WonBy4AndLast, __VA_ARGS__) COUNTER(LostBy4AndLast, __VA_ARGS__)            \
    COUNTER(BadMoves, __VA_ARGS__)      COUNTER(TimeUpFails, __VA_ARGS__)

// Only the overall block counts matches.
#define VANTOR_OVERALL_COUNTERS(COUNTER, ...)                                           \
    VANTOR_GAME_COUNTERS(COUNTER, __VA_ARGS__)                                          \
    VANTOR_MATCH_COUNTERS(COUNTER, __VA_ARGS__)                                         \
    VANTOR_ROUND_COUNTERS(COUNTER, __VA_ARGS__)
// Gives a level block 18 fields: the six game counters first, then the twelve round counters. Four
// such blocks make 72 fields, and the 20 of the overall block bring the counters to 92. For
// StatsHard they run from StatsHardWonTricks to StatsHardTimeUpFails, and there is no
// StatsHardWonMatches, so code that handles any block alike must not ask for match counters. A
// further level needs one more line with its own block name in VANTOR_PROFILE_FIELDS. A block name
// used twice would declare the same members twice and fail to compile.
#define VANTOR_LEVEL_COUNTERS(COUNTER, ...)                                             \
    VANTOR_GAME_COUNTERS(COUNTER, __VA_ARGS__)                                          \
    VANTOR_ROUND_COUNTERS(COUNTER, __VA_ARGS__)

// The block `StatsHard` and the counter `WonTricks` make the field `StatsHardWonTricks`.
#define VANTOR_COUNTER_FIELD(counter, block, FIELD) FIELD(int, block##counter, Public, Counter)

// FIELD(type, name, protection level in the cloud save, merge rule)
#define VANTOR_PROFILE_FIELDS(FIELD)                                                    \
    FIELD(std::string,  guid,                       Default, Cloud)                     \
    FIELD(std::string,  playerName,                 Public,  PlayerName)                \
    FIELD(bool,         HasChangedPlayerName,       Default, Cloud)                     \
    FIELD(OptionalText, email,                      Default, Cloud)                     \
    FIELD(std::string,  platform,                   Public,  Cloud)                     \
    FIELD(std::string,  deviceModel,                Default, DeviceList)                \
    FIELD(std::string,  operatingSystem,            Default, Local)                     \
    FIELD(std::string,  appVersion,                 Public,  Local)                     \
    FIELD(std::string,  systemLanguage,             Default, Local)                     \
    FIELD(std::string,  installDate,                Default, EarlierDate)               \
    FIELD(std::string,  lastLaunch,                 Default, Local)                     \
    FIELD(std::int64_t, LaunchesCount,              Default, Larger)                    \
    FIELD(std::string,  locale,                     Public,  Cloud)                     \
    FIELD(bool,         isFirstLaunch,              Default, Cloud)                     \
    FIELD(std::string,  platformNote,               Default, Cloud)                     \
    FIELD(std::string,  buildGUID,                  Default, Local)                     \
    FIELD(std::string,  BuildOnEngineEditorVersion, Default, Local)                     \
    FIELD(std::string,  sessionID,                  Default, Local)                     \
    FIELD(std::int64_t, createdAt,                  Default, Smaller)                   \
    FIELD(bool,         hasNewBuildGuid,            Default, Local)                     \
    FIELD(bool,         hasNewAppVersion,           Default, Local)                     \
    FIELD(bool,         hasChangedLocale,           Default, Local)                     \
    FIELD(int,          Version,                    Default, Local)                     \
    FIELD(int,          ELO,                        Public,  Rating)                    \
    FIELD(int,          ELOPvP32A,                  Public,  Rating)                    \
    FIELD(int,          ELO_Hard,                   Public,  Rating)                    \
    FIELD(int,          ELO_VeryHard,               Public,  Rating)                    \
    FIELD(int,          playerLevel,                Public,  Cloud)                     \
    VANTOR_OVERALL_COUNTERS(VANTOR_COUNTER_FIELD, Stats, FIELD)                         \
    VANTOR_LEVEL_COUNTERS(VANTOR_COUNTER_FIELD, StatsNormal, FIELD)                     \
    VANTOR_LEVEL_COUNTERS(VANTOR_COUNTER_FIELD, StatsPvP32A, FIELD)                     \
    VANTOR_LEVEL_COUNTERS(VANTOR_COUNTER_FIELD, StatsHard, FIELD)                       \
    VANTOR_LEVEL_COUNTERS(VANTOR_COUNTER_FIELD, StatsVeryHard, FIELD)                   \
    FIELD(std::string,  EloHistoryNormal,           Public,  History)                   \
    FIELD(std::string,  EloHistoryPvP32A,           Public,  History)                   \
    FIELD(std::string,  EloHistoryHard,             Public,  History)                   \
    FIELD(std::string,  EloHistoryVeryHard,         Public,  History)                   \
    FIELD(std::string,  EloHistoryTotal,            Public,  History)                   \
    FIELD(std::int64_t, GoldOwned,                  Default, EconomyMirror)             \
    FIELD(std::int64_t, DiamondsOwned,              Default, EconomyMirror)             \
    FIELD(std::int64_t, HintsOwned,                 Default, EconomyMirror)             \
    FIELD(std::int64_t, IndicatorShowsOwned,        Default, EconomyMirror)             \
    FIELD(bool,         FaceBookConnected,          Default, Cloud)                     \
    FIELD(OptionalText, FaceBookToken,              Default, Secret)                    \
    FIELD(bool,         GoogleConnected,            Default, Local)                     \
    FIELD(bool,         AppleGameCenterConnected,   Default, Local)                     \
    FIELD(bool,         EmailVerified,              Default, Cloud)                     \
    FIELD(bool,         AdsRemovedPermanent,        Default, Larger)                    \
    FIELD(std::int64_t, AdsRemovedUntilUtc,         Default, AdsRemovalEnd)

// clang-format on
