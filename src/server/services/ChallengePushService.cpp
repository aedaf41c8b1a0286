#include "server/services/ChallengePushService.h"

#include <algorithm>

#include "base/Crypto.h"
#include "base/TimeFormat.h"
#include "server/services/AuthService.h"
#include "server/services/CloudSaveService.h"
#include "server/services/LobbyService.h"

namespace vantor::server {

using wire::PendingChallengeRecord;

namespace {

constexpr std::size_t kTokenBytes = 24;
constexpr std::size_t kIdBytes = 16;
// Where the game keeps the sender's rating and level among its profile's public values.
constexpr auto kRatingKey = "ELOPvP32A";
constexpr auto kLevelKey = "playerLevel";
constexpr auto kPending = "pending";
constexpr auto kOpened = "opened";
constexpr auto kDeclined = "declined";
constexpr auto kDismissed = "dismissed";
constexpr std::string_view kMarks[] = {kOpened, "accepted", kDeclined, kDismissed};
// Also the answer about somebody else's challenge, so that its existence stays unknown.
constexpr auto kUnknown = "The challenge does not exist or has expired.";
constexpr auto kAnswered = "The challenge has been answered already.";

bool IsUnanswered(const PendingChallengeRecord& challenge) {
    return challenge.status == kPending || challenge.status == kOpened;
}

PendingChallengeRecord ReadRecord(const std::string& text) {
    return FromJson<PendingChallengeRecord>(ParseJson(text));
}

}  // namespace

ChallengePushService::ChallengePushService(ServiceContext context, AuthService& auth, CloudSaveService& cloudSave,
                                           LobbyService& lobbies)
    : context_(context),
      auth_(auth),
      cloudSave_(cloudSave),
      lobbies_(lobbies),
      playerGone_(
          context.sessions.onPlayerGone.Connect([this](const std::string& playerId) { listening_.erase(playerId); })) {
    context.database.Define(R"(
        CREATE TABLE IF NOT EXISTS push_tokens (player TEXT PRIMARY KEY, token TEXT NOT NULL) WITHOUT ROWID;
        CREATE TABLE IF NOT EXISTS challenges (
            receiver TEXT NOT NULL, id TEXT NOT NULL, sender TEXT NOT NULL, expires INTEGER NOT NULL,
            status TEXT NOT NULL, record TEXT NOT NULL, UNIQUE (receiver, id));
        CREATE INDEX IF NOT EXISTS challenges_by_sender ON challenges (sender);
        CREATE INDEX IF NOT EXISTS challenges_by_expiry ON challenges (expires))");

    Dispatcher& dispatcher = context.dispatcher;
    const std::string module = wire::kChallengePushModule;
    dispatcher.Handle(*this, &ChallengePushService::Register);
    dispatcher.HandleFunction(module, wire::CreateChallengeRequest::kFunction, *this, &ChallengePushService::Create);
    dispatcher.HandleFunction(module, wire::GetPendingChallengeRequest::kFunction, *this,
                              &ChallengePushService::GetPending);
    dispatcher.HandleFunction(module, wire::MarkChallengeConsumed::kFunction, *this,
                              &ChallengePushService::MarkConsumed);
    dispatcher.HandleFunction(module, wire::GetPushAvailabilityForPlayers::kFunction, *this,
                              &ChallengePushService::GetAvailability);
}

std::string ChallengePushService::Register(const Caller& caller, const wire::RegisterForPush&) {
    std::optional<std::string> token = IssuedToken(caller.playerId);
    if (!token) {
        token = ToHex(SecureRandomBytes(kTokenBytes));
        context_.database.Execute("INSERT INTO push_tokens (player, token) VALUES (?, ?)", caller.playerId, *token);
    }
    listening_.insert(caller.playerId);

    Rows waiting = context_.database.Query(R"(
        SELECT record FROM (
            SELECT rowid AS age, record FROM challenges WHERE receiver = ? AND status = ? AND expires > ?
            ORDER BY age DESC LIMIT ?)
        ORDER BY age)",
                                           caller.playerId, std::string(kPending), context_.runtime.clock.UnixSeconds(),
                                           kMaxWaiting);
    while (waiting.Next()) Deliver(ReadRecord(waiting.Text(0)));
    return *token;
}

