/*
 * Signs the device in with a token from its file and remembers the player that the server answers
 * with. Both ways of signing in take the token from Token(), await the server and end in Become(),
 * which sets the state, then the greeting, and then raises onSignedIn. A failed call throws at the
 * co_await, so the earlier player stays.
 */
#include "cloud/AuthenticationClient.h"

#include "base/Crypto.h"
#include "base/Text.h"
#include "cloud/Calls.h"
#include "wire/messages/Auth.h"

namespace vantor::cloud {

// The hash turns any server key into a plain file name: 64 hex digits, of which the first 32 are
// kept. Changing this would leave existing tokens unfound.
AuthenticationClient::AuthenticationClient(Runtime runtime, ServiceConnection& connection, const std::string& serverKey)
    : TaskOwner(runtime.loop),
      runtime_(runtime),
      connection_(connection),
      tokenFile_("tokens/" + ToHex(Sha256(serverKey)).substr(0, 32)) {}

Task<> AuthenticationClient::SignInAnonymouslyAsync() {
    if (IsSignedIn()) return {};
    // Reached only while nobody is signed in, so a finished task here is no success and a new
    // attempt starts. A running one is handed out again.
    if (signIn_.IsDone()) signIn_ = SignIn();
    return signIn_;
}

Task<> AuthenticationClient::SignIn() {
    const std::string token = Token();
    Become(co_await Call(connection_, wire::SignIn{token, true}), token);
}

Task<std::string> AuthenticationClient::GetPlayerNameAsync(bool autoGenerate) {
    playerName_ = (co_await Call(connection_, wire::GetName{autoGenerate})).playerName;
    co_return playerName_;
}

Task<std::string> AuthenticationClient::UpdatePlayerNameAsync(std::string name) {
    playerName_ = (co_await Call(connection_, wire::UpdateName{std::move(name)})).playerName;
    co_return playerName_;
}

Task<> AuthenticationClient::LinkWithGooglePlayGamesAsync(std::string authCode) {
    return Call(connection_, wire::LinkWithGames{std::move(authCode)});
}

Task<> AuthenticationClient::SignInWithGooglePlayGamesAsync(std::string authCode) {
    // The token is kept across the wait, so that the greeting carries the very one that the server
    // has just accepted.
    const std::string token = Token();
    Become(co_await Call(connection_, wire::SignInWithGames{token, std::move(authCode)}), token);
}

// A new token is on disk before the server sees it, so no player is ever made whom the device cannot find again.
std::string AuthenticationClient::Token() {
    if (const auto stored = runtime_.files.Read(tokenFile_)) {
        // White space around the token, such as a final line break, does no harm. Text of another
        // length is copied aside before the new token overwrites it.
        if (Trim(*stored).size() == wire::kTokenLength) return std::string(Trim(*stored));
        runtime_.files.Write(tokenFile_ + ".damaged", *stored);
        runtime_.log.Warning("[Services] {} is damaged; signing in as a new player.",
                             runtime_.files.PathOf(tokenFile_));
    }
    // Each byte gives two hex digits, so the length has to be even; otherwise the next start would
    // take the token for damaged.
    const std::string token = ToHex(SecureRandomBytes(wire::kTokenLength / 2));
    runtime_.files.Write(tokenFile_, token);
    return token;
}

void AuthenticationClient::Become(const wire::PlayerInfo& player, const std::string& token) {
    playerId_ = player.playerId;
    playerName_ = player.playerName;
    // The greeting is in place before the signal, so a listener whose call opens a new connection
    // is already introduced as this player.
    connection_.SetGreeting(wire::SignIn::kName, ToJson(wire::SignIn{token, false}));
    onSignedIn.Emit();
}

}  // namespace vantor::cloud
