// Sends one analytics event when a game starts and one when it ends.
#pragma once

#include "base/JsonFwd.h"
#include "engine/scene/GameEvent.h"

namespace vantor {

namespace cloud {
class AnalyticsClient;
}
class ClientIdentityManager;
class PlayerAuthenticator;

class GameAnalyticsLogger final : public Component {
public:
    static constexpr const char* GameStartEvent = "qzGameStarted";
    static constexpr const char* GameResultEvent = "qz_GameResult";

    GameAnalyticsLogger(SceneObject& object, cloud::AnalyticsClient& analytics, const ClientIdentityManager& profile,
                        const PlayerAuthenticator& authenticator)
        : Component(object), analytics_(analytics), profile_(profile), authenticator_(authenticator) {}

    // Channel responses. Without a `GameModel*` in the data, or without a profile, nothing is sent.
    void LogQzGameStart(Component* sender, const EventData& data);
    void LogQzGameResult(Component* sender, const EventData& data);

private:
    void Record(const char* eventName, const Json& gameParameters);

    cloud::AnalyticsClient& analytics_;
    const ClientIdentityManager& profile_;
    const PlayerAuthenticator& authenticator_;
};

}  // namespace vantor
