/*
 * Runs the online start-up as one chain of coroutines and keeps the player's id and name from it.
 * InitializeServicesAndSignIn wraps RunSteps and turns its outcome into one closing event. Linking
 * the games account and loading the economy absorb their own exceptions, while one that escapes
 * another step ends the chain there. What earlier steps did then stays in force, so a failure in
 * the lobby step still leaves the player signed in.
 */
#include "account/PlayerAuthenticator.h"

#include "account/config/RemoteConfigManager.h"
#include "account/push/PushNotificationRegistrationService.h"
#include "base/Text.h"
#include "cloud/Services.h"
#include "engine/scene/GameEvent.h"
#include "engine/scene/Scene.h"
#include "profile/ClientIdentityManager.h"

namespace vantor {
namespace {

constexpr const char* kEnvironmentName = "production";

// Not a coroutine itself: an empty port throws straight from the call, and the reference to the
// port is not needed once its task has been handed back to the caller.
Task<> CallPort(const std::function<Task<>()>& port, const char* owner) {
    if (!port) throw std::runtime_error(fmt::format("{} is not available.", owner));
    return port();
}

}  // namespace

// Members are built in the order the class declares them: name_ must exist before sync_ takes it,
// and use_ before either. The ports are still unconnected at this point.
PlayerAuthenticator::PlayerAuthenticator(SceneObject& object, Dependencies dependencies, Channels channels)
    : Component(object),
      use_(dependencies),
      channels_(channels),
      name_(use_.services, scene().device()),
      gamesLink_(use_.services, use_.games, [this](std::string text) { Announce(std::move(text)); }),
      sync_(use_.services, use_.profile, name_, ports, channels.identityUploaded) {}

Task<> PlayerAuthenticator::InitializeServicesWithEnv() {
    if (use_.services.IsInitialized()) co_return;
    log().Info("Initializing the player services. Environment={}", kEnvironmentName);
    co_await use_.services.InitializeAsync(kEnvironmentName);
}

Task<> PlayerAuthenticator::InitializeServicesAndSignIn() {
    try {
        co_await RunSteps();
    } catch (const std::exception& error) {
        const std::string message = error.what();
        log().Error("❌ Authentication failed: {}", message);
        Announce(message);
        channels_.serverStatsError.RaiseData(message);
        co_return;
    }
    // Outside the try, so an exception from a listener is not reported as a failed authentication.
    channels_.serverStatsLoaded.RaiseData(std::string("ServerStats Loaded success"));
}

Task<> PlayerAuthenticator::RunSteps() {
    EnsureProfile();

    Announce("20% Initializing Player Services");
    co_await InitializeServicesWithEnv();
    Announce("25% Player Services Initialized");

    co_await SignIn();

    Announce("ℹ️ TryLinkGooglePlayGamesAsync");
    co_await TryLinkGooglePlayGamesAsync();
    Announce("ℹ️ TryLinkGooglePlayGamesAsync Finished");

    Announce("70% ApplyAdsEntitlementToCoordinator");
    ApplyAdsEntitlementToCoordinator();

    // Runs before SyncProfile so that the economy's balances are loaded by the time the profile is
    // synchronised.
    co_await LoadEconomy();

    Announce("90% Sync Client Identity");
    co_await SyncProfile();

    Announce("92% Register Push Notifications");
    co_await use_.push.RegisterDeviceForPushNotificationsAsync();

    log().Info("triggering Lobby SignIN");
    Announce("95% Init Lobby");
    co_await CallPort(ports.SignInAndJoinLobby, "LobbyManager");

    Announce("100% ServerStats Loaded success");
}

// Later steps call Identity() without checking, so a profile must exist before they run.
void PlayerAuthenticator::EnsureProfile() {
    if (use_.profile.HasIdentity()) return;
    log().Info("ℹ️ No local identity is loaded yet. Creating or loading one before the cloud sync.");
    Announce("10% Creating or loading local identity");
    use_.profile.LoadOrCreateIdentity();
    Announce("15% Identity is initiated: True");
}

Task<> PlayerAuthenticator::SignIn() {
    cloud::AuthenticationClient& authentication = use_.services.authentication;
    if (authentication.IsSignedIn()) {
        // This path skips the start of analytics, the remote config fetch and the request for a
        // name.
        AdoptSignedInPlayer();
        log().Info("✅ Already signed in. PlayerId={}", servicePlayerId_);
        co_return;
    }

    Announce("30% Starting Analytics");
    use_.services.analytics.StartDataCollection();

    Announce("40% SignIn Anonymously");
    co_await authentication.SignInAnonymouslyAsync();

    Announce("50% Fetch RemoteConfig");
    co_await use_.remoteConfig.FetchRemoteConfigAsync();
    // The id is set here already, but IsInitialized turns true only in AdoptSignedInPlayer. If the
    // name request fails in between, the id stays and IsInitialized remains false.
    servicePlayerId_ = authentication.PlayerId();
    log().Info("✅ Signed in anonymously. PlayerId={}", servicePlayerId_);

    Announce("60% Get PlayerName");
    // The returned name is only logged. The wait matters because AdoptSignedInPlayer takes the
    // name from the service afterwards.
    const std::string name = co_await authentication.GetPlayerNameAsync(/*autoGenerate=*/true);
    log().Info("PlayerName={}", name);
    AdoptSignedInPlayer();
    log().Info("SignedIn={} RawName={} CleanName={}", BoolText(authentication.IsSignedIn()),
               authentication.PlayerName(), ServicePlayerName());
}

Task<> PlayerAuthenticator::TryLinkGooglePlayGamesAsync() {
    if (!co_await gamesLink_.TryLinkAsync()) co_return;
    // Linking may have ended in a sign-in as another player, so id and name are read again.
    AdoptSignedInPlayer();
    use_.profile.Identity().GoogleConnected = true;
    log().Info("✅ Final PlayerId={}", servicePlayerId_);
}

void PlayerAuthenticator::AdoptSignedInPlayer() {
    servicePlayerId_ = use_.services.authentication.PlayerId();
    name_.TakeFromService();
    _isInitialized = true;
}

void PlayerAuthenticator::ApplyAdsEntitlementToCoordinator() {
    if (!ports.SetAdsRemovedByIap) {
        log().Warning("⚠️ AdsCoordinator reference is missing in PlayerAuthenticator. Skipping ads entitlement apply.");
        return;
    }
    const bool entitled = use_.profile.Identity().HasAdsRemovedEntitlement(runtime().clock);
    ports.SetAdsRemovedByIap(entitled);
    if (ports.ApplyCurrentAdsEntitlement) {
        ports.ApplyCurrentAdsEntitlement();
    } else {
        log().Warning("⚠️ IAPBootstrap is missing in PlayerAuthenticator. Skipping its entitlement apply.");
    }
    log().Info("✅ Applied ads entitlement to AdsCoordinator. HasAdsRemovedEntitlement={}", BoolText(entitled));
}

Task<> PlayerAuthenticator::LoadEconomy() {
    try {
        Announce("80% EconomyManager Initialize");
        // A missing port throws here and lands in the handler below like a failed call; the
        // refresh is then skipped, and the start-up goes on.
        co_await CallPort(ports.InitializeEconomyAsync, "EconomyManager");
        Announce("85% Refresh Economy");
        co_await CallPort(ports.RefreshEconomySnapshotAsync, "EconomyManager");

        const ClientIdentity& identity = use_.profile.Identity();
        log().Info("✅ Economy authoritative cache loaded before Cloud Save sync. GOLD={} HINTS={} IndicatorShows={}",
                   identity.GoldOwned, identity.HintsOwned, identity.IndicatorShowsOwned);
    } catch (const std::exception& error) {
        log().Warning(
            "⚠️ Economy refresh failed during sign-in. Keeping local ClientIdentity cache for offline UI and preventing "
            "Cloud Save from overwriting Economy-owned fields. Exception={}",
            error.what());
    }
}

Task<> PlayerAuthenticator::SyncProfile() {
    const ClientIdentity& identity = use_.profile.Identity();
    // Taken before the wait, for comparison. False before and true after applies the entitlement a
    // second time; true before needs nothing more, as RunSteps has already applied it.
    const bool wasEntitled = identity.HasAdsRemovedEntitlement(runtime().clock);
    co_await sync_.SyncClientIdentity();
    // An ad removal that was bought on another device arrives only now.
    if (!wasEntitled && identity.HasAdsRemovedEntitlement(runtime().clock)) ApplyAdsEntitlementToCoordinator();
}

void PlayerAuthenticator::Announce(std::string text) {
    channels_.debugInfo.Raise(this, std::move(text));
}

}  // namespace vantor
