// Brings the player online, and is the front door to their account afterwards.
//
// When it starts it runs one sequence: profile, services, sign-in, games account, ad removal, economy, cloud save,
// push, lobby. Each step is announced on `debugInfo`, and the end on exactly one of `serverStatsLoaded` and
// `serverStatsError`. Nothing is retried; after an error the game is played offline.
//
// The functions that take other players' service names apart are in ServiceName.h.
#pragma once

#include <string>

#include "account/AccountPorts.h"
#include "account/GamesAccountLink.h"
#include "account/ServiceNameKeeper.h"
#include "account/sync/CloudSaveSync.h"
#include "engine/scene/Component.h"

namespace vantor {

class GameEvent;
class PushNotificationRegistrationService;
class RemoteConfigManager;

class PlayerAuthenticator final : public Component {
public:
    struct Dependencies {
        ClientIdentityManager& profile;
        cloud::Services& services;
        cloud::GamesSignIn& games;
        RemoteConfigManager& remoteConfig;
        PushNotificationRegistrationService& push;
    };

    // The first three carry a std::string.
    struct Channels {
        GameEvent& debugInfo;
        GameEvent& serverStatsLoaded;
        GameEvent& serverStatsError;
        GameEvent& identityUploaded;
    };

    PlayerAuthenticator(SceneObject& object, Dependencies dependencies, Channels channels);

    // Connect these before the first frame.
    AccountPorts ports;

    // True from the end of the sign-in on, which is well before the end of the sequence.
    bool IsInitialized() const { return _isInitialized; }
    // Both are empty before the sign-in. The name is the clean one, without locale and digits.
    const std::string& ServicePlayerId() const { return servicePlayerId_; }
    std::string ServicePlayerName() const { return name_.ServicePlayerName(); }
    void SetServicePlayerName(std::string name) { name_.UpdateServicePlayerNameAsync(std::move(name)); }

    // The one way to initialise the services; does nothing once they are.
    Task<> InitializeServicesWithEnv();

    // Sends the whole profile to the cloud save. A failure is logged, and the task never fails.
    Task<> UploadIdentityAsync() { return sync_.UploadClientIdentity(); }
    void UploadIdentity() { UploadIdentityAsync(); }
    bool IsUploadingIdentity() const { return sync_.IsUploading(); }

private:
    void Start() override { InitializeServicesAndSignIn(); }

    Task<> InitializeServicesAndSignIn();
    Task<> RunSteps();
    void EnsureProfile();
    Task<> SignIn();
    Task<> TryLinkGooglePlayGamesAsync();
    void AdoptSignedInPlayer();
    void ApplyAdsEntitlementToCoordinator();
    Task<> LoadEconomy();
    Task<> SyncProfile();
    void Announce(std::string text);

    Dependencies use_;
    Channels channels_;
    ServiceNameKeeper name_;
    GamesAccountLink gamesLink_;
    CloudSaveSync sync_;
    std::string servicePlayerId_;
    bool _isInitialized = false;
};

}  // namespace vantor
