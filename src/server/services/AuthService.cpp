/*
 * Signs players in by a token or by a games account, makes new players, and keeps their names.
 * Both sign-ins find or create the player, bind the token's hash to it where needed, and end in
 * Admit, which ties the player to the connection. A player may have several tokens but at most one
 * games account. Creation runs inside the sign-in's transaction, so a failure leaves neither a
 * player without a token nor a token without a player.
 */
#include "server/services/AuthService.h"

#include "base/Crypto.h"
#include "base/Text.h"
#include "wire/PlayerName.h"

namespace vantor::server {
namespace {

constexpr int kPlayerIdLength = 28;

// The tokens table is searched and filled by this hash; the token itself is not stored. A token of
// the wrong length is refused before any query.
std::string HashOf(const std::string& token) {
    Require(token.size() == wire::kTokenLength, ErrorCode::InvalidCredentials, "The token is not valid.");
    return ToHex(Sha256(token));
}

// Gives names such as "CalmFox". There are only 16 times 16, or 256, of them, so players may share
// one; nothing here requires names to be unique.
std::string GenerateName(Random& random) {
    // Each name that these make keeps the name rule, the shortest word with the shortest animal included.
    constexpr const char* kTraits[] = {"Bold",  "Brisk", "Calm",   "Clever", "Daring", "Gentle", "Jolly", "Keen",
                                       "Lucky", "Merry", "Nimble", "Proud",  "Quiet",  "Sleek",  "Swift", "Witty"};
    constexpr const char* kAnimals[] = {"Badger", "Crane", "Falcon", "Ferret", "Finch", "Fox",   "Hare", "Heron",
                                        "Ibex",   "Lynx",  "Marten", "Otter",  "Owl",   "Raven", "Stag", "Wren"};
    const std::string trait = kTraits[random.Next() % std::size(kTraits)];
    return trait + kAnimals[random.Next() % std::size(kAnimals)];
}

}  // namespace

AuthService::AuthService(ServiceContext context, GamesCodeVerifier verifyGamesCode, const ServiceLimits& limits)
    : context_(context),
      database_(context.database),
      verifyGamesCode_(std::move(verifyGamesCode)),
      signUps_(limits.signUpsPerAddressPerMinute),
      signUpsPerMinute_(limits.signUpsPerMinute) {
    // UNIQUE lets many rows have a NULL games_account, so players who have not linked one do not
    // conflict.
    database_.Define(R"(
        CREATE TABLE IF NOT EXISTS players (
            id TEXT PRIMARY KEY, name TEXT NOT NULL, digits INTEGER NOT NULL, games_account TEXT UNIQUE) WITHOUT ROWID;
        CREATE TABLE IF NOT EXISTS tokens (hash TEXT PRIMARY KEY, player TEXT NOT NULL) WITHOUT ROWID)");
    // Whoever signs in has no player id yet, so these two must be open to anyone; the rest need
    // one.
    context.dispatcher.Handle(*this, &AuthService::SignIn, OpenTo::Anyone);
    context.dispatcher.Handle(*this, &AuthService::SignInWithGames, OpenTo::Anyone);
    context.dispatcher.Handle(*this, &AuthService::LinkWithGames);
    context.dispatcher.Handle(*this, &AuthService::GetName);
    context.dispatcher.Handle(*this, &AuthService::UpdateName);
}

std::optional<std::string> AuthService::NameOf(const std::string& playerId) {
    // Three results: nothing when there is no such player, an empty text when the player has no
    // name yet, and otherwise a name with its digits, such as "CalmFox#1234". CreatePlayer and
    // GetName rely on the difference between the first two.
    return database_.FindText("SELECT iif(name = '', '', name || '#' || digits) FROM players WHERE id = ?", playerId);
}

wire::PlayerInfo AuthService::SignIn(const Caller& caller, const wire::SignIn& request) {
    const std::string hash = HashOf(request.token);
    auto playerId = database_.FindText("SELECT player FROM tokens WHERE hash = ?", hash);
    if (!playerId) {
        Require(request.create, ErrorCode::InvalidCredentials, "The server does not know this player.");
        // CreatePlayer may refuse by throwing, which also undoes the transaction. The emplace both
        // keeps the new id for Admit and hands it to BindToken.
        database_.Transact([&] { BindToken(hash, playerId.emplace(CreatePlayer(caller))); });
    }
    return Admit(caller, *playerId);
}

wire::PlayerInfo AuthService::SignInWithGames(const Caller& caller, const wire::SignInWithGames& request) {
    const std::string hash = HashOf(request.token);
    const std::string account = VerifiedAccount(request.code);
    auto playerId = database_.FindText("SELECT id FROM players WHERE games_account = ?", account);
    // For an account that is already known, this only adds the token, so the player's tokens from
    // other sign-ins stay valid.
    database_.Transact([&] {
        if (!playerId) {
            playerId = CreatePlayer(caller);
            database_.Execute("UPDATE players SET games_account = ? WHERE id = ?", account, *playerId);
        }
        BindToken(hash, *playerId);
    });
    return Admit(caller, *playerId);
}

void AuthService::LinkWithGames(const Caller& caller, const wire::LinkWithGames& request) {
    // The condition lets through a player with no account or with this same one, so linking twice
    // succeeds. A player with a different account matches no row, and an account held by another
    // player breaks UNIQUE, which OR IGNORE turns into a skipped row. Both then count 0 changed
    // rows and end as Conflict.
    const int linked = database_.Execute(
        "UPDATE OR IGNORE players SET games_account = ?1 WHERE id = ?2 AND ifnull(games_account, ?1) = ?1",
        VerifiedAccount(request.code), caller.playerId);
    Require(linked == 1, ErrorCode::Conflict, "The games account or the player is already linked to another.");
}

wire::PlayerInfo AuthService::GetName(const Caller& caller, const wire::GetName& request) {
    const std::string name = NameOf(caller.playerId).value();
    // Goes through UpdateName, so that the generated name is checked and stored, and the next call
    // returns the same one.
    if (name.empty() && request.autoGenerate) return UpdateName(caller, {GenerateName(context_.runtime.random)});
    return {caller.playerId, name};
}

wire::PlayerInfo AuthService::UpdateName(const Caller& caller, const wire::UpdateName& request) {
    Require(wire::IsValidServicePlayerName(request.name), ErrorCode::BadRequest,
            fmt::format("A name has {}, optionally followed by {} and a locale code.", wire::PlayerNameRule(),
                        wire::kLocaleNameSeparator));
    // The digits are drawn once, at creation, and stay through a change of name: "CalmFox#1234"
    // may become "BoldOwl#1234".
    database_.Execute("UPDATE players SET name = ? WHERE id = ?", request.name, caller.playerId);
    return {caller.playerId, NameOf(caller.playerId).value()};
}

// A server that is restarted with the same seed draws ids that it has already given out.
std::string AuthService::CreatePlayer(const Caller& caller) {
    // Every player stays in the database for good, so neither one address nor a crowd of them may make many.
    const double now = context_.runtime.clock.Now();
    // Without an address, neither of the two limits below applies or is counted.
    const std::string address = context_.sessions.AddressOf(caller.session);
    // Both are asked before either is taken, so that a refusal costs the address nothing but the request.
    Require(address.empty() || signUps_.Has(address, now), ErrorCode::TooManyRequests,
            "Too many players have been made from this address. Wait a minute.");
    Require(address.empty() || allSignUps_.Has(now, signUpsPerMinute_), ErrorCode::TooManyRequests,
            "Too many players have been made lately. Wait a minute.");
    if (!address.empty()) {
        signUps_.Take(address, now);
        allSignUps_.Take(now, signUpsPerMinute_);
    }
    Random& random = context_.runtime.random;
    std::string id;
    // NameOf has a value for any player that exists, even one with an empty name, so this draws
    // again until the id is free.
    do {
        id = RandomId(random, kPlayerIdLength);
    } while (NameOf(id));
    database_.Execute("INSERT INTO players (id, name, digits) VALUES (?, '', ?)", id, random.Range(1000, 10000));
    return id;
}

std::string AuthService::VerifiedAccount(const std::string& code) const {
    // Without a verifier every code is refused, just like a code that the verifier does not
    // accept.
    const auto account = verifyGamesCode_ ? verifyGamesCode_(code) : std::nullopt;
    Require(account.has_value(), ErrorCode::InvalidCredentials, "The games sign-in code could not be verified.");
    return *account;
}

// A hash leads to one player: binding it again replaces the row, and the token then signs in the
// new player instead of the earlier one.
void AuthService::BindToken(const std::string& tokenHash, const std::string& playerId) {
    database_.Execute("INSERT OR REPLACE INTO tokens (hash, player) VALUES (?, ?)", tokenHash, playerId);
}

wire::PlayerInfo AuthService::Admit(const Caller& caller, const std::string& playerId) {
    // Called after the transaction has been committed, so a connection is not tied to a player
    // whose creation was undone. This may close the player's earlier connection.
    context_.sessions.SignIn(caller.session, playerId);
    return {playerId, NameOf(playerId).value()};
}

}  // namespace vantor::server
