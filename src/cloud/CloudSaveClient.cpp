/*
 * Turns loads, saves and deletions into one server call each and keeps no copy of the items, so
 * every load asks the server.
 */
#include "cloud/CloudSaveClient.h"

#include "cloud/Calls.h"
#include "wire/messages/PlayerData.h"

namespace vantor::cloud {

Task<Json> CloudSaveClient::LoadAllAsync(AccessClass access) {
    return Call(connection_, wire::LoadItems{access});
}

Task<> CloudSaveClient::SaveAsync(const Json& items, AccessClass access, std::optional<std::int64_t> ifRevision,
                                  std::string writerId, std::string writeId) {
    // An empty id becomes nullopt, so the server sees it as not given instead of as an id without
    // characters.
    const auto given = [](std::string id) { return id.empty() ? std::nullopt : std::optional(std::move(id)); };
    return Call(connection_,
                wire::SaveItems{access, items, ifRevision, given(std::move(writerId)), given(std::move(writeId))});
}

Task<> CloudSaveClient::DeleteAsync(std::vector<std::string> keys, AccessClass access) {
    return Call(connection_, wire::DeleteItems{access, std::move(keys)});
}

}  // namespace vantor::cloud
