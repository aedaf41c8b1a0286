// The front door to the player's lobby: finds one at start-up, creates, joins and leaves.
//
// A lobby is where two players meet; their challenges run through its player data.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "online/lobby/LobbyChallengePort.h"
#include "online/lobby/LobbyDirectory.h"
#include "online/lobby/LobbyEvents.h"
#include "online/lobby/LobbyMembership.h"
#include "online/lobby/LobbyUiRefresh.h"

namespace vantor {

class RelayManager;

class LobbyManager final : public Component {
public:
    using LobbyStatusValues = vantor::LobbyStatusValues;

    LobbyManager(SceneObject& object, const OnlineContext& online, RelayManager& relay);

    // Has a free slot, and a status that is "open" or missing.
    static bool IsLobbyAvailable(const wire::Lobby& lobby);

    // A local copy that follows the service's. Take what you need from it before waiting.
    const std::optional<wire::Lobby>& CurrentLobby() const { return membership_.CurrentLobby; }
    // Empty outside a lobby.
    std::string CurrentLobbyId() const { return CurrentLobby() ? CurrentLobby()->id : ""; }
    const std::string& myLobbyID() const { return membership_.myLobbyID; }
    std::string GetSafeLobbyName() const { return membership_.GetSafeLobbyName(); }
    // The local player included.
    std::vector<wire::LobbyPlayer> GetOtherPlayers() const;
    bool IsLobbyLocallyRemoved(const std::string& lobbyId) const { return locallyRemovedLobbyIds.contains(lobbyId); }

    // Joins the first open lobby, or else creates one. Fails only when the sign-in does.
    Task<> SignInAndJoinLobby();
    // Lets every failure through.
    Task<> CreateOwnLobbyAsync();
    void CreateOwnLobby() { CreateOwnLobbyAsync(); }
    // Gives whether the player is in that lobby now. `lobbyName` is for the log.
    Task<bool> JoinLobby(std::string lobbyID, std::string lobbyName);
    // Ends a running network game first. Without clean-up `CurrentLobby` stays set until the next join or create.
    Task<> LeaveCurrentLobbyAsync(bool withCleanUp);
    void LeaveCurrentLobby() { LeaveCurrentLobbyAsync(true); }
    Task<bool> SetLobbyStatus(LobbyStatusValues status) { return membership_.SetLobbyStatus(status); }
    // The player has a new name, or a game has changed the rating or the level: the lobby, and the lobby list if the
    // lobby is the player's own, show them from now on. A join always carries what is current. Never fails.
    Task<> PublishProfileAsync();
    void OnPlayerInfoChanged() { PublishProfileAsync(); }

    // These never fail; a query that does gives no lobbies and clears `LastLobbyQuerySucceeded`.
    Task<std::vector<wire::Lobby>> GetLobbies() { return directory_.GetLobbies(); }
    Task<int> GetTotalLobbyCountAsync();
    Task<int> GetAvailableLobbyCountAsync();
    int CurrentLobbyCount() const { return directory_.CurrentLobbyCount; }
    bool LastLobbyQuerySucceeded() const { return directory_.LastLobbyQuerySucceeded; }

    Task<std::optional<wire::Lobby>> QueryLobbyByIdAsync(std::string lobbyId) {
        return directory_.QueryLobbyByIdAsync(std::move(lobbyId));
    }

    static constexpr int kFindAgainAttempts = 5;
    static constexpr double kFindAgainSeconds = 3;
    // How long the guest of a lost lobby, alone in one of its own, still looks every kFindAgainSeconds for the owner's
    // new one: as long as a network game waits for an opponent who stops answering.
    static constexpr double kLookOnSeconds = 600;
    // How long a look waits, in all, while a challenge holds the player in place. A push challenge expires after
    // 15 minutes and a network game ends; a question that the player leaves open is the one hold without an end of
    // its own.
    static constexpr double kLookOnHeldSeconds = 3 * 3600;

    int maxPlayerSlots = 2;
    LobbyChallengePort challenges;

private:
    void OnApplicationQuit() override { TearDown(); }

    using LobbyFilter = std::function<bool(const wire::Lobby&)>;
    // Whether a lobby made after the player's own will do.
    enum class Older { Only, OrNewer };

    // The lobby created by `preferredCreatorId` first, if it is open. Gives the ids of the lobbies that were listed.
    Task<std::set<std::string>> JoinAnyOrCreate(std::string preferredCreatorId = "");
    // Joins the first listed lobby that the start-up may join and `wanted` takes, those of `preferredCreatorId` first,
    // as long as the player stays where it was. Gives the ids of the lobbies that were listed.
    Task<std::set<std::string>> JoinFirstAsync(LobbyFilter wanted, Older older, std::string preferredCreatorId = "");
    Task<> FindLobbyAgainAsync(std::string formerOwnerId);
    // While the player stays alone in the lobby it has made, moves into the first lobby that `wanted` takes, once one
    // appears within `seconds` of the time that no challenge of the player's was under way.
    Task<> LookOnAsync(LobbyFilter wanted, Older older, double seconds);
    bool IsAloneInOwnLobby(const std::string& lobbyId) const;
    bool MayJoinAtStartUp(const wire::Lobby& lobby) const;
    bool CouldHaveCreated(const wire::Lobby& lobby) const;
    void Enter(wire::Lobby lobby, bool isMine);
    Task<> DeleteOrLeave(std::string lobbyId);
    Task<> TearDown();
    Task<> TearDownStep(const char* step, Task<> work);

    const OnlineContext& online_;
    RelayManager& relay_;
    LobbyMembership membership_;
    LobbyDirectory directory_;
    LobbyUiRefresh window_;
    LobbyEvents events_;
    std::string playerName;
    std::set<std::string> locallyRemovedLobbyIds;
};

}  // namespace vantor
