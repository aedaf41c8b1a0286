// The level table. A level is an int id, because profiles, saves, lobbies and leaderboards carry ids that may lie
// outside the table.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "rules/Deck.h"

namespace vantor {

inline constexpr int kLevelLearn = 0;
inline constexpr int kLevelNormal = 4;
inline constexpr int kLevelPvP = 5;
inline constexpr int kLevelHard = 8;
inline constexpr int kLevelExtreme = 9;

struct Level {
    int id;
    const char* headerName;
    const char* modeName;
    Deck::DeckSizes deckSize;
    bool indicatorsEnabled;
    bool hintsEnabled;
    bool showOpponentCards;
    bool exitRoundOnBadMove;
    std::optional<int> computerElo;  // none where the opponent is a person
};

// clang-format off
inline constexpr std::array<Level, 5> kLevels{{
    // id           header     mode               deck             indic. hints  open   exit   computer
    {kLevelLearn,   "Learn",   "Normal",          Deck::SMALLDECK, true,  true,  true,  false, 777},
    {kLevelNormal,  "Normal",  "Normal",          Deck::SMALLDECK, true,  true,  false, false, 1554},
    {kLevelPvP,     "PvP 32",  "PvP 32 Assisted", Deck::SMALLDECK, true,  true,  false, false, std::nullopt},
    {kLevelHard,    "Hard",    "Harder",          Deck::BIGDECK,   true,  true,  false, false, 1942},
    {kLevelExtreme, "Extreme", "Extreme",         Deck::BIGDECK,   false, false, false, true,  2331},
}};
// clang-format on

// Null for an id outside the table.
const Level* FindLevel(int level);
const Level& LevelOrNormal(int level);

// The mode name that lists, popups and statistics show.
std::string GetLevelName(int level);
// The name in the HUD's header.
std::string GetLevelHeaderName(int level);

// The longest the computer pretends to think before a move.
int MaxThinkDelayMilliseconds(int level);

}  // namespace vantor
