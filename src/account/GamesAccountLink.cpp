/*
 * Gets a server auth code from the device's games sign-in and uses it to link the current player,
 * or to sign in with it when the service fails the link. The steps report failure by throwing, and
 * TryLinkAsync alone turns that into false, so its caller can go on with the anonymous session.
 */
#include "account/GamesAccountLink.h"

#include "base/Text.h"
#include "cloud/GamesSignIn.h"
#include "cloud/Services.h"

namespace vantor {

GamesAccountLink::GamesAccountLink(cloud::Services& services, cloud::GamesSignIn& games,
                                   std::function<void(std::string)> announce)
    : TaskOwner(services.runtime.loop), services_(services), games_(games), announce_(std::move(announce)) {}

Task<bool> GamesAccountLink::TryLinkAsync() {
    try {
        announce_("SignInToGooglePlayGamesAsync");
        co_await LinkOrSignIn(co_await SignInToGooglePlayGamesAsync());
        co_return true;
    } catch (const std::exception& error) {
        loop().log().Warning(
            "⚠️ Google Play Games link/sign-in skipped or failed. Falling back to anonymous session. Exception={}",
            error.what());
        co_return false;
    }
}

Task<std::string> GamesAccountLink::SignInToGooglePlayGamesAsync() {
    const cloud::GamesSignInStatus status = co_await games_.Authenticate();
    if (status != cloud::GamesSignInStatus::Success) {
        throw std::runtime_error(fmt::format("Google Play Games auth failed: {}", ToString(status)));
    }
    const std::string code = co_await games_.RequestServerSideAccess(/*forceRefreshToken=*/true);
    if (IsBlank(code)) throw std::runtime_error("Empty server auth code.");
    loop().log().Info("✅ Google Play Games server auth code acquired.");
    co_return code;
}

// The code is taken by value, so it stays in the coroutine's frame for both calls across the
// waits.
Task<> GamesAccountLink::LinkOrSignIn(std::string code) {
    const Log& log = loop().log();
    try {
        co_await services_.authentication.LinkWithGooglePlayGamesAsync(code);
        log.Info("✅ The player is linked with Google Play Games.");
        co_return;
    } catch (const wire::ServiceError& error) {
        // This chooses only the wording; either way the sign-in below is tried. Exceptions of
        // other types leave at once and skip it.
        const bool refused =
            error.code == wire::ErrorCode::Conflict || error.code == wire::ErrorCode::InvalidCredentials;
        log.Warning("⚠️ LinkWithGooglePlayGamesAsync {}. Trying SignInWithGooglePlayGamesAsync. Message={}",
                    refused ? "failed" : "request failed", error.what());
    }
    // Stands after the handler because co_await is not allowed inside a catch block.
    co_await services_.authentication.SignInWithGooglePlayGamesAsync(code);
    log.Info("✅ The player is signed in through Google Play Games.");
}

}  // namespace vantor
