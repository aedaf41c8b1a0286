// Each player's keys and values, in three access classes. No operation names a player: callers reach only their own.
#pragma once

#include "server/core/ServiceContext.h"
#include "wire/messages/PlayerData.h"

namespace vantor::server {

class CloudSaveService {
public:
    // A write or a delete names no more keys than a save holds.
    static constexpr std::int64_t kMaxKeys = 2000;
    static constexpr std::int64_t kMaxBytes = 2 * 1024 * 1024;
    static constexpr std::size_t kMaxKeyBytes = 255;

    explicit CloudSaveService(ServiceContext context);

    // For other services, which may reach any player and class. Write takes a JSON object, and stores all or nothing.
    std::optional<Json> Read(const std::string& playerId, wire::AccessClass access, const std::string& key);
    void Write(const std::string& playerId, wire::AccessClass access, const Json& items);
    // The count of the player's conditional writes; see `wire::SaveItems`.
    std::int64_t Revision(const std::string& playerId);

private:
    Json Load(const Caller& caller, const wire::LoadItems& request);
    void Save(const Caller& caller, const wire::SaveItems& request);
    void Delete(const Caller& caller, const wire::DeleteItems& request);
    // The record of arrived writes with this one added.
    Json NotedWrite(const std::string& playerId, const std::string& writerId, const std::string& writeId,
                    std::int64_t produced);

    Database& database_;
    Sessions& sessions_;
};

}  // namespace vantor::server
