// Turns the results of start-up, the sign-in and the version gate, into screens.
#pragma once

#include "engine/scene/GameEvent.h"

namespace vantor {

class UIController;
struct ClientIdentity;

class APPDirector final : public Component {
public:
    APPDirector(SceneObject& object, UIController& uiController, const ClientIdentity& profile)
        : Component(object), uiController(uiController), profile_(profile) {}

    void onServerStatsLoaded();
    void OnServerStatsError(Component* sender, const EventData& errorText);
    // Both carry a RemoteAppUpdateInfo.
    void OnTooOldVersionDetected(Component* sender, const EventData& data);
    void OnNewerVersionDetected(Component* sender, const EventData& data);

private:
    Routine QuitAfterDelay(float delaySeconds);

    UIController& uiController;
    const ClientIdentity& profile_;
};

}  // namespace vantor
