#include "server/services/CloudSaveService.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_set>

namespace vantor::server {

using wire::AccessClass;

namespace {

// What a call that reads or writes so many keys (and bytes) weighs in plain requests: somewhat less than services_bench
// measures it to cost, so that a game whose save is full loads it and clears out its old records well within a
// minute's allowance.
double WeightOf(std::int64_t keys, double bytes = 0) {
    constexpr double kKeysPerRequest = 8;
    constexpr double kBytesPerRequest = 8192;
    return static_cast<double>(keys) / kKeysPerRequest + bytes / kBytesPerRequest;
}

int Stored(AccessClass access) {
    Require(access >= AccessClass::Default && access <= AccessClass::Protected, ErrorCode::BadRequest,
            "There is no such access class.");
    return static_cast<int>(access);
}

}  // namespace

CloudSaveService::CloudSaveService(ServiceContext context) : database_(context.database), sessions_(context.sessions) {
    database_.Define(R"(
        CREATE TABLE IF NOT EXISTS saves (
            player TEXT NOT NULL, access INTEGER NOT NULL, key TEXT NOT NULL, bytes INTEGER NOT NULL,
            value TEXT NOT NULL, PRIMARY KEY (player, access, key)) WITHOUT ROWID)");
    context.dispatcher.Handle(*this, &CloudSaveService::Load);
    context.dispatcher.Handle(*this, &CloudSaveService::Save);
    context.dispatcher.Handle(*this, &CloudSaveService::Delete);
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
    Require(std::ssize(items) <= kMaxKeys, ErrorCode::LimitExceeded,
            "A write holds at most 2,000 keys, as many as a cloud save holds.");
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
    Rows usage = database_.Query("SELECT count(*), total(bytes) FROM saves WHERE player = ? AND access = ?",
                                 caller.playerId, Stored(request.access));
    usage.Next();
    sessions_.Charge(caller, WeightOf(usage.Integer(0), usage.Real(1)));
    Json items = Json::object();
    Rows rows = database_.Query("SELECT key, value FROM saves WHERE player = ? AND access = ?", caller.playerId,
                                Stored(request.access));
    while (rows.Next()) items[rows.Text(0)] = ParseJson(rows.Text(1));
    return items;
}

void CloudSaveService::Save(const Caller& caller, const wire::SaveItems& request) {
    Require(request.access != AccessClass::Protected, ErrorCode::Forbidden, "Only the server writes protected keys.");
    for (const auto& id : {request.writerId, request.writeId}) {
        Require(!id || (!id->empty() && id->size() <= wire::kMaxWriteIdBytes), ErrorCode::BadRequest,
                "A writer or write id has 1 to 64 bytes.");
    }
    Require(request.items.is_object(), ErrorCode::BadRequest, "The items are a JSON object.");
    for (const char* key : {wire::kCloudSaveRevisionKey, wire::kCloudSaveWritersKey}) {
        Require(!request.items.contains(key), ErrorCode::BadRequest,
                fmt::format("{} is the server's own key, in the protected class.", key));
    }
    sessions_.Charge(caller, WeightOf(std::ssize(request.items)));
    if (!request.ifRevision) return Write(caller.playerId, request.access, request.items);
    database_.Transact([&] {
        Require(Revision(caller.playerId) == *request.ifRevision, ErrorCode::Conflict,
                "The cloud save has changed since it was read.");
        const std::int64_t produced = *request.ifRevision + 1;
        Write(caller.playerId, request.access, request.items);
        Json revision = {{wire::kCloudSaveRevisionKey, produced}};
        if (request.writerId && request.writeId) {
            revision[wire::kCloudSaveWritersKey] =
                NotedWrite(caller.playerId, *request.writerId, *request.writeId, produced);
        }
        Write(caller.playerId, AccessClass::Protected, revision);
    });
}

void CloudSaveService::Delete(const Caller& caller, const wire::DeleteItems& request) {
    const int access = Stored(request.access);
    Require(request.access != AccessClass::Protected, ErrorCode::Forbidden, "Only the server writes protected keys.");
    Require(std::ssize(request.keys) <= kMaxKeys, ErrorCode::LimitExceeded,
            "A delete names at most 2,000 keys, as many as a cloud save holds.");
    for (const std::string& key : request.keys) {
        Require(!key.empty() && key.size() <= kMaxKeyBytes, ErrorCode::BadRequest, "A key has 1 to 255 bytes.");
    }
    sessions_.Charge(caller, WeightOf(std::ssize(request.keys)));
    // Only the keys that are there cost a change, so a delete of keys that are not costs little more than reading it.
    std::unordered_set<std::string> stored;
    {
        Rows keys = database_.Query("SELECT key FROM saves WHERE player = ? AND access = ?", caller.playerId, access);
        while (keys.Next()) stored.insert(keys.Text(0));
    }
    database_.Transact([&] {
        for (const std::string& key : request.keys) {
            if (stored.erase(key) == 0) continue;
            database_.Execute("DELETE FROM saves WHERE player = ? AND access = ? AND key = ?", caller.playerId, access,
                              key);
        }
    });
}

// Old writes make room for new ones: a writer's oldest, and the writer that has been silent longest.
Json CloudSaveService::NotedWrite(const std::string& playerId, const std::string& writerId, const std::string& writeId,
                                  std::int64_t produced) {
    std::optional<Json> writers = Read(playerId, AccessClass::Protected, wire::kCloudSaveWritersKey);
    if (!writers || !writers->is_object()) writers = Json::object();
    Json& writes = (*writers)[writerId];
    if (!writes.is_object()) writes = Json::object();
    writes[writeId] = produced;

    const auto revisionOf = [](const Json& revision) {
        return revision.is_number_integer() ? revision.get<std::int64_t>() : 0;
    };
    const auto latest = [&](const Json& ofWriter) {
        std::int64_t last = 0;
        if (ofWriter.is_object()) {
            for (auto it = ofWriter.begin(); it != ofWriter.end(); ++it) last = std::max(last, revisionOf(it.value()));
        }
        return last;
    };
    const auto dropOldest = [](Json& object, std::size_t kept, const auto& age) {
        while (object.size() > kept) {
            auto oldest = object.begin();
            for (auto it = object.begin(); it != object.end(); ++it) {
                if (age(it.value()) < age(oldest.value())) oldest = it;
            }
            object.erase(oldest);
        }
    };
    dropOldest(writes, wire::kWritesKeptPerWriter, revisionOf);
    dropOldest(*writers, wire::kWritersKept, latest);
    return std::move(*writers);
}

}  // namespace vantor::server
