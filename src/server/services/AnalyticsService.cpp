/*
 * Adds each event that a signed-in player sends to one table, and in the same transaction deletes
 * that player's oldest events beyond kEventsKept.
 */
#include "server/services/AnalyticsService.h"

namespace vantor::server {

AnalyticsService::AnalyticsService(ServiceContext context) : context_(context) {
    context.database.Define(R"(
        CREATE TABLE IF NOT EXISTS analytics (
            id INTEGER PRIMARY KEY, player TEXT NOT NULL, time INTEGER NOT NULL, name TEXT NOT NULL,
            parameters TEXT NOT NULL);
        CREATE INDEX IF NOT EXISTS analytics_by_player ON analytics (player))");
    context.dispatcher.Handle(*this, &AnalyticsService::Record);
}

void AnalyticsService::Record(const Caller& caller, const wire::RecordEvent& event) {
    Require(!event.name.empty() && event.parameters.is_object(), ErrorCode::BadRequest,
            "An event has a name and an object of parameters.");
    // The limit is on the bytes as stored: a name of 48 bytes leaves 2000 for the parameters' JSON
    // text.
    const std::string parameters = DumpJson(event.parameters);
    Require(event.name.size() + parameters.size() <= kMaxEventBytes, ErrorCode::LimitExceeded,
            "The event is too large.");

    Database& database = context_.database;
    database.Transact([&] {
        database.Execute("INSERT INTO analytics (player, time, name, parameters) VALUES (?, ?, ?, ?)", caller.playerId,
                         context_.runtime.clock.UnixSeconds(), event.name, parameters);
        // LIMIT -1 means no limit, and OFFSET skips the newest 1000. With 1001 events stored, just
        // the oldest goes. The index on player keeps the search to this player's rows.
        database.Execute(
            "DELETE FROM analytics WHERE id IN "
            "(SELECT id FROM analytics WHERE player = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
            caller.playerId, kEventsKept);
    });
}

}  // namespace vantor::server
