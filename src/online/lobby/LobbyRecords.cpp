/*
 * Builds the key-value records that the local player publishes to a lobby service. The player
 * records and the lobby record take rating and level through one shared conversion, so the same
 * profile yields the same texts in each. Every record is a snapshot made at the call; a later
 * change of the profile shows only once a record is built again.
 */
#include "online/lobby/LobbyRecords.h"

#include "engine/device/Device.h"
#include "online/OnlineContext.h"
#include "online/relay/NetworkGameProtocol.h"
#include "profile/ClientIdentityManager.h"

namespace vantor {

PublishedProfile PublishedProfileOf(const OnlineContext& online) {
    const ClientIdentity& identity = online.profile.Identity();
    return {identity.playerName, std::to_string(identity.ELOPvP32A), std::to_string(identity.playerLevel)};
}

wire::LobbyData AvailablePlayerData(const OnlineContext& online) {
    const PublishedProfile me = PublishedProfileOf(online);
    return {{KeySourceStatus, StatusAvailable},
            {KeySourcePlayerName, me.name},
            {KeySourceElo, me.elo},
            {KeySourceLevel, me.level},
            {KeyNetworkProtocol, NetworkGameProtocol::CurrentVersionString()}};
}

wire::LobbyData CreateLocalPlayer(const OnlineContext& online) {
    wire::LobbyData data = AvailablePlayerData(online);
    data[KeySourcePlatform] = online.device.application.platform;
    data[KeySourceLocale] = online.device.facts.locale;
    return data;
}

// The creator's name comes from the caller, while rating and level come from the profile.
wire::LobbyData CreateLobbyData(const OnlineContext& online, const std::string& creatorName) {
    const PublishedProfile me = PublishedProfileOf(online);
    // Name, rating, level and status have creator keys here, but platform and locale keep the keys
    // of a player record, and ConvertToLobbyEntries reads them under those.
    return {{KeyCreatorId, online.PlayerId()},
            {KeyCreatorName, creatorName},
            {KeyCreatorElo, me.elo},
            {KeyCreatorLevel, me.level},
            {KeyCreatorStatus, StatusAvailable},
            {KeyLobbyStatus, ToString(LobbyStatusValues::open)},
            {KeySourcePlatform, online.device.application.platform},
            {KeySourceLocale, online.device.facts.locale},
            {KeyNetworkProtocol, NetworkGameProtocol::CurrentVersionString()}};
}

}  // namespace vantor
