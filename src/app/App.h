// One player's game: it owns everything that player has. Several can share a process.
//
// What comes from outside is handed in, so the same App runs in a window, under a script and in a test.
#pragma once

#include "account/config/RemoteConfigManager.h"
#include "account/push/PushNotificationRegistrationService.h"
#include "app/AppSettings.h"
#include "app/Channels.h"
#include "app/scenes/GameScene.h"
#include "cloud/GamesSignIn.h"
#include "cloud/Services.h"
#include "engine/audio/AudioOutput.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "engine/scene/Scene.h"
#include "profile/ClientIdentityManager.h"
#include "rules/GameModel.h"

namespace vantor {

class App {
public:
    // The runtime's loop ends with this App.
    App(const Runtime& runtime, Device& device, AudioOutput& speakers, wire::Link& link, AppSettings settings);
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    ~App();

    const Runtime runtime;
    Device& device;
    AudioOutput& speakers;
    const AppSettings settings;

    Preferences preferences;
    cloud::Services services;
    ClientIdentityManager identity;

    cloud::UnavailableGamesSignIn gamesSignIn;
    DesktopNotificationCenter notificationCenter;
    cloud::HttpClient gameConfigHost;
    cloud::HttpClient eloExplainerHost;
    RemoteConfigManager remoteConfig{services.remoteConfig};
    PushNotificationRegistrationService push{services, device, notificationCenter,
                                             [this] { return scene.FindFirst<ChallengeNotificationReceiver>(); }};
    GameModel model;

    Channels channels;
    Scene scene;
    GameScene game;
};

}  // namespace vantor
