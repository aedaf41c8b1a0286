// What the screens ask of the rest of the game; app/ connects it. Every port has a default that does no harm.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/Task.h"

namespace vantor {

struct GameModel;

struct UIPorts {
    using Action = std::function<void()>;
    using ServiceText = std::function<std::optional<std::string>()>;

    // The account; neither text exists before sign-in.
    ServiceText servicePlayerName = [] { return std::nullopt; };
    ServiceText servicePlayerId = [] { return std::nullopt; };
    std::function<bool()> isSignedIn = [] { return false; };

    // The economy's gold; -1 while it is unknown.
    std::function<std::int64_t()> goldBalance = [] { return -1; };
    // What the bet window offers a stake from, which may be less than `goldBalance`: bets lost here and not yet
    // settled are off it. None: `goldBalance`.
    std::function<std::int64_t()> stakeBalance;
    // Reads both afresh where it can; they tell the outcome.
    std::function<Task<>()> refreshGoldBalance = [] {
        const CompletionSource<> done;
        done.TrySetResult();
        return done.GetTask();
    };

    // The lobby badge.
    std::function<Task<int>()> getTotalLobbyCountAsync = [] { return TaskFromResult(0); };
    std::function<int()> currentLobbyCount = [] { return 0; };
    std::function<double()> lobbyCheckIntervalSeconds = [] { return 180; };

    // The windows that other folders fill. The statistics window shows itself; the other two are shown first.
    Action showAllTimeStatistics = [] {};
    std::function<void(GameModel&)> showLastGameStatistics = [](GameModel&) {};
    Action showLeaderBoardsForCurrentPlayerLevel = [] {};
    Action showLobbiesAndPlayers = [] {};

    // The match.
    std::function<void(int level)> setLevel = [](int) {};
    Action exitGame = [] {};
    Action toggleSelfPlay = [] {};
    Action toggleFastPlay = [] {};
    Action toggleDebug = [] {};
    Action toggleQAI = [] {};

    // The camera and the screen.
    Action zoomIn = [] {};
    Action zoomOut = [] {};
    Action resetCachedCameraState = [] {};
    std::function<std::string()> screenStatus = [] { return ""; };

    // Sound.
    std::function<void(bool)> setMusicEnabled = [](bool) {};
    Action toggleMute = [] {};

    // Opened by the community button; may be empty.
    std::string communityUrl;
};

}  // namespace vantor
