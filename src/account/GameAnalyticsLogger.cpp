/*
 * Turns the start and the end of a game into analytics events. Both handlers take the game out of
 * the event data and hand their own figures to Record, which adds the player's rating, level, name
 * and id and sends the event.
 */
#include "account/GameAnalyticsLogger.h"

#include "account/PlayerAuthenticator.h"
#include "base/Json.h"
#include "cloud/AnalyticsClient.h"
#include "profile/ClientIdentityManager.h"
#include "rules/GameModel.h"

namespace vantor {
namespace {

const GameModel* ModelIn(const EventData& data) {
    // any_cast matches the exact type, so a const GameModel* in the data gives null here, just as
    // empty data does.
    GameModel* const* model = std::any_cast<GameModel*>(&data);
    return model ? *model : nullptr;
}

}  // namespace

void GameAnalyticsLogger::LogQzGameStart(Component*, const EventData& data) {
    if (const GameModel* game = ModelIn(data)) Record(GameStartEvent, {{"qzPlayerGameGoldBet", game->Player.BetGold}});
}

void GameAnalyticsLogger::LogQzGameResult(Component*, const EventData& data) {
    if (const GameModel* game = ModelIn(data)) {
        Record(GameResultEvent,
               {{"qzPlayerGamePoints", game->Player.GamePoints}, {"qzOpponentGamePoints", game->Opponent.GamePoints}});
    }
}

void GameAnalyticsLogger::Record(const char* eventName, const Json& gameParameters) {
    if (!profile_.HasIdentity()) return;
    // The rating is that of Normal, whatever level is played.
    Json parameters = {{"qzPLayerELO", profile_.Identity().ELO}, {"qzPlayerLevel", profile_.Identity().playerLevel}};
    // On equal keys the game's figures win over rating and level, while name and id, set
    // afterwards, cannot be replaced by them.
    parameters.update(gameParameters);
    parameters["PlayerName"] = authenticator_.ServicePlayerName();
    parameters["cloudPlayerID"] = authenticator_.ServicePlayerId();
    try {
        analytics_.RecordEvent(eventName, parameters);
    } catch (const std::exception& error) {
        log().Error("❌ Failed to record the analytics event {}: {}", eventName, error.what());
    }
}

}  // namespace vantor