wire::ChallengePushCreateResponse ChallengePushService::Create(const Caller& caller,
                                                               const wire::CreateChallengeRequest& request) {
    ForEachField(request, [](const char* name, const std::string& text) {
        Require(text.size() <= kMaxTextBytes, ErrorCode::BadRequest, std::string(name) + " is too long.");
    });
    Require(request.receiverPlayerId != caller.playerId, ErrorCode::BadRequest, "Nobody challenges themselves.");
    Require(IssuedToken(request.receiverPlayerId).has_value(), ErrorCode::NotFound,
            "That player cannot receive push notifications.");

    Database& database = context_.database;
    const UtcTime now = context_.runtime.clock.UtcNow();
    const std::int64_t expires = ToUnixSeconds(now) + kValidSeconds;
    database.Execute("DELETE FROM challenges WHERE expires <= ?", ToUnixSeconds(now));
    Require(database.FindInteger("SELECT count(*) FROM challenges WHERE sender = ?", caller.playerId) < kMaxPerSender,
            ErrorCode::LimitExceeded, "The player has sent too many challenges.");

    // The request's id and its texts about the two players are ignored.
    const PendingChallengeRecord challenge{.challengeId = "challenge_" + ToHex(SecureRandomBytes(kIdBytes)),
                                           .type = "challenge",
                                           .status = kPending,
                                           .senderPlayerId = caller.playerId,
                                           .senderPlayerName = auth_.NameOf(caller.playerId).value_or(""),
                                           .senderElo = PublicNumber(caller.playerId, kRatingKey),
                                           .senderLevel = PublicNumber(caller.playerId, kLevelKey),
                                           .senderLobbyId = lobbies_.LobbyOf(caller.playerId),
                                           .receiverPlayerId = request.receiverPlayerId,
                                           .receiverPlayerName = auth_.NameOf(request.receiverPlayerId).value_or(""),
                                           .createdUtc = FormatRoundTrip(now),
                                           .expiresUtc = FormatRoundTrip(FromUnixSeconds(expires))};
    database.Execute("INSERT INTO challenges (receiver, id, sender, expires, status, record) VALUES (?, ?, ?, ?, ?, ?)",
                     challenge.receiverPlayerId, challenge.challengeId, caller.playerId, expires, challenge.status,
                     DumpJson(ToJson(challenge)));

    return {.challengeId = challenge.challengeId,
            .receiverPlayerId = challenge.receiverPlayerId,
            .receiverPlayerName = challenge.receiverPlayerName,
            .createdUtc = challenge.createdUtc,
            .expiresUtc = challenge.expiresUtc,
            .pushSendAttempted = true,
            .pushSendSucceeded = true,
            .pushSendStatusCode = Deliver(challenge) ? "delivered" : "queued"};
}

wire::PendingChallengeResponse ChallengePushService::GetPending(const Caller& caller,
                                                                const wire::GetPendingChallengeRequest& request) {
    const std::optional<PendingChallengeRecord> found = Find(caller.playerId, request.challengeId);
    const PendingChallengeRecord record = found.value_or(PendingChallengeRecord{});
    const bool valid = found && IsUnanswered(record);
    return {.success = valid,
            .error = valid ? "" : (found ? kAnswered : kUnknown),
            .challenge = valid ? record : PendingChallengeRecord{},
            .lookupReceiverPlayerId = caller.playerId,
            .lookupChallengeId = request.challengeId,
            .recordStatus = record.status,
            .recordReceiverPlayerId = record.receiverPlayerId,
            .recordSenderPlayerId = record.senderPlayerId,
            .recordSenderLobbyId = record.senderLobbyId,
            .recordCreatedUtc = record.createdUtc,
            .recordExpiresUtc = record.expiresUtc,
            .recordConsumedUtc = record.consumedUtc};
}

wire::MarkChallengeConsumedResponse ChallengePushService::MarkConsumed(const Caller& caller,
                                                                       const wire::MarkChallengeConsumed& request) {
    Require(std::ranges::count(kMarks, request.status) == 1, ErrorCode::BadRequest, "There is no such status.");
    std::optional<PendingChallengeRecord> challenge = Find(caller.playerId, request.challengeId);
    if (!challenge) return {false, request.challengeId, "", kUnknown};
    if (!IsUnanswered(*challenge)) return {false, request.challengeId, challenge->status, kAnswered};

    challenge->status = request.status;
    challenge->consumedUtc = FormatRoundTrip(context_.runtime.clock.UtcNow());
    context_.database.Execute("UPDATE challenges SET status = ?, record = ? WHERE receiver = ? AND id = ?",
                              challenge->status, DumpJson(ToJson(*challenge)), caller.playerId, request.challengeId);
    if (request.status == kDeclined || request.status == kDismissed) TellSender(*challenge);
    return {true, request.challengeId, request.status, ""};
}

