// What a match needs from the layers above it. Every port has a default with which a match can be played.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/Task.h"

namespace vantor {

class ILearningOpponent;
class IRemoteSeat;
struct GameModel;

struct CameraZoom {
    int zoomLevelValue = 3;
    float fieldOfView = -1;  // none
};

struct MatchPorts {
    // Gold won or, if negative, lost, under the id of the game's booking: the same id for the same game however
    // often it comes. The profile's `GoldOwned` has already been changed, unless the game was recorded before.
    std::function<void(std::int64_t amount, const std::string& settlementId)> settleBet = [](std::int64_t,
                                                                                             const std::string&) {};
    // The finished game could not be saved to this file as it was booked. The save before it holds the game's id, so
    // the game is booked once all the same.
    std::function<void(const std::string& path)> gameNotSaved = [](const std::string&) {};
    // Whether the profile has recorded the finished game of this id, as it does when it takes `wonGameEvent`.
    std::function<bool(const std::string& settlementId)> gameBooked = [](const std::string&) { return false; };
    // Whether the profile's file holds that record: until it does, a finished game's save stays for the next start.
    // Empty when it does, else the file that could not be written.
    std::function<std::string(const std::string& settlementId)> unrecordedIn = [](const std::string&) {
        return std::string();
    };
    // The gold that the bet window offers a stake from, -1 while unknown; a match holds its bet to the same limits.
    // The controller starts it as the profile's `GoldOwned`.
    std::function<std::int64_t()> goldBalance;
    // Brings `goldBalance` up to date, as far as it can, before a stake is fixed against it. None: it is up to date.
    std::function<Task<>()> refreshGoldBalance;
    // Called once the result and the ratings are in the model, before `wonGameEvent`.
    std::function<void(const GameModel&)> saveLastGameStatistics = [](const GameModel&) {};
    // Stored with every save.
    std::function<CameraZoom()> cameraZoom = [] { return CameraZoom{}; };
    // How long the view of the table is still moving; the cards cannot be tapped before it rests.
    std::function<double()> secondsUntilTableInView = [] { return 0.0; };
    // Plays the computer's side while the model's `USE_QAI` is set.
    ILearningOpponent* qai = nullptr;
    // Serves every match that starts while the model's `isNetworkGame` is set.
    IRemoteSeat* remoteSeat = nullptr;
};

}  // namespace vantor
