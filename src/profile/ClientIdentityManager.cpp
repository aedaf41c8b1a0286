#include "profile/ClientIdentityManager.h"

#include <algorithm>

#include "base/Json.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "profile/DefaultUsernameGenerator.h"
#include "profile/ProfileFields.h"
#include "profile/ProfileStatistics.h"
#include "profile/SimpleEncryption.h"
#include "rules/Levels.h"
#include "wire/PlayerName.h"

namespace vantor {
namespace {

constexpr const char* kSyncedKey = "lastSynced";
constexpr const char* kBookedKey = "lastBookedGame";
constexpr const char* kBookedByLevelKey = "bookedGames";
// One save exists for each level, so one booking for each level is all a save can still stand for. More than this
// many entries, or an id longer than a settlement's, is no record that this program wrote.
constexpr std::size_t kMostBookedLevels = 16;
constexpr std::size_t kLongestBookingId = 64;

// An entry with a key that is no number, a value that is no text, or an id of the wrong length is
// skipped alone, so the rest still counts. The limit applies to entries taken, not to those looked
// at.
BookedGames BookedIn(const std::string& json) {
    const Json object = ParseJson(json);
    BookedGames booked;
    const auto last = object.find(kBookedKey);
    if (last != object.end() && last->is_string()) booked.last = last->get<std::string>();
    const auto byLevel = object.find(kBookedByLevelKey);
    if (byLevel == object.end() || !byLevel->is_object()) return booked;
    for (auto entry = byLevel->begin(); entry != byLevel->end() && booked.byLevel.size() < kMostBookedLevels; ++entry) {
        const std::optional<int> level = ParseInt(entry.key());
        if (!level || !entry->is_string()) continue;
        std::string id = entry->get<std::string>();
        if (!id.empty() && id.size() <= kLongestBookingId) booked.byLevel[*level] = std::move(id);
    }
    return booked;
}

// A damaged copy is only a loss of knowledge: the merge then lets the cloud win, as it did before there were copies.
std::optional<SyncedProfile> SyncedIn(const std::string& json, const Log& log) {
    try {
        const Json object = ParseJson(json);
        if (!object.contains(kSyncedKey)) return std::nullopt;
        const Json& synced = object[kSyncedKey];
        std::optional<ClientIdentity> identity = ProfileFromJson(DumpJson(synced.at("identity")));
        if (!identity) return std::nullopt;
        // The player id and the identity are required: `at` throws when one is missing, and the
        // catch below gives up the whole copy. The write id, revision and writer id fall back to
        // empty or 0, so a record without them still reads.
        return SyncedProfile{synced.at("playerId").get<std::string>(),
                             std::move(*identity),
                             ProfileFromJson(DumpJson(synced.value("unconfirmed", Json()))),
                             synced.value("unconfirmedWriteId", std::string()),
                             synced.value("unconfirmedRevision", std::int64_t{0}),
                             synced.value("writerId", std::string())};
    } catch (const std::exception& error) {
        log.Warning("⚠️ The identity's last synced copy cannot be read: {}", error.what());
    }
    return std::nullopt;
}

std::string FileJson(const ClientIdentity& identity, const std::optional<SyncedProfile>& synced,
                     const BookedGames& booked) {
    if (!synced && booked.last.empty() && booked.byLevel.empty()) return ProfileToJson(identity);
    Json object = ParseJson(ProfileToJson(identity));
    if (synced) {
        const auto copy = [](const ClientIdentity& identity) { return ParseJson(ProfileToJson(identity)); };
        Json& record = object[kSyncedKey] = {{"playerId", synced->playerId}, {"identity", copy(synced->identity)}};
        if (synced->unconfirmed) {
            record["unconfirmed"] = copy(*synced->unconfirmed);
            // The revision means something only beside its write id, so both are written or
            // neither.
            if (!synced->unconfirmedWriteId.empty()) {
                record["unconfirmedWriteId"] = synced->unconfirmedWriteId;
                record["unconfirmedRevision"] = synced->unconfirmedRevision;
            }
        }
        if (!synced->writerId.empty()) record["writerId"] = synced->writerId;
    }
    // The last game under the key that an earlier version reads, and the game of each level beside it.
    if (!booked.last.empty()) object[kBookedKey] = booked.last;
    if (!booked.byLevel.empty()) {
        Json& byLevel = object[kBookedByLevelKey] = Json::object();
        for (const auto& [level, id] : booked.byLevel) byLevel[std::to_string(level)] = id;
    }
    return DumpJson(object);
}

}  // namespace

ClientIdentityManager::ClientIdentityManager(Runtime runtime, const Device& device)
    : runtime_(runtime), device_(device) {
    try {
        LoadOrCreateIdentity();
        runtime_.log.Info("<color=cyan>✅ Client Identity Loaded:</color>");
    } catch (const FileError& error) {
        runtime_.log.Error("❌ The client identity could not be {}: {}", loaded_ ? "saved" : "loaded", error.what());
        if (!loaded_) identity_ = ClientIdentity::GenerateNew(runtime_, device_);
    }
}

ClientIdentity& ClientIdentityManager::LoadOrCreateIdentity() {
    synced_.reset();
    booked_ = bookedOnDisk_ = {};
    std::optional<ClientIdentity> stored = ReadFile();
    identity_ = stored ? std::move(*stored) : ClientIdentity::GenerateNew(runtime_, device_);
    // Set before the save below, which does nothing while this is false, and after the read, so
    // that a FileError from the first read leaves it false.
    loaded_ = true;

    if (IsBlank(identity_.playerName)) {
        identity_.playerName = DefaultUsernameGenerator::GenerateUsername(runtime_.random);
    }
    // A name stored before names had their limit is kept as its first characters, which is what others see of it.
    if (CountCodePoints(identity_.playerName) > wire::kLongestPlayerName) {
        identity_.playerName = FirstCodePoints(identity_.playerName, wire::kLongestPlayerName);
        runtime_.log.Info("ℹ️ The stored player name is longer than a name may be; it is now {}.", identity_.playerName);
    }
    identity_.UpdateLastLaunch(runtime_, device_);
    // A new profile is its own synced copy, with an empty player id. It is taken after the name
    // and the launch have been dealt with, so that the two start out equal and no field looks
    // changed since.
    if (!stored) synced_ = SyncedProfile{.identity = identity_};
    SaveIdentity();
    return identity_;
}

std::optional<ClientIdentity> ClientIdentityManager::ReadFile() {
    const Log& log = runtime_.log;
    const std::string content = runtime_.files.Read(IdentityFileName).value_or("");
    if (content.empty()) {
        log.Info("ℹ️ No identity found. Created new one.");
        return std::nullopt;
    }
    if (!content.starts_with(SimpleEncryption::Prefix)) {
        log.Warning("⚠️ Old unencrypted identity detected. Deleting and creating new encrypted identity.");
        // Encrypted first, so that the copy set aside does not hold the profile as plain text.
        SetAside(SimpleEncryption::Encrypt(content));
        return std::nullopt;
    }

    try {
        const std::string json = SimpleEncryption::Decrypt(content);
        if (auto identity = ProfileFromJson(json)) {
            synced_ = SyncedIn(json, log);
            booked_ = bookedOnDisk_ = BookedIn(json);
            log.Info("✅ Loaded and decrypted existing client identity.");
            log.Info("<color=orange>ADS Removed {}", BoolText(identity->AdsRemovedPermanent));
            return identity;
        }
        log.Warning("❗ Decrypted JSON but failed to deserialize identity. Creating new one.");
    } catch (const std::runtime_error& error) {
        log.Warning("❗ Decryption failed: {}. Deleting corrupted identity.", error.what());
    }
    // Stands outside the try, so that a FileError while copying reaches the caller before
    // SaveIdentity can replace the original.
    SetAside(content);
    return std::nullopt;
}

// The file may only have been written with another key, or be one byte short of whole.
void ClientIdentityManager::SetAside(const std::string& content) {
    const std::string name = vantor::SetAside(runtime_.files, IdentityFileName, content);
    runtime_.log.Info("ℹ️ The unreadable identity is kept as {}", runtime_.files.PathOf(name));
}

void ClientIdentityManager::SaveIdentity() {
    if (!loaded_) return;
    runtime_.files.Write(IdentityFileName, SimpleEncryption::Encrypt(FileJson(identity_, synced_, booked_)));
    // Reached only when Write did not throw, so a game whose write failed stays booked but not
    // recorded.
    bookedOnDisk_ = booked_;
    runtime_.log.Info("✅ Encrypted and saved client identity locally.");
}

void ClientIdentityManager::SetLastSynced(SyncedProfile synced) {
    // Stays in memory even when the save throws; the next save that succeeds brings it to the
    // file.
    synced_ = std::move(synced);
    SaveIdentity();
}

void ClientIdentityManager::SetPlayerInfo(std::string name, std::string email) {
    identity_.playerName = std::move(name);
    identity_.HasChangedPlayerName = true;
    identity_.email = std::move(email);
    SaveIdentity();
}

void ClientIdentityManager::updateStats(Component*, const std::any& data) {
    // The pointer form yields null for an empty `any` or another type, where the reference form
    // would throw. The data must hold exactly a `GameModel*`; a `const GameModel*` does not match.
    GameModel* const* model = std::any_cast<GameModel*>(&data);
    if (!model || !*model) {
        runtime_.log.Warning("ClientIdentityManager.updateStats received missing game stats data.");
        return;
    }
    if (!loaded_) LoadOrCreateIdentity();

    const GameModel& game = **model;
    // Booked, not recorded, decides here: if the write of the first call threw, the statistics are
    // in memory already, and a second call must only save them.
    if (IsGameBooked(game.SettlementId)) {
        runtime_.log.Info("ClientIdentityManager.updateStats: the game {} is recorded already.", game.SettlementId);
        // The write that recorded it may have failed.
        if (!IsGameRecorded(game.SettlementId)) SaveIdentity();
        return;
    }
    const bool learning = game.Player.PlayerLevel == kLevelLearn;
    // A learn game is booked without being counted, so without an id it leaves nothing to save.
    if (learning && game.SettlementId.empty()) return;
    if (!learning) {
        AddOverallStats(identity_, game);
        AddStatsForLevel(identity_, game);
        AddEloHistory(identity_, game);
    }
    // In the same write as the statistics and the rating that the match has set, so that a restart neither loses the
    // game nor records it again.
    if (!game.SettlementId.empty()) {
        booked_.last = game.SettlementId;
        booked_.byLevel[game.Player.PlayerLevel] = game.SettlementId;
    }
    SaveIdentity();
}

namespace {

// The last id is looked at on its own because a file may hold it without any level entry. With "b"
// as the last and the levels 1: "a" and 2: "b", both ids are held. An empty id never is, so games
// without one cannot be recognised as repeats.
bool Holds(const BookedGames& booked, const std::string& settlementId) {
    if (settlementId.empty()) return false;
    if (settlementId == booked.last) return true;
    return std::ranges::any_of(booked.byLevel, [&](const auto& entry) { return entry.second == settlementId; });
}

}  // namespace

bool ClientIdentityManager::IsGameBooked(const std::string& settlementId) const {
    return Holds(booked_, settlementId);
}

bool ClientIdentityManager::IsGameRecorded(const std::string& settlementId) const {
    return Holds(bookedOnDisk_, settlementId);
}

}  // namespace vantor
