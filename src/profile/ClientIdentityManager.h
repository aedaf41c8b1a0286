// Owns the player's profile: loads or creates it, saves it, and records names and finished games in it.
//
// The file is one line in the "ENC:" form. Besides the profile's fields it holds the last synced copy, in the same
// write, so that the two can never disagree about what the cloud has had, and the ids of the games recorded last at
// each level; a file without them reads as before. A file
// that is no profile is replaced by a new one, but only after a copy of it has been set aside. When the disk itself
// fails, the file is left alone and the game runs on a stand-in.
#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "base/Runtime.h"
#include "profile/ClientIdentity.h"

namespace vantor {

class Component;

// The profile as the player's cloud save held it when this device last read or wrote it. The merge tells from it
// which side has changed a field since, so that what was played here and never reached the cloud is kept, while a
// copy that another device wrote since still wins.
struct SyncedProfile {
    // Whose cloud save it is. Empty for a profile as it was created, which any player's cloud differs from only
    // where that player has made progress.
    std::string playerId;
    ClientIdentity identity;
    // What this device last sent without hearing that it arrived. The cloud may hold it, or may not.
    std::optional<ClientIdentity> unconfirmed;
    // The write that carried `unconfirmed`, and the revision it was sent over, by which the server's record of arrived
    // writes tells whether it arrived. No id in a file of an earlier version: then only the values can tell.
    std::string unconfirmedWriteId;
    std::int64_t unconfirmedRevision = 0;
    // The name under which the server notes this device's writes. Empty until its first upload.
    std::string writerId;
};

// The games whose booking the profile holds: the last one, as earlier versions kept it, and the last of each level,
// whose save may still be on the disk after a kill, however many games of other levels have been played since.
struct BookedGames {
    std::string last;
    std::map<int, std::string> byLevel;
};

class ClientIdentityManager {
public:
    static constexpr const char* IdentityFileName = "client_identity.json";

    // Loads or creates the profile. A storage error is logged.
    ClientIdentityManager(Runtime runtime, const Device& device);
    ClientIdentityManager(const ClientIdentityManager&) = delete;
    ClientIdentityManager& operator=(const ClientIdentityManager&) = delete;

    // Always the same object. Until a load has succeeded it holds the stand-in: a new player's values, never saved.
    ClientIdentity& Identity() { return identity_; }
    const ClientIdentity& Identity() const { return identity_; }
    const ClientIdentity& Current() const { return identity_; }
    // False while `Identity()` is the stand-in.
    bool HasIdentity() const { return loaded_; }

    // Without a profile the two ids are "unknown" and the others empty.
    std::string CurrentPlayerName() const { return loaded_ ? identity_.playerName : ""; }
    std::string CurrentGUID() const { return OrUnknown(identity_.guid); }
    std::string CurrentSessionID() const { return OrUnknown(identity_.sessionID); }
    std::string CurrentBuildGUID() const { return loaded_ ? identity_.buildGUID : ""; }
    std::string CurrentEmail() const { return loaded_ ? identity_.email.value_or("") : ""; }

    // These four throw FileError when the disk fails.
    ClientIdentity& LoadOrCreateIdentity();
    void SaveIdentity();
    void SetPlayerInfo(std::string name, std::string email);
    // Empty when this device does not know it, as for a profile kept by an earlier version.
    const std::optional<SyncedProfile>& LastSynced() const { return synced_; }
    // And saves the profile. Throws FileError.
    void SetLastSynced(SyncedProfile synced);
    // Answers the game-won channel, whose data is the finished game's `GameModel*`. Learn games add no statistics.
    // A game whose `SettlementId` the profile has recorded before changes nothing.
    void updateStats(Component* sender, const std::any& data);
    // The file keeps the id of the last game recorded at each level, in the same write as what it recorded. A game is
    // booked once the profile counts it, and recorded once that has been written to the file.
    bool IsGameBooked(const std::string& settlementId) const;
    bool IsGameRecorded(const std::string& settlementId) const;

private:
    std::optional<ClientIdentity> ReadFile();
    void SetAside(const std::string& content);
    std::string OrUnknown(const std::string& id) const { return loaded_ && !id.empty() ? id : "unknown"; }

    Runtime runtime_;
    const Device& device_;
    ClientIdentity identity_;
    std::optional<SyncedProfile> synced_;
    BookedGames booked_;
    BookedGames bookedOnDisk_;
    bool loaded_ = false;
};

}  // namespace vantor