wire::PushAvailabilityResponse ChallengePushService::GetAvailability(
    const Caller& caller, const wire::GetPushAvailabilityForPlayers& request) {
    Require(request.playerIds.size() <= kMaxPlayersPerQuery, ErrorCode::LimitExceeded,
            "A query names at most 500 players.");
    // Each player costs four lookups. Charged at a little less than that, so that a game that turns the pages of
    // the leaderboards stays well inside its allowance.
    constexpr double kPlayersPerRequest = 5;
    context_.sessions.Charge(caller, static_cast<double>(request.playerIds.size()) / kPlayersPerRequest);
    wire::PushAvailabilityResponse response;
    for (const std::string& playerId : request.playerIds) response.players.push_back(AvailabilityOf(playerId));
    return response;
}

// A device is reachable once it has put the token that it was given into its player's cloud save.
wire::PushAvailabilityPlayerResponse ChallengePushService::AvailabilityOf(const std::string& playerId) {
    const std::string saved = SavedText(playerId, "push_token");
    if (saved.empty()) return {.playerId = playerId, .reason = "no_token"};
    if (saved != IssuedToken(playerId)) return {.playerId = playerId, .reason = "invalid_token"};
    return {playerId, true, SavedText(playerId, "push_platform"), SavedText(playerId, "push_token_updated_utc"), "ok"};
}

// As the sender's game keeps its profile, which the receiver's game also reads from the lobby and the leaderboard.
std::string ChallengePushService::PublicNumber(const std::string& playerId, const std::string& key) {
    const std::optional<Json> value = cloudSave_.Read(playerId, wire::AccessClass::Public, key);
    return value && value->is_number_integer() ? std::to_string(value->get<std::int64_t>()) : "";
}

std::optional<std::string> ChallengePushService::IssuedToken(const std::string& playerId) {
    return context_.database.FindText("SELECT token FROM push_tokens WHERE player = ?", playerId);
}

// The player wrote it and others will read it, so anything but a short text counts as absent.
std::string ChallengePushService::SavedText(const std::string& playerId, const std::string& key) {
    const std::optional<Json> value = cloudSave_.Read(playerId, wire::AccessClass::Default, key);
    const std::string text = value && value->is_string() ? value->get<std::string>() : "";
    return text.size() <= kMaxTextBytes ? text : "";
}

std::optional<PendingChallengeRecord> ChallengePushService::Find(const std::string& receiverId,
                                                                 const std::string& challengeId) {
    const auto text =
        context_.database.FindText("SELECT record FROM challenges WHERE receiver = ? AND id = ? AND expires > ?",
                                   receiverId, challengeId, context_.runtime.clock.UnixSeconds());
    if (!text) return std::nullopt;
    return ReadRecord(*text);
}

bool ChallengePushService::Deliver(const PendingChallengeRecord& challenge) const {
    if (!listening_.contains(challenge.receiverPlayerId)) return false;
    return context_.sessions.Send(challenge.receiverPlayerId, wire::PushNotification{{
                                                                  {"type", challenge.type},
                                                                  {"challengeId", challenge.challengeId},
                                                                  {"senderPlayerId", challenge.senderPlayerId},
                                                                  {"senderName", challenge.senderPlayerName},
                                                                  {"senderElo", challenge.senderElo},
                                                                  {"senderLevel", challenge.senderLevel},
                                                                  {"senderLobbyId", challenge.senderLobbyId},
                                                              }});
}

// A sender who is there learns that the challenge will not be played; one who is not finds it expired later.
void ChallengePushService::TellSender(const PendingChallengeRecord& challenge) const {
    if (!listening_.contains(challenge.senderPlayerId)) return;
    context_.sessions.Send(challenge.senderPlayerId, wire::PushNotification{{
                                                         {"type", wire::kChallengeAnswerType},
                                                         {"challengeId", challenge.challengeId},
                                                         {"status", challenge.status},
                                                     }});
}

}  // namespace vantor::server
