// Runs of the game's account side against the real server, with the shop's and the lobby's ports answered by hand.
#pragma once

#include <gtest/gtest.h>

#include <list>

#include "account/PlayerAuthenticator.h"
#include "account/config/RemoteConfigManager.h"
#include "account/push/PushNotificationRegistrationService.h"
#include "base/Json.h"
#include "cloud/GamesSignIn.h"
#include "engine/device/Device.h"
#include "engine/scene/GameEvent.h"
#include "engine/scene/Scene.h"
#include "profile/ClientIdentityManager.h"
#include "support/TestServer.h"

namespace vantor::test {

class FakeGamesSignIn final : public cloud::GamesSignIn {
public:
    Task<cloud::GamesSignInStatus> Authenticate() override {
        return TaskFromResult(code ? cloud::GamesSignInStatus::Success : cloud::GamesSignInStatus::Canceled);
    }
    Task<std::string> RequestServerSideAccess(bool) override { return TaskFromResult(*code); }

    // Without one, the player cancels.
    std::optional<std::string> code;
};

// Its user never answers the request.
class FakeNotificationCenter final : public DesktopNotificationCenter {
public:
    PermissionStatus Permission() const override { return permission; }
    void RequestPermission() override { permission = PermissionStatus::RequestPending; }

    PermissionStatus permission = PermissionStatus::Allowed;
};

// What lasts from one run to the next.
struct Phone {
    MemoryFiles files;
    HeadlessDevice device;
    FakeGamesSignIn games;
    FakeNotificationCenter notifications;
};

// One run of the game. Nothing happens until the loop runs, so a test can set its faults first.
class GameRun {
public:
    GameRun(TestRuntime& test, TestServer& server, Phone& phone)
        : test(test), phone(phone), client(server.AddClient(&phone.files)) {
        Listen(debugInfo, [this](const std::string& text) { progress.push_back(text); });
        Listen(loaded, [this](const std::string& text) { end += "loaded: " + text; });
        Listen(failed, [this](const std::string& text) { end += "error: " + text; });
        Listen(uploaded, [this](const std::string&) { ++uploads; });

        AccountPorts& ports = authenticator.ports;
        ports.SetAdsRemovedByIap = [this](bool entitled) { adsRemoved = entitled; };
        ports.ApplyCurrentAdsEntitlement = [] {};
        ports.InitializeEconomyAsync = ports.SignInAndJoinLobby = [] { return Task<>(); };
        ports.RefreshEconomySnapshotAsync = [this] {
            economy = {true, true, true, true};
            return Task<>();
        };
        ports.EconomySnapshots = [this] { return economy; };
    }

    GameRun& Finish() {
        EXPECT_TRUE(test.RunUntil([this] { return !end.empty(); }, 60));
        return *this;
    }
    ClientIdentity& Identity() { return profile.Identity(); }
    Json Cloud(cloud::AccessClass access) { return test.Await(client.services.cloudSave.LoadAllAsync(access)); }

    TestRuntime& test;
    Phone& phone;
    TestClient& client;
    ClientIdentityManager profile{client.services.runtime, phone.device};
    RemoteConfigManager remoteConfig{client.services.remoteConfig};
    ChallengeNotificationReceiver* challengeManager = nullptr;
    PushNotificationRegistrationService push{client.services, phone.device, phone.notifications,
                                             [this] { return challengeManager; }};
    GameEvent debugInfo, loaded, failed, uploaded;
    Scene scene{client.services.runtime, phone.device};
    PlayerAuthenticator& authenticator = scene.AddObject("Account").Add<PlayerAuthenticator>(
        PlayerAuthenticator::Dependencies{profile, client.services, phone.games, remoteConfig, push},
        PlayerAuthenticator::Channels{debugInfo, loaded, failed, uploaded});

    std::vector<std::string> progress;
    // Every raise of the two closing channels.
    std::string end;
    int uploads = 0;
    bool adsRemoved = false;
    EconomySnapshotFlags economy;

private:
    void Listen(GameEvent& channel, std::function<void(const std::string&)> handler) {
        authenticator.object().Add<GameEventListener>(channel, [handler](Component*, const EventData& data) {
            handler(data.has_value() ? std::any_cast<std::string>(data) : "");
        });
    }
};

class AccountTest : public testing::Test, public TestRuntime {
protected:
    static constexpr const char* kLoaded = "loaded: ServerStats Loaded success";

    explicit AccountTest(server::ServerOptions options = {}) : server(*this, std::move(options)) {}

    GameRun& Launch(Phone& device) { return runs_.emplace_back(*this, server, device); }
    GameRun& Launch() { return Launch(phone); }
    Phone& NewPhone() { return phones_.emplace_back(); }

private:
    std::list<Phone> phones_;

protected:
    Phone& phone = NewPhone();
    TestServer server;

private:
    std::list<GameRun> runs_;
};

}  // namespace vantor::test
