#include "server/services/CloudSaveService.h"

namespace vantor::server {

using wire::AccessClass;

namespace {

int Stored(AccessClass access) {
    Require(access >= AccessClass::Default && access <= AccessClass::Protected, ErrorCode::BadRequest,
            "There is no such access class.");
    return static_cast<int>(access);
}

}  // namespace

CloudSaveService::CloudSaveService(ServiceContext context) : database_(context.database) {
    database_.Define(R"(
        CREATE TABLE IF NOT EXISTS saves (
            player TEXT NOT NULL, access INTEGER NOT NULL, key TEXT NOT NULL, bytes INTEGER NOT NULL,
            value TEXT NOT NULL, PRIMARY KEY (player, access, key)) WITHOUT ROWID)");
    context.dispatcher.Handle(*this, &CloudSaveService::Load);
    context.dispatcher.Handle(*this, &CloudSaveService::Save);
}

std::optional<Json> CloudSaveService::Read(const std::string& playerId, AccessClass access, const std::string& key) {
    const auto text = database_.FindText("SELECT value FROM saves WHERE player = ? AND access = ? AND key = ?",
                                         playerId, Stored(access), key);
    if (!text) return std::nullopt;
    return ParseJson(*text);
}

std::int64_t CloudSaveService::Revision(const std::string& playerId) {
    const std::optional<Json> revision = Read(playerId, AccessClass::Protected, wire::kCloudSaveRevisionKey);
    return revision && revision->is_number_integer() ? revision->get<std::int64_t>() : 0;
}

void CloudSaveService::Write(const std::string& playerId, AccessClass access, const Json& items) {
    Require(items.is_object(), ErrorCode::BadRequest, "The items are a JSON object.");
    database_.Transact([&] {
        for (const auto& [key, value] : items.get_ref<const Json::object_t&>()) {
            Require(!key.empty() && key.size() <= kMaxKeyBytes, ErrorCode::BadRequest, "A key has 1 to 255 bytes.");
            const std::string text = DumpJson(value);
            // Counted as sent, so that all of a player's keys fit into one answer.
            const auto bytes = static_cast<std::int64_t>(DumpJson(key).size() + text.size());
            database_.Execute("INSERT OR REPLACE INTO saves (player, access, key, bytes, value) VALUES (?, ?, ?, ?, ?)",
                              playerId, Stored(access), key, bytes, text);
        }
        Rows usage = database_.Query("SELECT count(*), sum(bytes) FROM saves WHERE player = ?", playerId);
        Require(usage.Next() && usage.Integer(0) <= kMaxKeys && usage.Integer(1) <= kMaxBytes, ErrorCode::LimitExceeded,
                "The player's cloud save is full.");
    });
}

Json CloudSaveService::Load(const Caller& caller, const wire::LoadItems& request) {
    Json items = Json::object();
    Rows rows = database_.Query("SELECT key, value FROM saves WHERE player = ? AND access = ?", caller.playerId,
                                Stored(request.access));
    while (rows.Next()) items[rows.Text(0)] = ParseJson(rows.Text(1));
    return items;
}

void CloudSaveService::Save(const Caller& caller, const wire::SaveItems& request) {
    Require(request.access != AccessClass::Protected, ErrorCode::Forbidden, "Only the server writes protected keys.");
    if (!request.ifRevision) return Write(caller.playerId, request.access, request.items);
    database_.Transact([&] {
        Require(Revision(caller.playerId) == *request.ifRevision, ErrorCode::Conflict,
                "The cloud save has changed since it was read.");
        Write(caller.playerId, request.access, request.items);
        Write(caller.playerId, AccessClass::Protected, {{wire::kCloudSaveRevisionKey, *request.ifRevision + 1}});
    });
}

}  // namespace vantor::server
